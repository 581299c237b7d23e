// Storing the answer of the question being left (through its panel), and the
// bookmarks of both modes (learn: BookMark, exam: BookMarkExam).
#include "exam/frmexam.h"

#include "logic/answerstore.h"
#include "logic/session.h"

#include <QCheckBox>

// Hands the answer of the question being left to the panel registered for question type t; a type
// with no panel saves nothing.
void frmExam::SaveAnswer(const QString &t)
{
    if (questiontypes::QuestionPanel *p = panel(t))
        p->save();
}

void frmExam::SetQuesBookmarked()
{
    // Marks the current question as bookmarked, telling logic::markBookmarked whether the session
    // is in exam mode (any gblnExamMode other than kFalse) or learn mode.
    logic::markBookmarked(logic::session().gintCurQId, logic::session().gblnExamMode != logic::kFalse);
}

void frmExam::chkBookMark_Click()
{
    const qint32 q = logic::session().gintCurQId;
    // The learn-mode box adds the current question's bookmark when it is ticked and removes it
    // when it is cleared.
    if (chkBookMark->isChecked())
        logic::addBookmark(logic::Bookmarks::Learn, q);
    else
        logic::removeBookmark(logic::Bookmarks::Learn, q);
}

void frmExam::BookMark_Click()
{
    const qint32 q = logic::session().gintCurQId;
    // The same as the learn-mode box, but for the exam-mode bookmark list.
    if (BookMark->isChecked())
        logic::addBookmark(logic::Bookmarks::Exam, q);
    else
        logic::removeBookmark(logic::Bookmarks::Exam, q);
}

// Writes any ticked box's bookmark for the question being left and clears the box, so the next
// question starts unticked until ShowBookmarkState runs.
void frmExam::SaveBookmark()
{
    const qint32 q = logic::session().gintCurQId;
    if (chkBookMark->isChecked()) {
        chkBookMark->setChecked(false);   // its handler removes the question's rows
        // The add comes after clearing the box, so the bookmark is stored again once the handler
        // has removed it.
        logic::addBookmark(logic::Bookmarks::Learn, q);
    }
    if (BookMark->isChecked()) {
        BookMark->setChecked(false);
        logic::addBookmark(logic::Bookmarks::Exam, q);
    }
}

void frmExam::ShowBookmarkState()
{
    const qint32 q = logic::session().gintCurQId;
    // A box is ticked only when exactly one bookmark row exists for the question; zero rows, or
    // two or more, leave it clear.
    BookMark->setChecked(logic::bookmarkRows(logic::Bookmarks::Exam, q) == 1);
    chkBookMark->setChecked(logic::bookmarkRows(logic::Bookmarks::Learn, q) == 1);
}
