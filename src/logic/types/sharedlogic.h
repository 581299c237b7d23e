// The logic that twin question types share: the two drag-and-drop kinds, the two
// fill-in kinds, and simlets and testlets.
#pragma once

#include "logic/subquestions.h"
#include "logic/typelogic.h"

namespace logic::types {

// Tiles dropped on places (DT, DT1) in `table`; `separator` joins label and value.
std::unique_ptr<TypeLogic> makeDropLogic(const QString &code, const QString &table, const QString &separator);
// Typed entries (F1, F2) in `table`, whose shown rows carry 1 in `visibleColumn`.
std::unique_ptr<TypeLogic> makeFillLogic(const QString &code, const QString &table, const QString &visibleColumn);
// Sub-questions scored one by one (SML, TL).
std::unique_ptr<TypeLogic> makeSubQuestionLogic(SubQuestionKind kind);

} // namespace logic::types
