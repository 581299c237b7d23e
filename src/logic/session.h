// The state of the running program that the windows hand to one another: who is
// logged in, the exam being taken and the review it is in. Flags are 16-bit values,
// -1 for true and 0 for false; ids read from the bank are 32-bit.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

namespace logic {

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

struct Session {
    QString gstrUserName;             // login name as accepted by the login window
    QString gstrCandName;             // candidate name of that login
    QString gstrExamTitle;            // exam name followed by " Practice Tests"
    qint16 gintExamTime = 0;          // exam length in minutes
    qint16 gintNoOfQues = 0;          // questions in the current exam
    qint16 gblnExamMode = kFalse;     // the current exam runs in exam mode
    QVariant gvarStartDate;           // date the current exam started (a QDate)
    QVariant gvarStartTime;           // time the current exam started (a QTime)
    qint32 gintCurQId = 0;            // question on screen
    qint16 gblnRevUnans = kFalse;     // review filter: unanswered
    qint16 gblnRevBookmark = kFalse;  // review filter: bookmarked
    qint16 gblnRevIncorrect = kFalse; // review filter: incorrect
    qint16 gblnRevGradeIncorrect = kFalse; // incorrect questions reviewed from the grade report
    qint16 gblnSavedRes = kFalse;     // a saved result is being viewed
    qint16 gintScoreBase = 0;         // question count of an exam-mode exam
    qint16 gintRawScore = 0;          // exam-mode right answers, at most gintScoreBase
    qint16 gblnToLastQues = kFalse;   // the next random draw runs to the last question of its source
    QString gstrWinState;             // window state handed between exam and grade windows ("2" = maximized)

    // Either read-only view of an exam: a saved result, or the incorrect questions
    // reviewed from the grade report. Nothing is stored in them.
    bool isResultView() const { return gblnSavedRes != kFalse || gblnRevGradeIncorrect != kFalse; }
    // One of the review filters of the exam window is active.
    bool isFiltered() const
    {
        return gblnRevIncorrect || gblnRevUnans || gblnRevBookmark || gblnRevGradeIncorrect;
    }

    // Every field back to its starting value.
    void reset() { *this = Session(); }
};

// The one session of the program.
Session &session();

} // namespace logic
