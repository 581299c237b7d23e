// Next, Previous, the Review button and the filtered reviews of bookmarked,
// unanswered and incorrect questions.
#include "exam/frmexam.h"

#include "logic/session.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// Next and Previous both go through MoveQues, and these wrappers only choose the direction, so any
// change to stepping belongs in MoveQues.
void frmExam::cmdnext_Click() { MoveNextQues(); }
void frmExam::cmdPrev_Click() { MovePrevQues(); }
void frmExam::MoveNextQues() { MoveQues(true); }
void frmExam::MovePrevQues() { MoveQues(false); }

// The condition of the review in progress, as a filter on QuestIds. The first set flag wins, in
// the order bookmarked, unanswered, incorrect. The incorrect filter serves both the exam's own
// incorrect review and the one from the grade report. An empty string means every question is
// walked.
QString frmExam::FilterCondition() const
{
    if (logic::session().gblnRevBookmark)
        return QStringLiteral("Bookmarked = 1");
    if (logic::session().gblnRevUnans)
        return QStringLiteral("Attempted = 0");
    if (logic::session().gblnRevIncorrect || logic::session().gblnRevGradeIncorrect)
        return QStringLiteral("Incorrect = 1");
    return QString();
}

void frmExam::MoveQues(bool forward)
{
    // Scroll positions and the Show Answer key colours are dropped before leaving, so the next
    // question starts at the top with no key shown.
    ResetQuesScroll();
    // A step forward means there is a question behind again, so Previous comes back unless
    // mblnPrevLocked holds it off. A step back likewise re-enables Next.
    if (forward) {
        if (!cmdPrev->isEnabled() && !mblnPrevLocked)
            cmdPrev->setEnabled(true);
    } else if (!cmdnext->isEnabled()) {
        cmdnext->setEnabled(true);
    }
    {
        // The bookmarks and the answer of the question being left: one commit.
        db::Transaction tx;
        SaveBookmark();
        // In the result view the stored answers are only shown, so they are not saved over.
        if (!IsResultView())
            SaveAnswer(strQuestType);
        SetQuesBookmarked();
        tx.commit();
    }

    const QString condition = FilterCondition();
    // A forward step from index 5 in a bookmark review runs SELECT QId,"Index" FROM QuestIds where
    // Bookmarked = 1 and "Index" > 5 ORDER BY "Index". A step back runs "<" with desc. Either way
    // the first row is the nearest matching neighbour in that direction.
    const QString sql = QStringLiteral("SELECT QId,\"Index\" FROM QuestIds where %1\"Index\" %2 ? ORDER BY \"Index\" %3")
                            .arg(condition.isEmpty() ? QString() : condition + QStringLiteral(" and "),
                                 forward ? QStringLiteral(">") : QStringLiteral("<"),
                                 forward ? QString() : QStringLiteral("desc"));
    db::Recordset rs(sql, {mintCurQuesInd});
    if (!rs.eof()) {
        // The old panel is cleared under the old type, before DispQuestNOpts replaces
        // strQuestType.
        ClearQuesControls(strQuestType);
        mintCurQuesInd = rs.intField(QStringLiteral("Index"));
        // mintRevPos moves with every step, but the position label uses it only while the session
        // is filtered.
        mintRevPos += forward ? 1 : -1;
        DispQuestNOpts(rs.intField(QStringLiteral("QId")));
        ShowBookmarkState();
        return;
    }

    // The end of the list: say so and show the question on screen again as stored.
    (forward ? cmdnext : cmdPrev)->setEnabled(false);
    MsgBox::show(forward ? QStringLiteral("You are at the last question") : QStringLiteral("You are at the first question"),
                 MsgBox::Information);
    // The message box is modal, so the window may have ended while it was open.
    if (hasEnded())
        return;   // the time ran out while the box was open
    if (mintCurQuesInd == 0)
        return;   // no question was ever shown: there is nothing to show again
    ClearQuesControls(strQuestType);
    // gintCurQId still names the question just saved, so redisplaying it shows the answer as it
    // was stored.
    DispQuestNOpts(logic::session().gintCurQId);
    ShowBookmarkState();
}

// Each panel gets the reason for the reset and decides for itself what to scroll back.
void frmExam::SetPanelScrollBarsToZero(questiontypes::ScrollReset why)
{
    for (const auto &entry : std::as_const(m_panels))
        entry.second->resetScroll(why);
}

