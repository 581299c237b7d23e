// The exhibit window: the picture of the question on screen, with the exam clock.
#pragma once

#include "platform/form.h"

class QGroupBox;
class QLabel;
class QScrollBar;

class frmExhibit : public Form {
    Q_OBJECT
public:
    frmExhibit();
    // Closes the window (its Close button, and the exam window at time-out).
    void cmdClose_Click();
    // The exam clock, written by the exam window every second.
    QLabel *lblTime = nullptr;

    void VScrexhibit_Change();
    void hscrexhibit_Change();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    // Loads the picture into picExhibitImg; false when it cannot be shown.
    bool loadPicture(const QString &relativePath);

    QLabel *lblQId = nullptr;
    QGroupBox *fraexhibit = nullptr;
    QLabel *picExhibitImg = nullptr;
    QScrollBar *VScrexhibit = nullptr;
    QScrollBar *hscrexhibit = nullptr;
};
