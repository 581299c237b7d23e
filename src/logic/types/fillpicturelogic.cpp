// Fill in boxes on a picture (F2): the rows of FillNBlankType2, shown when
// CtlVisible is 1; otherwise as fill in the blanks of a text.
#include "logic/types/builtintypes.h"
#include "logic/types/sharedlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeFillPicture()
{
    return makeFillLogic(QStringLiteral("F2"), QStringLiteral("FillNBlankType2"), QStringLiteral("CtlVisible"));
}

} // namespace logic::types
