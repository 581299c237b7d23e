// A question type whose logic is only its part of the new-exam reset: its answers
// are not judged yet (always wrong) and never count as given.
#pragma once

#include "logic/typelogic.h"

#include <QStringList>

namespace logic::types {

std::unique_ptr<TypeLogic> resetOnlyLogic(const QString &code, const QStringList &resetStatements);

} // namespace logic::types
