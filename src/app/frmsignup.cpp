/*
 * Builds the sign-up window and adds accounts to the User table. Submit checks the candidate name
 * first, then the login name: each must be non-empty and at least 5 characters, and the login name
 * must also fit in a file name and not be in the table yet. Only then is the row inserted, with
 * Email and Phone set to "NA". A failed check shows its message and returns, clearing the field in
 * most cases. Close has the login window rebuilt and then unloads this window.
 */
#include "app/frmsignup.h"

#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSignUp::frmSignUp()
{
    setWindowTitle(QStringLiteral("User Sign Up"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    setFixedFormSizeTwips(6135, 3660);
    client()->setAutoFillBackground(true);
    client()->setPalette(QPalette(colors::fromNumber(colors::ButtonFace)));

    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);
    QGroupBox *fra = ui::frame(client(), "fraSignUp", QStringLiteral("Sign Up"), 240, 240, 5655, 2655);
    fra->setFont(large);
    // Labels given font() keep the window's 9.75 size instead of taking the frame's larger font,
    // which Qt passes down to its children.
    ui::label(fra, "lblUserName", QStringLiteral("Enter  User Name"), 240, 600)->setFont(font());
    txtUserName = ui::textBox(fra, "txtUserName", 2400, 600, 2775, 375);
    // Together with the 5-character minimum in Submit, a login name is 5 to 20 characters long and
    // a candidate name 5 to 40.
    txtUserName->setMaxLength(20);
    ui::label(fra, "Label2", QStringLiteral("*"), 5280, 720);
    ui::label(fra, "lblName", QStringLiteral("Candidate Name"), 240, 1320)->setFont(font());
    txtName = ui::textBox(fra, "txtName", 2400, 1320, 2775, 375);
    txtName->setMaxLength(40);
    ui::label(fra, "Label1", QStringLiteral("*"), 5280, 1440);
    ui::label(fra, "Label3", QStringLiteral("*   Mandatory Fields"), 240, 2160)->setFont(font());
    QPushButton *cmdSubmit = ui::button(client(), "cmdSubmit", QStringLiteral("&Submit"), 1320, 3120, 1455, 375);
    QPushButton *cmdCancel = ui::button(client(), "cmdCancel", QStringLiteral("&Close"), 3360, 3120, 1455, 375);
    cmdSubmit->setFont(large);
    cmdCancel->setFont(large);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmSignUp::cmdSubmit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSignUp::cmdCancel_Click);
    centreOnScreen();
}

bool frmSignUp::isFileSafeName(const QString &name)
{
    // A name with a blank at either end, such as " anna1", fails because trimmed() changes it.
    if (name.isEmpty() || name != name.trimmed())
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar ch : name) {
        // Any one bad character refuses the whole name, for example "ann/a" or a tab inside it.
        if (ch.category() == QChar::Other_Control || forbidden.contains(ch))
            return false;
    }
    // "." and ".." pass the character test but name folders, so they are refused here.
    return name != QLatin1String(".") && name != QLatin1String("..");
}

void frmSignUp::cmdSubmit_Click()
{
    if (txtName->text().isEmpty()) {
        MsgBox::show(QStringLiteral("Please Enter the Name"), MsgBox::Information, QStringLiteral("Name"));
        txtName->setFocus();
        return;
    }
    // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts
    // as two.
    if (txtName->text().size() < 5) {
        MsgBox::show(QStringLiteral("Candidate Name should not be less than 5 characters"), MsgBox::Information,
                     QStringLiteral("Name"));
        txtName->clear();
        txtName->setFocus();
        return;
    }
    const QString user = txtUserName->text();
    if (user.isEmpty()) {
        MsgBox::show(QStringLiteral("Please Enter the User Name "), MsgBox::Information, QStringLiteral("User Name"));
        txtUserName->setFocus();
        return;
    }
    if (user.size() < 5) {
        MsgBox::show(QStringLiteral("User Name should not be less than 5 characters"), MsgBox::Information,
                     QStringLiteral("Name"));
        txtUserName->clear();
        txtUserName->setFocus();
        return;
    }
    // Saved results are filed under the login name, so it must be able to stand in a file name.
    if (!isFileSafeName(user)) {
        MsgBox::show(QStringLiteral("User Name cannot begin or end with a blank, nor contain any of "
                                    "\\ / : * ? \" < > | or control characters"),
                     MsgBox::Information, QStringLiteral("User Name"));
        txtUserName->clear();
        txtUserName->setFocus();
        return;
    }
    // The name is passed as a bound parameter; any count other than zero means the login name is
    // taken.
    if (db::scalar(QStringLiteral("SELECT count(*) FROM User where Uname = ?"), {user}).toInt() != 0) {
        MsgBox::show(QStringLiteral("UserName alreay exists, Please Enter another UserName"), MsgBox::Information,
                     QStringLiteral("User Name"));
        txtUserName->clear();
        return;
    }
    db::execute(QStringLiteral("INSERT into User (Uname,Name,Email,Phone) values(?,?,?,?)"),
                {user, txtName->text(), QStringLiteral("NA"), QStringLiteral("NA")});
    MsgBox::show(QStringLiteral("UserName ") + user + QStringLiteral(" has been Added"), MsgBox::Information,
                 QStringLiteral("User Name Added"));
    // Both fields are emptied after the insert so that another account can be entered straight
    // away.
    txtName->clear();
    txtUserName->clear();
}

void frmSignUp::cmdCancel_Click()
{
    // The route unloads the login window and creates it again before showing it.
    nav::go(nav::routes().toLoginReloaded);   // the new users in its list
    unload();
}
