/*
 * Puts every program-wide variable back to its starting value: strings empty, counts and flags
 * zero, start date and time empty QVariants.
 */
#include "app/globals.h"

void resetGlobals()
{
    gstrUserName.clear();
    gstrCandName.clear();
    gstrExamTitle.clear();
    gintExamTime = 0;
    gintNoOfQues = 0;
    gblnExamMode = 0;
    gvarStartDate = QVariant();
    gvarStartTime = QVariant();
    gintCurQId = 0;
    gblnRevUnans = 0;
    gblnRevBookmark = 0;
    gblnRevIncorrect = 0;
    gblnRevGradeIncorrect = 0;
    gblnSavedRes = 0;
    gintScoreBase = 0;
    gintRawScore = 0;
    gblnToLastQues = 0;
    gstrWinState.clear();
}
