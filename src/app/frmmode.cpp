#include "app/frmmode.h"

frmMode::frmMode()
{
    setWindowTitle(QStringLiteral("Quizmere"));
    setFormSizeTwips(9000, 6000);
}
