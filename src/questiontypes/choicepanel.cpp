/*
 * Lays out and runs the single- and multiple-choice question panel. ChoiceFrame keeps control
 * arrays whose element 0 is a hidden template. display loads element 1 and up for the question
 * line, then one box and one text label for each answer row read from the database, stacking them
 * top to bottom in twips. It records each row's top in mintCtlTops and its answer Index in
 * mintAnsIndex, where slot 0 is a placeholder seeded by hideAll. The scroll bar moves the question
 * line and restacks the rows under it. save, showKey and MarkCorrectStdAns map row numbers back to
 * answer Index through mintAnsIndex, and the S and M panels share one frame.
 */
#include "questiontypes/choicepanel.h"

#include "logic/answerkey.h"
#include "logic/answerstore.h"
#include "logic/session.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

namespace questiontypes {

namespace {

// Answer-text backgrounds in &HBBGGRR form. kCorrectMark marks key answers and correct saved
// choices. kWrongMark marks saved choices not in the key, and in grade review every chosen answer.
constexpr quint32 kCorrectMark = 0xC0FFC0;
constexpr quint32 kWrongMark = 0xC0C0FF;

QFont bookAntiqua(double size) { return fonts::make(QStringLiteral("Book Antiqua"), size, false); }

// Takes an element out of its frame at once (it is deleted a moment later), so that
// the next question's element of the same name is the only one there.
template <class T> void unloadElement(ControlArray<T> &array, int index)
{
    // Only an element that exists is detached, but unload runs either way.
    if (T *w = array[index]) {
        w->setObjectName(QString());
        w->setVisible(false);
        w->setParent(nullptr);
    }
    array.unload(index);
}

void stepFont(QWidget *w, int points)
{
    if (!w)
        return;
    QFont f = w->font();
    // The step is added to the fractional size, so 11.25 points stepped by 2 becomes 13.25.
    f.setPointSizeF(f.pointSizeF() + points);
    w->setFont(f);
    // Labels size themselves to their text.
    if (auto *label = qobject_cast<QLabel *>(w))
        tw::fitHeight(label);
}

} // namespace

ChoiceFrame::ChoiceFrame(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("fraQuestion"));
    setFrameShape(QFrame::NoFrame);
    backcolor::set(this, colors::WindowBackground);
    ui::place(this, 0, 2160, 12135, 4785);
    setVisible(false);

    const QFont panelFont = bookAntiqua(11.25);
    // The bar's value and maximum are in twips, because the maximum is set to a twip bottom and
    // the value is subtracted from twip tops. It stays at 0..0 and hidden until content runs past
    // the frame.
    vsbQuestion = new QScrollBar(Qt::Vertical, this);
    vsbQuestion->setObjectName(QStringLiteral("vsbQuestion"));
    ui::place(vsbQuestion, 11880, 0, 255, 4740);
    vsbQuestion->setMinimum(0);
    vsbQuestion->setMaximum(0);
    vsbQuestion->setSingleStep(360);
    vsbQuestion->setPageStep(360);
    vsbQuestion->setVisible(false);
    connect(vsbQuestion, &QScrollBar::valueChanged, this, [this] { vsbQuestion_Change(); });

