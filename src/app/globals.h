// Program-wide variables through which the windows hand the running exam to one another.
// Flags are 16-bit values: -1 for true, 0 for false.
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

inline QString gstrUserName;        // login name as it stood in the login window's name box
inline QString gstrCandName;        // candidate name of that login
inline QString gstrExamTitle;       // exam name followed by " Practice Tests"
inline qint16 gintExamTime = 0;     // exam length in minutes
inline qint16 gintNoOfQues = 0;     // questions in the current exam
inline qint16 gblnExamMode = 0;     // the current exam runs in exam mode
inline QVariant gvarStartDate;      // date the current exam started
inline QVariant gvarStartTime;      // time the current exam started
inline qint16 gintCurQId = 0;       // question on screen
inline qint16 gblnRevUnans = 0;     // review filter: unanswered
inline qint16 gblnRevBookmark = 0;  // review filter: bookmarked
inline qint16 gblnRevIncorrect = 0; // review filter: incorrect
inline qint16 gblnRevGradeIncorrect = 0; // incorrect questions reviewed from the grade report
inline qint16 gblnSavedRes = 0;     // a saved result is being viewed
inline qint16 gintScoreBase = 0;    // question count of an exam-mode exam
inline qint16 gintRawScore = 0;     // exam-mode correct answers, at most gintScoreBase
inline qint16 gblnToLastQues = 0;   // next random draw runs to the last question of its source
inline QString gstrWinState;        // window state handed between exam and grade windows ("2" = maximized)

// Resets every program-wide variable to its starting value.
void resetGlobals();
