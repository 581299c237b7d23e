#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeTreeView()
{
    return resetOnlyLogic(QStringLiteral("TW"), {QStringLiteral("DELETE FROM TvwAnsSelected")});
}

} // namespace logic::types
