// The single- and multiple-choice panel: answers stacked under the question in
// their drawn order, the stored choice, scrolling, re-layout and the marks of the
// result views.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/twipgeometry.h"
#include "platform/database.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace {
// The same two colours are used by the legend labels of the top bar.
constexpr quint32 kCorrectMark = 0xC0FFC0;
constexpr quint32 kWrongMark = 0xC0C0FF;
} // namespace

// Returns a check box for multiple choice ("M") and an option button for any other type; k is the
// 1-based row number.
QWidget *frmExam::AnswerBox(int k) const
{
    if (strQuestType == QLatin1String("M"))
        return chkAnswer[k];
    return optAnswer[k];
}

int frmExam::AnswerBoxCount() const
{
    // The loops over rows start at 1, so index 0 is not counted: an array holding slots 0 to 4
    // gives 4 rows.
    return strQuestType == QLatin1String("M") ? chkAnswer.count() - 1 : optAnswer.count() - 1;
}

void frmExam::DispSingleAnsOpts() { DispChoiceAnsOpts(false); }
void frmExam::DispMultiAnsOpts() { DispChoiceAnsOpts(true); }

void frmExam::DispChoiceAnsOpts(bool multi)
{
    const qint16 q = logic::session().gintCurQId;
    const bool resultView = IsResultView();
    QLabel *question = lblQuest[intQuestLbls];
    // AnsIds gives the drawn order of the answers; each entry is then looked up by its bank Index
    // in Answers.
    db::Recordset order(QStringLiteral("SELECT AnsId FROM AnsIds WHERE Qid = ? Order by \"Index\" "), {q});
    int k = 0;
    for (; !order.eof(); order.moveNext()) {
        db::Recordset answer(QStringLiteral("SELECT Answer,\"Index\" FROM Answers WHERE \"Index\" = ? and Qid=?"),
                             {order.intField(0), q});
        if (answer.eof())
            continue;   // an answer missing from the bank is left out
        ++k;
        QWidget *box = multi ? static_cast<QWidget *>(chkAnswer.load(k)) : static_cast<QWidget *>(optAnswer.load(k));
        if (resultView)
            box->setEnabled(false);
        box->setVisible(true);
        tw::setLeft(box, tw::left(question) + 240);
        // The first row sits 170 twips below the question and later rows 100 below the previous
        // answer's text: with the question ending at 1500, row 1 is at 1670, and if its text is
        // 300 high, row 2 is at 2070.
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setFontSize(box, mintFontSize);

        // After the loop this equals the last row number, which DispExplanation, ContentBottom and
        // StackAnswers use to find the last row.
        ++intAnsLbls;
        QLabel *text = lblAnswers.load(k);
        text->setText(answer.textField(QStringLiteral("Answer")));
        backcolor::set(text, colors::WindowBackground);
        text->setProperty("answerIndex", k);
        text->installEventFilter(this);
        if (resultView)
            text->setEnabled(false);
        text->setVisible(true);
        tw::setLeft(text, tw::left(box) + tw::width(box) + 50);
        tw::setWidth(text, tw::width(fraQuestion) - 2500);
        tw::setTop(text, tw::top(box));
        tw::setFontSize(text, mintFontSize);
        tw::fitHeight(text);

        const qint16 index = qint16(answer.intField(QStringLiteral("Index")));
        // Records each row's top and bank Index in display order; MarkCorrectStdAns reads
        // mintAnsIndex with the row number as its index.
        mintCtlTops.append(qint16(tw::top(text)));
        mintAnsIndex.append(index);

        // A chosen row is checked; in the saved-result view it is coloured by IsCorrectAns, and in
        // the incorrect-question review every chosen row gets the wrong mark.
        const qint16 chosen = multi ? IsMultiAnsSelected(index) : IsAnsSelected(index);
        if (chosen != 0) {
            if (multi)
                chkAnswer[k]->setChecked(true);
            else
                optAnswer[k]->setChecked(true);
            if (logic::session().gblnSavedRes)
                backcolor::set(text, IsCorrectAns(index) ? kCorrectMark : kWrongMark);
            else if (logic::session().gblnRevGradeIncorrect)
                backcolor::set(text, kWrongMark);
        }
    }
    if (resultView)
        DispExplanation();
    SetQuesScroll();
}

