// Drag onto a picture (DT1): the places are the picture's targets, the rows those
// of DragDropType1; otherwise as drag into text.
#include "logic/types/builtintypes.h"
#include "logic/types/sharedlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeDragOntoPicture()
{
    return makeDropLogic(QStringLiteral("DT1"), QStringLiteral("DragDropType1"), QStringLiteral(":"));
}

} // namespace logic::types
