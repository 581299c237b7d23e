#include "logic/types/builtintypes.h"
#include "logic/types/statementlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeTestlet()
{
    return resetOnlyLogic(QStringLiteral("TL"), {QStringLiteral("UPDATE Testlet_ScAns SET AnsSel = 0"), QStringLiteral("UPDATE Testlet_ScsubQus SET score = 0")});
}

} // namespace logic::types
