// The settings window's question draw: the draw itself, with the mode window's
// progress bar showing its steps.
#include "app/frmsettings.h"

#include "logic/draw.h"
#include "logic/session.h"
#include "platform/navigation.h"


int FrmSettings::FetchQuest(const QString &strTblName, int intMaxQuests, qint16 blnRandQuest, qint16 blnRandAns,
                            int intStartInd)
{
    // The mode window shows the progress of the draw; it is loaded (hidden) when it is not.
    return logic::fetchQuest(strTblName, intMaxQuests, blnRandQuest != logic::kFalse, blnRandAns != logic::kFalse,
                             intStartInd, [](int value) { nav::go(nav::routes().drawProgress, value); });
}

void FrmSettings::RandAns(qint16 blnRandAns) { logic::randAns(blnRandAns != logic::kFalse); }
