// The login and sign-up windows as a candidate uses them.
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/frmsignup.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace testing;

namespace {
// Gets the login window, showing it through its own showForm so the test uses the path the program
// uses.
frmLogin *openLogin()
{
    frmLogin *login = forms::get<frmLogin>();
    login->showForm();
    return login;
}

// The user-name box is found by object name each time, because a test may end up holding a newer
// login window.
QComboBox *nameBox(QWidget *login) { return child<QComboBox>(login, "cboUname"); }
} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Accounts appear after "Default User" in the order they were stored: zelda was added first
    // and stays before alpha, so the list is not sorted.
    void loadListsAccountsInStoredOrder()
    {
        TestDb bank;
        bank.addUser(QStringLiteral("zelda"), QStringLiteral("Zelda Candidate"));
        bank.addUser(QStringLiteral("alpha"), QStringLiteral("Alpha Candidate"));
        frmLogin *login = openLogin();
        QComboBox *box = nameBox(login);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("Default User"), QStringLiteral("zelda"), QStringLiteral("alpha")}));
        QCOMPARE(box->currentText(), QStringLiteral("Default User"));
        const QString guide = child<QTextEdit>(login, "txtGuide")->toPlainText();
        // Checks the start of the guide text and a passage in its middle, including the blank
        // lines between points.
        QVERIFY(guide.startsWith(QStringLiteral("\n  1. Default user is the default name")));
        QVERIFY(guide.contains(QStringLiteral("it as it is..\n\n  2. Click on New User SignUp")));
        // Login asks for no password; its field stays hidden.
        QVERIFY(!child<QLineEdit>(login, "txtPwd")->isVisible());
    }

    // Both an empty box and "[SELECT]" only ask for a name and leave the box as typed. "[select]"
    // in lower case is looked up like any name, fails, and resets the box to Default User. A
    // leading blank is kept, so " alpha" fails too.
    void enterChecksTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("empty") << "" << "Select the User Name" << "";
        QTest::newRow("[SELECT]") << "[SELECT]" << "Select the User Name" << "[SELECT]";
        QTest::newRow("[select] is looked up") << "[select]" << "Invalid UserName, Please Sign up if you are a New User"
                                               << "Default User";
        QTest::newRow("unknown") << "nobody" << "Invalid UserName, Please Sign up if you are a New User" << "Default User";
        QTest::newRow("blank around a name") << " alpha" << "Invalid UserName, Please Sign up if you are a New User"
                                             << "Default User";
    }
    // Every rejected name gives exactly one message titled "User Name". The login window stays
    // loaded, the session user name stays empty and no mode window is created.
    void enterChecksTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        TestDb bank;
        bank.addUser(QStringLiteral("alpha"), QStringLiteral("Alpha Candidate"));
        frmLogin *login = openLogin();
        nameBox(login)->setEditText(typed);
        MsgBox::clear();
        click(login, "cmdEnter");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, message);
        QCOMPARE(MsgBox::last().title, QStringLiteral("User Name"));
        QCOMPARE(nameBox(login)->currentText(), boxAfter);
        QVERIFY(login->isLoaded());
        QVERIFY(logic::session().gstrUserName.isEmpty());
        QVERIFY(!forms::exists<frmMode>());
    }

    // Lookup ignores case, and an apostrophe in the name must not break the query.
    void enterLogsInWithTheTypedName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("other case") << "Alpha.Tester" << "ALPHA.tester";
        QTest::newRow("quote in the name") << "O'Brien" << "O'Brien";
    }
    void enterLogsInWithTheTypedName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        TestDb bank;
        bank.addUser(stored, QStringLiteral("Candidate ") + stored);
        frmLogin *login = openLogin();
        nameBox(login)->setEditText(typed);
        // Return in the box's line edit works like the Enter button.
        QTest::keyClick(nameBox(login)->lineEdit(), Qt::Key_Return);
        QVERIFY(MsgBox::shown().isEmpty());
        // The session keeps the name as it was typed, while the candidate name comes from the
        // stored row.
        QCOMPARE(logic::session().gstrUserName, typed);
        QCOMPARE(logic::session().gstrCandName, QStringLiteral("Candidate ") + stored);
        QVERIFY(forms::isLoaded<frmMode>());
        QVERIFY(forms::find("frmMode")->isVisible());
        // A successful login destroys the login window rather than hiding it.
        QVERIFY(!forms::exists<frmLogin>());
    }

    // With the User table emptied, even Default User is rejected, and the box is reset to it.
    void defaultUserNeedsItsAccount()
    {
        TestDb bank;
        bank.exec(QStringLiteral("DELETE FROM User"));
        frmLogin *login = openLogin();
        click(login, "cmdEnter");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Invalid UserName, Please Sign up if you are a New User"));
        QCOMPARE(nameBox(login)->currentText(), QStringLiteral("Default User"));
    }

    // Rows follow the order of the checks: empty name, short name, empty login, short login,
    // duplicate, forbidden characters. After a failure, the field at fault is cleared. The
    // short-login row is titled "Name", and both-empty clears nothing.
    void signUpChecksFieldsInOrder_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("loginAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("both empty: the name first") << "" << "" << "Please Enter the Name" << "Name" << "" << "";
        QTest::newRow("short name") << "tester" << "Abcd" << "Candidate Name should not be less than 5 characters"
                                    << "Name" << "tester" << "";
        QTest::newRow("empty login") << "" << "Abcde" << "Please Enter the User Name " << "User Name" << "" << "Abcde";
        QTest::newRow("short login") << "abcd" << "Abcde" << "User Name should not be less than 5 characters" << "Name"
                                     << "" << "Abcde";
        // The duplicate check ignores case, so "DEFAULT user" clashes with the stored Default
        // User.
        QTest::newRow("duplicate in other case") << "DEFAULT user" << "Someone Else"
                                                 << "UserName alreay exists, Please Enter another UserName"
                                                 << "User Name" << "" << "Someone Else";
        // "file" marks rows whose message must list the characters a file name cannot hold. The
        // same message covers blanks at either end and a tab.
        QTest::newRow("slash") << "a/b/c/d" << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
        QTest::newRow("colon") << "c:abcd" << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
        QTest::newRow("question mark") << "who?abc" << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
        QTest::newRow("leading blank") << " abcde" << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
        QTest::newRow("trailing blank") << "abcde " << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
        QTest::newRow("tab") << "abc\tde" << "Someone Else" << "file" << "User Name" << "" << "Someone Else";
    }
    void signUpChecksFieldsInOrder()
    {
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, loginAfter);
        QFETCH(QString, nameAfter);
        TestDb bank;
        frmSignUp *signUp = forms::get<frmSignUp>();
        signUp->showForm();
        child<QLineEdit>(signUp, "txtUserName")->setText(login);
        child<QLineEdit>(signUp, "txtName")->setText(name);
        const int before = bank.count(QStringLiteral("User"));
        click(signUp, "cmdSubmit");
        QCOMPARE(MsgBox::shown().size(), 1);
        // For the "file" rows only the listed characters are compared, not the whole message.
        if (message == QLatin1String("file"))
            QVERIFY2(MsgBox::last().text.contains(QStringLiteral("\\ / : * ? \" < > |")), qPrintable(MsgBox::last().text));
        else
            QCOMPARE(MsgBox::last().text, message);
        QCOMPARE(MsgBox::last().title, title);
        QCOMPARE(child<QLineEdit>(signUp, "txtUserName")->text(), loginAfter);
        QCOMPARE(child<QLineEdit>(signUp, "txtName")->text(), nameAfter);
        // No rejected sign-up may add a User row.
        QCOMPARE(bank.count(QStringLiteral("User")), before);
    }

    // The handler is registered before the click that opens the sign-up window modally. It
    // receives that window and does all its work inside it.
    void signUpAddsAccountsAndCloseShowsThem()
    {
        TestDb bank;
        frmLogin *login = openLogin();
        whenModal([](QWidget *w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmSignUp"));
            auto *user = child<QLineEdit>(w, "txtUserName");
            auto *name = child<QLineEdit>(w, "txtName");
            // Five characters is the shortest accepted user name; four is rejected by the
            // short-login row.
            QTest::keyClicks(user, QStringLiteral("abcde"));   // exactly five characters
            QTest::keyClicks(name, QStringLiteral("Ann O'Hara"));
            click(w, "cmdSubmit");
            QCOMPARE(MsgBox::last().text, QStringLiteral("UserName abcde has been Added"));
            QCOMPARE(MsgBox::last().title, QStringLiteral("User Name Added"));
            // A successful submit empties both fields, ready for the next account.
            QVERIFY(user->text().isEmpty() && name->text().isEmpty());
            // The same name in capitals is refused as a duplicate.
            QTest::keyClicks(user, QStringLiteral("ABCDE"));
            QTest::keyClicks(name, QStringLiteral("Another One"));
            click(w, "cmdSubmit");
            QCOMPARE(MsgBox::last().text, QStringLiteral("UserName alreay exists, Please Enter another UserName"));
            click(w, "cmdCancel");
        });
        click(login, "cmdNewUser");
        // The apostrophe in the candidate name is stored unchanged.
        QCOMPARE(bank.texts(QStringLiteral("SELECT Name FROM User WHERE Uname = 'abcde'")), QStringList{QStringLiteral("Ann O'Hara")});
        // The two accounts are Default User and the new one; the refused duplicate added nothing.
        QCOMPARE(bank.count(QStringLiteral("User")), 2);
        QVERIFY(!forms::exists<frmSignUp>());
        frmLogin *fresh = forms::get<frmLogin>();
        // Closing the sign-up window brings up a new login window, whose list is read again from
        // the table.
        QVERIFY(fresh != login);
        QVERIFY(fresh->isVisible());
        // Index 1 places the new account straight after Default User, which stays selected.
        QCOMPARE(nameBox(fresh)->findText(QStringLiteral("abcde")), 1);
        QCOMPARE(nameBox(fresh)->currentText(), QStringLiteral("Default User"));
        // No exit of the program was requested along the way.
        QVERIFY(exits().isEmpty());
    }

    void signUpLengthLimits()
    {
        TestDb bank;
        frmSignUp *signUp = forms::get<frmSignUp>();
        signUp->showForm();
        // The line edits themselves cap input at 20 and 40 characters.
        QCOMPARE(child<QLineEdit>(signUp, "txtUserName")->maxLength(), 20);
        QCOMPARE(child<QLineEdit>(signUp, "txtName")->maxLength(), 40);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
