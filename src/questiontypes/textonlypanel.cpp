#include "questiontypes/textonlypanel.h"

namespace questiontypes {

std::unique_ptr<QuestionPanel> textOnlyPanel(const QString &code)
{
    (void)code;
    return nullptr;   // not used by the exam window yet
}

} // namespace questiontypes
