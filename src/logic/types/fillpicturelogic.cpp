#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeFillPicture()
{
    return resetOnlyLogic(QStringLiteral("F2"), {QStringLiteral("UPDATE FillNBlankType2 SET AnsSel = NULL")});
}

} // namespace logic::types
