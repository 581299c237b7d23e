#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeDragOntoPicture()
{
    return resetOnlyLogic(QStringLiteral("DT1"), {QStringLiteral("UPDATE DragDropType1 SET AnsRnd = 0, AnsSel = 0")});
}

} // namespace logic::types
