#include "exam/frmexhibit.h"

#include "platform/controls.h"

#include <QLabel>

frmExhibit::frmExhibit()
{
    setWindowTitle(QStringLiteral("Exhibit"));
    lblTime = ui::label(client(), "lblTime", QStringLiteral("Time"), 8000, 120);
}

void frmExhibit::cmdClose_Click() { unload(); }
