// The login window: pick or type a login name, or open the sign-up window.
#pragma once

#include "platform/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class frmLogin : public Form {
    Q_OBJECT
public:
    frmLogin();

    void cmdEnter_Click();
    void cmdNewUser_Click();
    void cmdExit_Click();

    // The guide text shown beside the login.
    static QString guideText();

protected:
    void formLoad() override;
    bool formQueryUnload(UnloadMode mode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();

    QComboBox *cboUname = nullptr;
    QLineEdit *txtPwd = nullptr;
    QTextEdit *txtGuide = nullptr;
};
