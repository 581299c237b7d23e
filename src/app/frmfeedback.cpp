#include "app/frmfeedback.h"

frmfeedback::frmfeedback() { setWindowTitle(QStringLiteral("Feedback")); }
