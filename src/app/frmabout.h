// The about box: the program's title and version.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout();

    void cmdOK_Click();

    // The major, minor and revision parts of the program's version, as compile-time constants that
    // can be read without creating the window.
    static constexpr int kVersionMajor = 2;
    static constexpr int kVersionMinor = 1;
    static constexpr int kVersionRevision = 0;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
};
