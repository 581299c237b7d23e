#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeMatching()
{
    return resetOnlyLogic(QStringLiteral("D"), {QStringLiteral("UPDATE DragNDrop SET AnsRand = 0, AnsSel = 0")});
}

} // namespace logic::types
