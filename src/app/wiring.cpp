#include "app/wiring.h"

#include "logic/typelogic.h"

namespace app {

void wireProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    logic::registerBuiltInTypeLogic();
}

} // namespace app
