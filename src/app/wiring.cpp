/*
 * Registers the built-in type logic and question panels once, however often wireProgram runs.
 */
#include "app/wiring.h"

#include "logic/typelogic.h"
#include "questiontypes/questionpanel.h"

namespace app {

void wireProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();
}

} // namespace app
