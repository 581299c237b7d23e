// Testlets (TL): scenario questions with sub-questions, scored like simlets.
#include "logic/types/builtintypes.h"
#include "logic/types/sharedlogic.h"

namespace logic::types {

std::unique_ptr<TypeLogic> makeTestlet() { return makeSubQuestionLogic(SubQuestionKind::Testlet); }

} // namespace logic::types
