#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeSimlet()
{
    return resetOnlyLogic(QStringLiteral("SML"), {QStringLiteral("UPDATE Simlet_Ans SET AnsSel = 0"), QStringLiteral("UPDATE Simlet_SubQus SET Score = 0")});
}

} // namespace logic::types
