// Next, Previous, the Review button and the filtered reviews of bookmarked,
// unanswered and incorrect questions.
#include "exam/frmexam.h"

#include "app/globals.h"
#include "platform/backcolor.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Takes an element out of its panel at once (it is deleted a moment later), so that
// the next question's element of the same name is the only one there.
template <class T> void unloadElement(ControlArray<T> &array, int index)
{
    if (T *w = array[index]) {
        w->setObjectName(QString());
        w->setVisible(false);
        w->setParent(nullptr);
    }
    array.unload(index);
}

} // namespace

void frmExam::cmdnext_Click() { MoveNextQues(); }
void frmExam::cmdPrev_Click() { MovePrevQues(); }
void frmExam::MoveNextQues() { MoveQues(true); }
void frmExam::MovePrevQues() { MoveQues(false); }

QString frmExam::FilterCondition() const
{
    if (gblnRevBookmark)
        return QStringLiteral("Bookmarked = 1");
    if (gblnRevUnans)
        return QStringLiteral("Attempted = 0");
    if (gblnRevIncorrect || gblnRevGradeIncorrect)
        return QStringLiteral("Incorrect = 1");
    return QString();
}

void frmExam::MoveQues(bool forward)
{
    ResetQuesScroll();
    if (forward) {
        if (!cmdPrev->isEnabled() && !mblnPrevLocked)
            cmdPrev->setEnabled(true);
    } else if (!cmdnext->isEnabled()) {
        cmdnext->setEnabled(true);
    }
    mintPrevQuesInd = mintCurQuesInd;
    SaveBookmark();
    if (!IsResultView())
        SaveAnswer(strQuestType);
    SetQuesBookmarked();

    const QString condition = FilterCondition();
    const QString sql = QStringLiteral("SELECT QId,\"Index\" FROM QuestIds where %1\"Index\" %2 ? ORDER BY \"Index\" %3")
                            .arg(condition.isEmpty() ? QString() : condition + QStringLiteral(" and "),
                                 forward ? QStringLiteral(">") : QStringLiteral("<"),
                                 forward ? QString() : QStringLiteral("desc"));
    db::Recordset rs(sql, {mintCurQuesInd});
    if (!rs.eof()) {
        ClearQuesControls(strQuestType);
        mintCurQuesInd = qint16(rs.intField(QStringLiteral("Index")));
        mintRevPos = qint16(mintRevPos + (forward ? 1 : -1));
        DispQuestNOpts(qint16(rs.intField(QStringLiteral("QId"))));
        ShowBookmarkState();
        return;
    }

    // The end of the list: say so and show the question on screen again as stored.
    (forward ? cmdnext : cmdPrev)->setEnabled(false);
    QPointer<frmExam> self(this);
    MsgBox::show(forward ? QStringLiteral("You are at the last question") : QStringLiteral("You are at the first question"),
                 MsgBox::Information);
    if (!self || mblnExamEnded)
        return;
    if (mintCurQuesInd == 0)
        return;   // no question was ever shown: there is nothing to show again
    ClearQuesControls(strQuestType);
    DispQuestNOpts(gintCurQId);
    ShowBookmarkState();
}

void frmExam::SetPanelScrollBarsToZero()
{
    for (QScrollBar *bar : {vsbQuestion, VScdragdrop, VSctreeview, VSchotspot, VScFillType2, VScFillType1, VscDragType1,
                            VScTestletQus, HScTestletQus, VScsiminst, VSctestletsubqus, VScsimletqus})
        bar->setValue(0);
}

void frmExam::ResetQuesScroll()
{
    SetPanelScrollBarsToZero();
    if (backcolor::get(cmdShowAns, colors::ButtonFace) == colors::White) {
        backcolor::set(cmdShowAns, colors::ButtonFace);
        for (QLabel *target : lblsetans)
            backcolor::set(target, 0xC0E0FF);
        for (QLineEdit *box : txtfilltype2)
            backcolor::set(box, 0xC0E0FF);
    }
}