    // Returns a creator for one label array. Every label it makes is plain text, word-wrapped,
    // top-left aligned, in the panel font and at the given place.
    auto textLabel = [panelFont](const QString &caption, int left, int top, int width, int height) {
        return [=](QWidget *parent) {
            auto *l = new QLabel(caption, parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setFont(panelFont);
            backcolor::set(l, colors::WindowBackground);
            ui::place(l, left, top, width, height);
            return l;
        };
    };
    lblQuest.init(this, QStringLiteral("lblQuest"), textLabel(QStringLiteral("Question"), 240, 250, 9315, 300));
    lblAnswers.init(this, QStringLiteral("lblAnswers"), textLabel(QStringLiteral("Answer"), 240, 1920, 1455, 300));
    lblexplninrev.init(this, QStringLiteral("lblexplninrev"), textLabel(QStringLiteral("Explanation"), 240, 2400, 1215, 300));
    optAnswer.init(this, QStringLiteral("optAnswer"), [panelFont](QWidget *parent) {
        auto *o = new QRadioButton(parent);
        o->setFont(panelFont);
        backcolor::set(o, colors::WindowBackground);
        ui::place(o, 480, 1080, 255, 300);
        return o;
    });
    chkAnswer.init(this, QStringLiteral("chkAnswer"), [panelFont](QWidget *parent) {
        auto *b = new QCheckBox(parent);
        b->setFont(panelFont);
        backcolor::set(b, colors::WindowBackground);
        ui::place(b, 480, 1560, 255, 300);
        return b;
    });
    // Element 0 of each array is only a template to copy, so none of them is ever shown.
    for (QWidget *w : {static_cast<QWidget *>(lblQuest[0]), static_cast<QWidget *>(lblAnswers[0]),
                       static_cast<QWidget *>(lblexplninrev[0]), static_cast<QWidget *>(optAnswer[0]),
                       static_cast<QWidget *>(chkAnswer[0])})
        w->setVisible(false);
    hideAll();
}

void ChoiceFrame::hideAll()
{
    setVisible(false);
    vsbQuestion->setVisible(false);
    m_shown = false;
    intAnsLbls = 0;
    intQuestLbls = 0;
    // Slot 0 of each list belongs to the template, so the question line's top lands at index 1 and
    // the first answer's Index at mintAnsIndex[1], matching the array element numbers.
    mintCtlTops = {tw::top(lblQuest[0])};
    mintAnsIndex = {0};
    mintExplTops = {0};
    lblexplninrev[0]->setVisible(false);
}

bool ChoiceFrame::eventFilter(QObject *watched, QEvent *event)
{
    // An answer text takes the press, so that the release, where the click happens,
    // comes to it as well.
    const QVariant index = watched->property("answerIndex");
    // Only answer labels carry answerIndex, so every other watched object falls through to the
    // base filter.
    if (index.isValid()) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *w = qobject_cast<QWidget *>(watched);
            // The click counts only for a left-button release inside an enabled label. Dragging
            // off the label does nothing, and so do result views, where the labels are disabled.
            if (mouse->button() == Qt::LeftButton && w && w->isEnabled()
                && w->rect().contains(mouse->position().toPoint())) {
                lblAnswers_Click(index.toInt());
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

QWidget *ChoiceFrame::AnswerBox(int k) const
{
    if (m_multi)
        return chkAnswer[k];
    return optAnswer[k];
}

// Element 0 is not counted: with three rows loaded, count() is 4 and the result is 3.
int ChoiceFrame::AnswerBoxCount() const { return m_multi ? chkAnswer.count() - 1 : optAnswer.count() - 1; }

void ChoiceFrame::display(const QuestionView &view, bool multi)
{
    m_multi = multi;
    m_shown = true;
    m_savedResult = view.savedResult;
    m_gradeReview = view.gradeReview;
    m_fontSize = view.textSize;
    m_qid = view.qid;

    setVisible(true);
    // After hideAll or clear this is 1, so the question line is element 1.
    ++intQuestLbls;
    QLabel *line = lblQuest.load(intQuestLbls);
    if (view.readOnly())
        line->setEnabled(false);
    tw::setWidth(line, tw::width(this) - 1860);
    // Plain text: an ampersand in the text shows as itself.
    line->setText(view.text);
    line->setVisible(true);
    tw::setFontSize(line, m_fontSize);
    tw::fitHeight(line);
    mintCtlTops.append(tw::top(line));

    // The order matters. The rows hang from the question's fitted bottom, and MarkCorrectStdAns
    // needs the mintAnsIndex entries that DispChoiceAnsOpts appends.
    DispChoiceAnsOpts();
    if (view.readOnly())
        MarkCorrectStdAns();
    HideTemplateCtls();
}

void ChoiceFrame::DispChoiceAnsOpts()
{
    const qint32 q = m_qid;
    const bool resultView = m_savedResult || m_gradeReview;
    QLabel *question = lblQuest[intQuestLbls];
    // Rows come in AnsIds Index order, and each AnsId is looked up as an Index in Answers for the
    // same question.
    db::Recordset order(QStringLiteral("SELECT AnsId FROM AnsIds WHERE Qid = ? Order by \"Index\" "), {q});
    int k = 0;
    for (; !order.eof(); order.moveNext()) {
        db::Recordset answer(QStringLiteral("SELECT Answer,\"Index\" FROM Answers WHERE \"Index\" = ? and Qid=?"),
                             {order.intField(0), q});
        // A skipped row does not advance k, so element numbers stay consecutive.
        if (answer.eof())
            continue;   // an answer missing from the bank is left out
        ++k;
        QWidget *box = m_multi ? static_cast<QWidget *>(chkAnswer.load(k)) : static_cast<QWidget *>(optAnswer.load(k));
        if (resultView)
            box->setEnabled(false);
        box->setVisible(true);
        tw::setLeft(box, tw::left(question) + 240);
        // Row 1 sits 170 twips below the question line, and each later row 100 below the previous,
        // already fitted answer text. With the question bottom at 550, row 1 is at 720. If its
        // text is 300 tall, row 2 is at 1120.
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setFontSize(box, m_fontSize);

        ++intAnsLbls;
        QLabel *text = lblAnswers.load(k);
        text->setText(answer.textField(QStringLiteral("Answer")));
        backcolor::set(text, colors::WindowBackground);
        // The property and the filter make the text label clickable through eventFilter.
        text->setProperty("answerIndex", k);
        text->installEventFilter(this);
        if (resultView)
            text->setEnabled(false);
        text->setVisible(true);
        tw::setLeft(text, tw::left(box) + tw::width(box) + 50);
        tw::setWidth(text, tw::width(this) - 2500);
        tw::setTop(text, tw::top(box));
        tw::setFontSize(text, m_fontSize);
        tw::fitHeight(text);

        const qint32 index = answer.intField(QStringLiteral("Index"));
        mintCtlTops.append(tw::top(text));
        mintAnsIndex.append(index);

        // Choices already stored for this question are ticked again. The colour marks appear only
        // in result views.
        if (logic::isAnswerSelected(q, index)) {
            if (m_multi)
                chkAnswer[k]->setChecked(true);
            else
                optAnswer[k]->setChecked(true);
            if (m_savedResult)
                backcolor::set(text, IsCorrectAns(index) ? kCorrectMark : kWrongMark);
            else if (m_gradeReview)
                backcolor::set(text, kWrongMark);
        }
    }
    // The explanation is placed before the scroll check because ContentBottom reads it in result
    // views.
    if (resultView)
        DispExplanation();
    SetQuesScroll();
}

bool ChoiceFrame::IsCorrectAns(qint32 index) const
{
    // Single choice compares only the first key entry, and an empty key marks nothing correct.
    const QList<qint32> key = logic::answerKey(m_qid);
    if (!m_multi)
        return !key.isEmpty() && key.first() == index;
    return key.contains(index);
}

void ChoiceFrame::DispExplanation()
{
    db::Recordset rs(QStringLiteral("SELECT Expln FROM Questions where QId = ? "), {m_qid});
    QString text;
    // An "NA" explanation or a missing question leaves the label shown but empty.
    if (!rs.eof() && rs.textField(0) != QLatin1String("NA"))
        text = QStringLiteral("Explanation\n") + rs.textField(0);
    QLabel *expl = lblexplninrev[0];
    expl->setVisible(true);
    tw::setWidth(expl, tw::width(this) - 1860);
    expl->setText(text);
    QWidget *lastBox = AnswerBox(intAnsLbls);
    tw::setLeft(expl, tw::left(lastBox));
    tw::setFontSize(expl, m_fontSize);
    tw::fitHeight(expl);
    tw::setTop(expl, tw::bottom(lblAnswers[intAnsLbls]) + 200);
    // The last slot takes this top, and a fresh 0 is appended after it.
    mintExplTops.last() = tw::top(expl);
    mintExplTops.append(0);
}

int ChoiceFrame::ContentBottom() const
{
    if (m_savedResult || m_gradeReview)
        return tw::bottom(lblexplninrev[0]);
    return tw::bottom(lblAnswers[intAnsLbls]);
}

void ChoiceFrame::SetQuesScroll()
{
    const int bottom = ContentBottom();
    // Here the bar is only ever shown. A bottom of 6000 in a frame 4785 high sets the maximum to
    // 6000.
    if (bottom > tw::height(this)) {
        vsbQuestion->setVisible(true);
        vsbQuestion->setMaximum(bottom);
    }
}

void ChoiceFrame::StackAnswers()
{
    // Each row hangs below the one above it, whatever the heights are now.
    QLabel *question = lblQuest[intQuestLbls];
    if (!question)
        return;
    const int boxes = AnswerBoxCount();
    for (int k = 1; k <= boxes; ++k) {
        QWidget *box = AnswerBox(k);
        QLabel *text = lblAnswers[k];
        if (!box || !text)
            continue;
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setTop(text, tw::top(box));
    }
    if (m_savedResult || m_gradeReview)
        tw::setTop(lblexplninrev[0], tw::bottom(lblAnswers[intAnsLbls]) + 200);
}

void ChoiceFrame::vsbQuestion_Change()
{
    QLabel *question = lblQuest[intQuestLbls];
    if (!question || intQuestLbls >= mintCtlTops.size())
        return;
    // The question moves up by the scroll value: a recorded top of 250 at value 360 gives -110.
    tw::setTop(question, mintCtlTops[intQuestLbls] - vsbQuestion->value());
    // After hideAll, m_shown is false, so the rows are not restacked.
    if (m_shown)
        StackAnswers();
}

void ChoiceFrame::lblAnswers_Click(int index)
{
    if (!m_shown)
        return;
    if (!m_multi) {
        if (QRadioButton *option = optAnswer[index])
            option->setChecked(true);
    } else if (QCheckBox *box = chkAnswer[index]) {
        box->setChecked(!box->isChecked());
    }
}

void ChoiceFrame::relayout()
{
    if (window()->isMinimized())
        return;
    // Resetting first, through valueChanged, puts the question back at its recorded top before the
    // rows are restacked from it.
    vsbQuestion->setValue(0);
    QLabel *question = lblQuest[intQuestLbls];
    if (!question)
        return;
    tw::setWidth(question, tw::width(this) - 1860);
    tw::fitHeight(question);
    const int boxes = AnswerBoxCount();
    for (int k = 1; k <= boxes; ++k) {
        QWidget *box = AnswerBox(k);
        QLabel *text = lblAnswers[k];
        if (!box || !text)
            continue;
        tw::setLeft(box, tw::left(question) + 240);
        tw::setTop(box, k == 1 ? tw::bottom(question) + 170 : tw::bottom(lblAnswers[k - 1]) + 100);
        tw::setTop(text, tw::top(box));
        // The box width is reset here, before the answer text is placed to its right.
        tw::setWidth(box, m_multi ? 250 : 255);
        tw::setLeft(text, tw::left(box) + tw::width(box) + 50);
        tw::setWidth(text, tw::width(this) - 2500);
        tw::fitHeight(text);
    }
    if (m_savedResult || m_gradeReview) {
        QLabel *expl = lblexplninrev[0];
        tw::setLeft(expl, tw::left(AnswerBox(intAnsLbls)));
        tw::setWidth(expl, tw::width(this) - 1860);
        tw::fitHeight(expl);
        tw::setTop(expl, tw::bottom(lblAnswers[intAnsLbls]) + 200);
    }
    const int bottom = ContentBottom();
    // Unlike SetQuesScroll, the bar is hidden and set back to zero when the content fits.
    if (bottom > tw::height(this)) {
        vsbQuestion->setVisible(true);
        vsbQuestion->setMaximum(bottom);
    } else {
        vsbQuestion->setValue(0);
        vsbQuestion->setVisible(false);
    }
}

void ChoiceFrame::MarkCorrectStdAns()
{
    for (qint32 correct : logic::answerKey(m_qid)) {
        // Positions count the shown rows, in display order.
        for (int k = 1; k < mintAnsIndex.size(); ++k) {
            if (mintAnsIndex[k] != correct)
                continue;
            backcolor::set(lblAnswers[k], kCorrectMark);
            if (!m_multi)
                optAnswer[k]->setChecked(true);
            else
                chkAnswer[k]->setChecked(true);
            break;
        }
        if (!m_multi)
            break;
    }
}

void ChoiceFrame::HideTemplateCtls()
{
    lblQuest[0]->setVisible(false);
    lblAnswers[0]->setVisible(false);
    chkAnswer[0]->setVisible(false);
    optAnswer[0]->setVisible(false);
}

void ChoiceFrame::save(const QString &typeCode)
{
    QList<qint32> chosen;
    const int loaded = AnswerBoxCount();
    // The loop stops at the shorter of the loaded boxes and the recorded rows.
    for (int k = 1; k <= loaded && k < mintAnsIndex.size(); ++k) {
        auto *box = qobject_cast<QAbstractButton *>(AnswerBox(k));
        if (box && box->isChecked())
            chosen << mintAnsIndex[k];
    }
    // The choices are saved under the session's current question id, not m_qid.
    logic::saveChoices(logic::session().gintCurQId, typeCode, chosen);
}

void ChoiceFrame::clear()
{
    // Only the question lines and the rows are unloaded. The bookkeeping lists and the explanation
    // label are left for hideAll.
    for (int i = 1; i <= intQuestLbls; ++i)
        unloadElement(lblQuest, i);
    const int loaded = AnswerBoxCount();
    for (int k = 1; k <= loaded; ++k) {
        if (m_multi)
            unloadElement(chkAnswer, k);
        else
            unloadElement(optAnswer, k);
        unloadElement(lblAnswers, k);
    }
    intAnsLbls = 0;
    intQuestLbls = 0;
}

void ChoiceFrame::showKey()
{
    // The key rows in the order the judge reads them.
    for (qint32 correct : logic::answerKey(logic::session().gintCurQId)) {
        // Positions are the shown rows in display order.
        for (int k = 1; k < mintAnsIndex.size(); ++k) {
            if (mintAnsIndex[k] != correct)
                continue;
            if (QLabel *text = lblAnswers[k])
                backcolor::set(text, kCorrectMark);
            QWidget *box = nullptr;
            if (!m_multi) {
                if (QRadioButton *option = optAnswer[k]) {
                    option->setChecked(true);
                    box = option;
                }
            } else if (QCheckBox *check = chkAnswer[k]) {
                check->setChecked(true);
                box = check;
            }
            // A key answer below the frame's edge is scrolled into view. The bar's
            // value is the unscrolled top, also when an earlier key answer has
            // already scrolled the panel.
            if (box && tw::bottom(box) > tw::height(this))
                vsbQuestion->setValue(int(rounding::halfEven(tw::top(box) + vsbQuestion->value())));
            break;
        }
        if (!m_multi)
            break;
    }
}

void ChoiceFrame::clearChoice()
{
    // Single choice: the first selected option; multiple choice: every ticked box.
    // The answer text of each changed row loses its mark.
    if (!m_multi) {
        // Only the first checked option in indexes() order is cleared.
        for (int k : optAnswer.indexes()) {
            QRadioButton *option = optAnswer[k];
            if (!option || !option->isChecked())
                continue;
            ui::setOptionValue(option, false);
            if (QLabel *label = lblAnswers[k])
                backcolor::set(label, colors::WindowBackground);
            return;
        }
        return;
    }
    for (int k : chkAnswer.indexes()) {
        QCheckBox *check = chkAnswer[k];
        if (!check || !check->isChecked())
            continue;
        check->setChecked(false);
        if (QLabel *label = lblAnswers[k])
            backcolor::set(label, colors::WindowBackground);
    }
}

void ChoiceFrame::resetScroll() { vsbQuestion->setValue(0); }

void ChoiceFrame::setTextSize(int points)
{
    // The step is relative: going from 12 to 14 points adds 2 to every control.
    const int step = points - m_fontSize;
    m_fontSize = points;
    for (QWidget *templ : {static_cast<QWidget *>(lblQuest[0]), static_cast<QWidget *>(optAnswer[0]),
                           static_cast<QWidget *>(chkAnswer[0]), static_cast<QWidget *>(lblAnswers[0])})
        stepFont(templ, step);
    stepFont(lblQuest[1], step);
    for (int k = 1; k <= intAnsLbls; ++k) {
        stepFont(AnswerBox(k), step);
        stepFont(lblAnswers[k], step);
    }
    const bool resultView = m_savedResult || m_gradeReview;
    if (resultView) {
        stepFont(lblexplninrev[0], step);
        QLabel *expl = lblexplninrev[0];
        tw::setWidth(expl, tw::width(this) - 1860);
        tw::fitHeight(expl);
    }
    // The question line keeps its place, so a scrolled panel stays scrolled.
    StackAnswers();
    RefreshQuesScroll();
}

void ChoiceFrame::RefreshQuesScroll()
{
    // The content's bottom as it lies unscrolled decides whether the bar is needed.
    const int bottom = ContentBottom() + vsbQuestion->value();
    if (bottom > tw::height(this)) {
        vsbQuestion->setMaximum(bottom);
        vsbQuestion->setVisible(true);
    } else {
        vsbQuestion->setValue(0);
        vsbQuestion->setVisible(false);
    }
}

// --- The panels --------------------------------------------------------------

QString ChoicePanel::typeCode() const { return m_multi ? QStringLiteral("M") : QStringLiteral("S"); }

void ChoicePanel::build(QWidget *area, PanelHost *host)
{
    (void)host;
    // The first of the two panels builds the frame, the second shares it.
    m_frame = area->findChild<ChoiceFrame *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_frame)
        m_frame = new ChoiceFrame(area);
}

void ChoicePanel::hideFrames() { m_frame->hideAll(); }
void ChoicePanel::display(const QuestionView &view) { m_frame->display(view, m_multi); }
void ChoicePanel::save() { m_frame->save(typeCode()); }
void ChoicePanel::clear() { m_frame->clear(); }
void ChoicePanel::showKey() { m_frame->showKey(); }
// Hiding the key and resetting the panel both just clear the current choice.
void ChoicePanel::hideKey() { m_frame->clearChoice(); }
void ChoicePanel::reset() { m_frame->clearChoice(); }
void ChoicePanel::resetScroll(ScrollReset) { m_frame->resetScroll(); }
void ChoicePanel::setTextSize(int points) { m_frame->setTextSize(points); }
void ChoicePanel::relayout() { m_frame->relayout(); }

} // namespace questiontypes