qint16 frmExam::IsAnsSelected(qint16 index)
{
    // Any count above zero counts as chosen, including duplicate rows.
    return qint16(db::scalar(QStringLiteral("SELECT count (*) FROM AnsSelected WHERE QId = ? and Answer = ? "),
                             {logic::session().gintCurQId, index})
                      .toInt());
}

qint16 frmExam::IsMultiAnsSelected(qint16 index) { return IsAnsSelected(index); }

bool frmExam::IsCorrectAns(qint16 index)
{
    db::Recordset key(QStringLiteral("SELECT \"Index\" FROM Answers where QId = ? and CorrectAns = 1  "), {logic::session().gintCurQId});
    // For single choice only the first correct row the query returns is compared, and the query
    // has no ORDER BY; for other types any correct row that matches counts.
    if (strQuestType == QLatin1String("S"))
        return !key.eof() && key.intField(0) == index;
    for (; !key.eof(); key.moveNext())
        if (key.intField(0) == index)
            return true;
    return false;
}

void frmExam::DispExplanation()
{
    db::Recordset rs(QStringLiteral("SELECT Expln FROM Questions where QId = ? "), {logic::session().gintCurQId});
    QString text;
    // With no question row, or the text "NA", the label is still shown and placed, but with empty
    // text.
    if (!rs.eof() && rs.textField(0) != QLatin1String("NA"))
        text = QStringLiteral("Explanation\n") + rs.textField(0);
    QLabel *expl = lblexplninrev[0];
    expl->setVisible(true);
    tw::setWidth(expl, tw::width(fraQuestion) - 1860);
    expl->setText(text);
    QWidget *lastBox = AnswerBox(intAnsLbls);
    tw::setLeft(expl, tw::left(lastBox));
    tw::setFontSize(expl, mintFontSize);
    tw::fitHeight(expl);
    tw::setTop(expl, tw::bottom(lblAnswers[intAnsLbls]) + 200);
    // Requires mintExplTops to hold at least one entry: the last entry takes this top, and a new 0
    // is appended after it.
    mintExplTops.last() = qint16(tw::top(expl));
    mintExplTops.append(0);
}

int frmExam::ContentBottom() const
{
    // In the result views the explanation ends the content; otherwise the last answer's text does.
    if (IsResultView())
        return tw::bottom(lblexplninrev[0]);
    return tw::bottom(lblAnswers[intAnsLbls]);
}

void frmExam::SetQuesScroll()
{
    const int bottom = ContentBottom();
    // The maximum is the content bottom in twips: with a 4000-high frame and content ending at
    // 5200, the bar appears with a maximum of 5200. This method never hides the bar;
    // ResizeQuestNOpts does that.
    if (bottom > tw::height(fraQuestion)) {
        vsbQuestion->setVisible(true);
        vsbQuestion->setMaximum(bottom);
    }
}

// Recomputes only the tops, from the question's current position, using the same 170 and 100 gaps
// as DispChoiceAnsOpts.
void frmExam::StackAnswers()
{
    // Each row hangs below the one above it, whatever the heights are now.
    QLabel *question = lblQuest[intQuestLbls];
    const int boxes = AnswerBoxCount();
    for (int k = 1; k <= boxes; ++k) {
        QWidget *box = AnswerBox(k);
        QLabel *text = lblAnswers[k];
        if (!box || !text)
            continue;
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setTop(text, tw::top(box));
    }
    if (IsResultView())
        tw::setTop(lblexplninrev[0], tw::bottom(lblAnswers[intAnsLbls]) + 200);
}