void frmExam::ResetQuesScroll()
{
    SetPanelScrollBarsToZero(questiontypes::ScrollReset::Move);
    if (isShowAnswerOn()) {
        setShowAnswerOff();
        for (const auto &entry : std::as_const(m_panels))
            entry.second->dropKeyColours();
    }
}

// Prepares the window before the review list opens: both step buttons come back (Previous only if
// not locked) and Show Answer goes off.
void frmExam::ResetScrollBars()
{
    SetPanelScrollBarsToZero(questiontypes::ScrollReset::Review);
    if (!cmdnext->isEnabled())
        cmdnext->setEnabled(true);
    if (!cmdPrev->isEnabled() && !mblnPrevLocked)
        cmdPrev->setEnabled(true);
    if (isShowAnswerOn())
        setShowAnswerOff();
}

void frmExam::ClearQuesControls(const QString &t)
{
    if (questiontypes::QuestionPanel *p = panel(t))
        p->clear();
}

// Saves the bookmark and answer like MoveQues does, but without a transaction and also in the
// result view. It then clears all three review flags, so the list opens unfiltered.
void frmExam::cmdReview_Click()
{
    ResetScrollBars();
    SaveBookmark();
    SaveAnswer(strQuestType);
    SetQuesBookmarked();
    mblnReviewOpen = logic::kTrue;
    logic::session().gblnRevUnans = logic::kFalse;
    logic::session().gblnRevBookmark = logic::kFalse;
    logic::session().gblnRevIncorrect = logic::kFalse;
    // The review list of all questions, modal; while it is open it may start one of
    // the filtered reviews below.
    nav::go(nav::routes().openReviewList);
    if (hasEnded())
        return;   // ended from the list, or the time ran out
    mblnReviewOpen = logic::kFalse;
}

// Sets mintRevCount for the "x of y" label and returns the first matching row through firstIndex
// and firstQid. If no row matches, it shows emptyMessage and returns false. The flag is passed by
// reference, so the exact session flag that started the review is cleared, unless the window ended
// while the message was open.
bool frmExam::StartReview(const QString &countSql, const QString &startSql, const QString &emptyMessage, qint16 &flag,
                          qint32 &firstIndex, qint32 &firstQid)
{
    mintRevCount = 0;
    mintRevPos = 0;
    mintRevCount = db::scalar(countSql).toInt();
    db::Recordset rs(startSql);
    if (rs.eof()) {
        MsgBox::show(emptyMessage, MsgBox::OkOnly);
        if (!hasEnded())
            flag = logic::kFalse;
        return false;
    }
    firstIndex = rs.intField(QStringLiteral("Index"));
    firstQid = rs.intField(QStringLiteral("Qid"));
    return true;
}

void frmExam::rev_bookmarkques()
{
    qint32 index = 0, qid = 0;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Bookmarked=1"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Bookmarked=1 order by \"Index\" "),
                     QStringLiteral("Bookmarked questions are not available"), logic::session().gblnRevBookmark, index, qid))
        return;
    // The first match becomes the current index, so MoveQues searches onward from it, and the
    // position starts at 1 of mintRevCount.
    mintCurQuesInd = index;
    mintRevPos = 1;
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qid);
}

void frmExam::rev_unansques()
{
    qint32 index = 0, qid = 0;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Attempted=0"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Attempted=0 order by \"Index\" "),
                     QStringLiteral("Unanswered questions are not available"), logic::session().gblnRevUnans, index, qid))
        return;
    mintCurQuesInd = index;
    mintRevPos = 1;
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qid);
}

void frmExam::rev_incorrectques()
{
    qint32 index = 0, qid = 0;
    // Binds to the exam's incorrect flag when it is set, otherwise to the grade report's.
    // StartReview can then clear the flag that started this review.
    qint16 &flag = logic::session().gblnRevIncorrect ? logic::session().gblnRevIncorrect : logic::session().gblnRevGradeIncorrect;
    if (!StartReview(QStringLiteral("select count(*) from QuestIds where Incorrect=1"),
                     QStringLiteral("select \"Index\",Qid from QuestIds where Incorrect=1 order by \"Index\" "),
                     QStringLiteral("Incorrect questions are not available"), flag, index, qid))
        return;
    mintCurQuesInd = index;
    mintRevPos = 1;
    // In the review from the grade report the window has just been loaded and shows
    // nothing yet, so there is nothing to clear.
    ClearQuesControls(strQuestType);
    DispQuestNOpts(qid);
}