void frmExam::ResetScrollBars()
{
    SetPanelScrollBarsToZero();
    if (!cmdnext->isEnabled())
        cmdnext->setEnabled(true);
    if (!cmdPrev->isEnabled() && !mblnPrevLocked)
        cmdPrev->setEnabled(true);
    if (backcolor::get(cmdShowAns, colors::ButtonFace) == colors::White)
        backcolor::set(cmdShowAns, colors::ButtonFace);
}

void frmExam::ClearQuesControls(const QString &t)
{
    if (t == QLatin1String("S") || t == QLatin1String("M")) {
        for (int i = 1; i <= intQuestLbls; ++i)
            unloadElement(lblQuest, i);
        const int loaded = t == QLatin1String("S") ? optAnswer.count() - 1 : chkAnswer.count() - 1;
        for (int k = 1; k <= loaded; ++k) {
            if (t == QLatin1String("S"))
                unloadElement(optAnswer, k);
            else
                unloadElement(chkAnswer, k);
            unloadElement(lblAnswers, k);
        }
        intAnsLbls = 0;
        intQuestLbls = 0;
    } else if (t == QLatin1String("DT")) {
        cleardrdropcontrol();
        lblnote1->setVisible(false);
        lblnote2->setVisible(false);
    } else if (t == QLatin1String("DT1")) {
        clearDragtype1();
    } else if (t == QLatin1String("F1")) {
        clearfilltype1();
    } else if (t == QLatin1String("F2")) {
        clearfilltype2();
    } else if (t == QLatin1String("HS")) {
        Pichsicon->setVisible(false);
    } else if (t == QLatin1String("TW")) {
        Cleartreelist();
    } else if (t == QLatin1String("TL")) {
        cleartestletctl();
    } else if (t == QLatin1String("SML")) {
        clearsimletctl();
    }
}

void frmExam::cmdReview_Click()
{
    ResetScrollBars();
    SaveBookmark();
    SaveAnswer(strQuestType);
    SetQuesBookmarked();
    mblnReviewOpen = kTrue;
    gblnRevUnans = kFalse;
    gblnRevBookmark = kFalse;
    gblnRevIncorrect = kFalse;
    QPointer<frmExam> self(this);
    nav::go(nav::routes().openReviewList);   // modal; may start a filtered review or end the exam
    if (self)
        mblnReviewOpen = kFalse;
}

bool frmExam::StartReview(const QString &countSql, const QString &startSql, const QString &emptyMessage, qint16 &flag,
                          int &firstIndex, int &firstQid)
{
    mintRevCount = 0;
    mintRevPos = 0;
    mintRevCount = qint16(db::scalar(countSql).toInt());
    db::Recordset rs(startSql);
    if (rs.eof()) {
        MsgBox::show(emptyMessage, MsgBox::OkOnly);
        flag = kFalse;
        return false;
    }
    firstIndex = rs.intField(QStringLiteral("Index"));
    firstQid = rs.intField(QStringLiteral("Qid"));
    return true;
}

void frmExam::rev_bookmarkques()
{
    int index = 0, qid = 0;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Bookmarked=1"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Bookmarked=1 order by \"Index\" "),
                     QStringLiteral("Bookmarked questions are not available"), gblnRevBookmark, index, qid))
        return;
    mintCurQuesInd = qint16(index);
    mintRevPos = 1;
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qint16(qid));
}

void frmExam::rev_unansques()
{
    int index = 0, qid = 0;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Attempted=0"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Attempted=0 order by \"Index\" "),
                     QStringLiteral("Unanswered questions are not available"), gblnRevUnans, index, qid))
        return;
    mintCurQuesInd = qint16(index);
    mintRevPos = 1;
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qint16(qid));
}

void frmExam::rev_incorrectques()
{
    int index = 0, qid = 0;
    qint16 &flag = gblnRevIncorrect ? gblnRevIncorrect : gblnRevGradeIncorrect;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Incorrect=1"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Incorrect=1 order by \"Index\" "),
                     QStringLiteral("Incorrect questions are not available"), flag, index, qid))
        return;
    mintCurQuesInd = qint16(index);
    mintRevPos = 1;
    // In the review from the grade report the window has just been loaded and shows
    // nothing yet, so there is nothing to clear.
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qint16(qid));
}
