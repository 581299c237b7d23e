#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeRouterSimulation()
{
    return resetOnlyLogic(QStringLiteral("SIM"), {QStringLiteral("UPDATE Simulator_commands SET CmdTyped = 0")});
}

} // namespace logic::types
