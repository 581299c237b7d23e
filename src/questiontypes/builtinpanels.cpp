// The panel of every built-in question type, registered under its type code.
#include "questiontypes/choicepanel.h"
#include "questiontypes/questionpanel.h"
#include "questiontypes/textonlypanel.h"
#include "questiontypes/dragpicturepanel.h"
#include "questiontypes/dragtextpanel.h"
#include "questiontypes/fillpicturepanel.h"
#include "questiontypes/filltextpanel.h"
#include "questiontypes/matchingpanel.h"

namespace questiontypes {

void registerBuiltInPanels()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerPanel(QStringLiteral("S"), [] { return std::make_unique<ChoicePanel>(false); });
    registerPanel(QStringLiteral("M"), [] { return std::make_unique<ChoicePanel>(true); });
    for (const char *code : {"D", "DT", "DT1", "F1", "F2", "HS", "TW", "SML", "TL", "SIM"}) {
        const QString c = QString::fromLatin1(code);
        registerPanel(c, [c] { return textOnlyPanel(c); });
    }
    registerPanel(QStringLiteral("DT"), dragTextPanel);
    registerPanel(QStringLiteral("DT1"), dragPicturePanel);
    registerPanel(QStringLiteral("F1"), fillTextPanel);
    registerPanel(QStringLiteral("F2"), fillPicturePanel);
    registerPanel(QStringLiteral("D"), matchingPanel);
}

} // namespace questiontypes
