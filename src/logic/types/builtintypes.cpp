/*
 * Registers the logic of each built-in question type in the listed order, which becomes the order
 * typeCodes() returns.
 */
#include "logic/types/builtintypes.h"

namespace logic {

void registerBuiltInTypeLogic()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    using namespace types;
    for (auto make : {makeSingleChoice, makeMultipleChoice, makeMatching, makeDragIntoText, makeDragOntoPicture,
                      makeFillText, makeFillPicture, makeHotSpot, makeTreeView, makeSimlet, makeTestlet,
                      makeRouterSimulation})
        registerTypeLogic(make());
}

} // namespace logic
