// The program-wide variables under the names the windows use; they are the fields
// of the one session (logic/session.h).
#pragma once

#include "logic/session.h"

using logic::kFalse;
using logic::kTrue;

inline QString &gstrUserName = logic::session().gstrUserName;
inline QString &gstrCandName = logic::session().gstrCandName;
inline QString &gstrExamTitle = logic::session().gstrExamTitle;
inline qint16 &gintExamTime = logic::session().gintExamTime;
inline qint16 &gintNoOfQues = logic::session().gintNoOfQues;
inline qint16 &gblnExamMode = logic::session().gblnExamMode;
inline QVariant &gvarStartDate = logic::session().gvarStartDate;
inline QVariant &gvarStartTime = logic::session().gvarStartTime;
inline qint32 &gintCurQId = logic::session().gintCurQId;
inline qint16 &gblnRevUnans = logic::session().gblnRevUnans;
inline qint16 &gblnRevBookmark = logic::session().gblnRevBookmark;
inline qint16 &gblnRevIncorrect = logic::session().gblnRevIncorrect;
inline qint16 &gblnRevGradeIncorrect = logic::session().gblnRevGradeIncorrect;
inline qint16 &gblnSavedRes = logic::session().gblnSavedRes;
inline qint16 &gintScoreBase = logic::session().gintScoreBase;
inline qint16 &gintRawScore = logic::session().gintRawScore;
inline qint16 &gblnToLastQues = logic::session().gblnToLastQues;
inline QString &gstrWinState = logic::session().gstrWinState;

// Resets every program-wide variable to its starting value.
inline void resetGlobals() { logic::session().reset(); }
