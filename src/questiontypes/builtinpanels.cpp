// The panel of every built-in question type, registered under its type code.
#include "questiontypes/choicepanel.h"
#include "questiontypes/dragpicturepanel.h"
#include "questiontypes/dragtextpanel.h"
#include "questiontypes/fillpicturepanel.h"
#include "questiontypes/filltextpanel.h"
#include "questiontypes/hotspotpanel.h"
#include "questiontypes/matchingpanel.h"
#include "questiontypes/questionpanel.h"
#include "questiontypes/simletpanel.h"
#include "questiontypes/simulatorpanel.h"
#include "questiontypes/testletpanel.h"
#include "questiontypes/treeviewpanel.h"

namespace questiontypes {

void registerBuiltInPanels()
{
    // The flag is set before any registration, so a repeated call returns at once and each type
    // code is registered only once.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The exam window builds the panels in this order.
    registerPanel(QStringLiteral("S"), [] { return std::make_unique<ChoicePanel>(false); });
    // "S" and "M" both make a ChoicePanel and differ only in the flag for multiple choice, which
    // decides between radio buttons and check boxes.
    registerPanel(QStringLiteral("M"), [] { return std::make_unique<ChoicePanel>(true); });
    // These four codes pass an existing factory function, while the other codes build their panel
    // in a lambda.
    registerPanel(QStringLiteral("D"), matchingPanel);
    registerPanel(QStringLiteral("DT"), dragTextPanel);
    registerPanel(QStringLiteral("DT1"), dragPicturePanel);
    registerPanel(QStringLiteral("F1"), fillTextPanel);
    registerPanel(QStringLiteral("F2"), fillPicturePanel);
    registerPanel(QStringLiteral("HS"), [] { return std::make_unique<HotSpotPanel>(); });
    registerPanel(QStringLiteral("TW"), [] { return std::make_unique<TreeViewPanel>(); });
    registerPanel(QStringLiteral("SML"), [] { return std::make_unique<SimletPanel>(); });
    registerPanel(QStringLiteral("TL"), [] { return std::make_unique<TestletPanel>(); });
    // Each factory makes a new panel per call, and unique_ptr hands ownership to whoever calls it.
    registerPanel(QStringLiteral("SIM"), [] { return std::make_unique<SimulatorPanel>(); });
}

} // namespace questiontypes
