#include "exam/frmflashcard.h"

#include "platform/controls.h"

#include <QLabel>

frmFlashCard::frmFlashCard()
{
    setWindowTitle(QStringLiteral("Flash Card"));
    lblTime = ui::label(client(), "lblTime", QStringLiteral("Time"), 5000, 120);
}

void frmFlashCard::cmdClose_Click() { unload(); }
