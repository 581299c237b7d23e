// The flash-card window: the explanation of the question on screen, with the exam clock.
#pragma once

#include "platform/form.h"

class QLabel;
class QTextEdit;

class frmFlashCard : public Form {
    Q_OBJECT
public:
    frmFlashCard();
    // Closes the window (its Close button, and the exam window at time-out).
    void cmdClose_Click();
    // The exam clock, written by the exam window every second.
    QLabel *lblTime = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QTextEdit *txtFlash = nullptr;
};
