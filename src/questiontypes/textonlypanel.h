// The panel of a question type that cannot be answered yet: it shows the question's
// text in the type's frame and stores nothing.
#pragma once

#include "questiontypes/questionpanel.h"

namespace questiontypes {

std::unique_ptr<QuestionPanel> textOnlyPanel(const QString &code);

} // namespace questiontypes
