// The sign-up window: creates an account from a login name and a candidate name.
#pragma once

#include "platform/form.h"

class QLineEdit;

class frmSignUp : public Form {
    Q_OBJECT
public:
    frmSignUp();

    void cmdSubmit_Click();
    void cmdCancel_Click();

    // Whether `name` can stand in a file name, as saved results are filed under the login name.
    static bool isFileSafeName(const QString &name);

private:
    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtName = nullptr;
};
