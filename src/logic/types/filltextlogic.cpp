#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeFillText()
{
    return resetOnlyLogic(QStringLiteral("F1"), {QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = NULL")});
}

} // namespace logic::types
