#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeHotSpot()
{
    return resetOnlyLogic(QStringLiteral("HS"), {QStringLiteral("DELETE FROM HsIconCoord")});
}

} // namespace logic::types