void frmExam::vsbQuestion_Change()
{
    QLabel *question = lblQuest[intQuestLbls];
    if (!question || intQuestLbls >= mintCtlTops.size())
        return;
    // The question's top is its saved top minus the scroll value: a saved top of 120 scrolled by
    // 600 gives -480, and the answers follow it through StackAnswers.
    tw::setTop(question, mintCtlTops[intQuestLbls] - vsbQuestion->value());
    if (strQuestType == QLatin1String("S") || strQuestType == QLatin1String("M"))
        StackAnswers();
}

void frmExam::lblAnswers_Click(int index)
{
    if (strQuestType == QLatin1String("S")) {
        // An option button unchecks the others in its group, while a check box toggles; other
        // types ignore the click.
        if (QRadioButton *option = optAnswer[index])
            option->setChecked(true);
    } else if (strQuestType == QLatin1String("M")) {
        if (QCheckBox *box = chkAnswer[index])
            box->setChecked(!box->isChecked());
    }
}

void frmExam::ResizeQuestNOpts()
{
    if (isMinimized())
        return;
    // The scroll position is reset first, so the layout is worked out from the unscrolled
    // positions.
    vsbQuestion->setValue(0);
    QLabel *question = lblQuest[intQuestLbls];
    if (!question)
        return;
    tw::setWidth(question, tw::width(fraQuestion) - 1860);
    tw::fitHeight(question);
    const bool multi = strQuestType == QLatin1String("M");
    const int boxes = AnswerBoxCount();
    for (int k = 1; k <= boxes; ++k) {
        QWidget *box = AnswerBox(k);
        QLabel *text = lblAnswers[k];
        if (!box || !text)
            continue;
        tw::setLeft(box, tw::left(question) + 240);
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setTop(text, tw::top(box));
        tw::setWidth(box, multi ? 250 : 255);
        tw::setLeft(text, tw::left(box) + tw::width(box) + 50);
        tw::setWidth(text, tw::width(fraQuestion) - 2500);
        tw::fitHeight(text);
    }
    if (IsResultView()) {
        QLabel *expl = lblexplninrev[0];
        tw::setLeft(expl, tw::left(AnswerBox(intAnsLbls)));
        tw::setWidth(expl, tw::width(fraQuestion) - 1860);
        tw::fitHeight(expl);
        tw::setTop(expl, tw::bottom(lblAnswers[intAnsLbls]) + 200);
    }
    const int bottom = ContentBottom();
    // Unlike SetQuesScroll, this also hides the bar again and resets it to 0 when everything fits.
    if (bottom > tw::height(fraQuestion)) {
        vsbQuestion->setVisible(true);
        vsbQuestion->setMaximum(bottom);
    } else {
        vsbQuestion->setValue(0);
        vsbQuestion->setVisible(false);
    }
}

void frmExam::ShowStdAns()
{
    if (strQuestType == QLatin1String("S") || strQuestType == QLatin1String("M"))
        MarkCorrectStdAns();
}

void frmExam::MarkCorrectStdAns()
{
    const qint16 q = logic::session().gintCurQId;
    const bool single = strQuestType == QLatin1String("S");
    db::Recordset key(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? and CorrectAns = 1 "), {q});
    for (; !key.eof(); key.moveNext()) {
        const int correct = key.intField(0);
        // Positions count the shown rows, in display order.
        for (int k = 1; k < mintAnsIndex.size(); ++k) {
            if (mintAnsIndex[k] != correct)
                continue;
            backcolor::set(lblAnswers[k], kCorrectMark);
            if (single)
                optAnswer[k]->setChecked(true);
            else
                chkAnswer[k]->setChecked(true);
            break;
        }
        // Single choice stops after the first correct row; multiple choice marks every correct
        // row.
        if (single)
            break;
    }
}
