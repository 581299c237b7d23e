#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeDragIntoText()
{
    return resetOnlyLogic(QStringLiteral("DT"), {QStringLiteral("UPDATE dragdroptype SET AnsRnd = 0, AnsSel = 0")});
}

} // namespace logic::types
