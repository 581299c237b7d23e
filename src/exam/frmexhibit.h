// The exhibit window: the picture of the question on screen, with the exam clock.
#pragma once

#include "platform/form.h"

class QLabel;

class frmExhibit : public Form {
    Q_OBJECT
public:
    frmExhibit();
    // Closes the window (its Close button, and the exam window at time-out).
    void cmdClose_Click();
    // The exam clock, written by the exam window every second.
    QLabel *lblTime = nullptr;
};
