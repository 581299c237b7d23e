/*
 * Runs the login window: a combo box filled from the Uname column of the User table, a read-only
 * guide, and buttons to enter, sign up or exit. formLoad fills the list and the guide. Enter (the
 * button, or Return typed in the combo box and caught by eventFilter) checks the name against
 * User, stores the login name and the candidate's name in the shared session, then opens the mode
 * route and unloads this window. Exit, or the user closing the window, ends the program. An
 * unload() after a login does not, because formQueryUnload acts only on a user close.
 */
#include "app/frmlogin.h"

#include "app/helpmenu.h"
#include "app/startup.h"
#include "logic/session.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/navigation.h"
#include "platform/units.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

// Positions and sizes are given in twips to the ui helpers. The combo box starts with the
// "[SELECT]" placeholder, which cmdEnter_Click refuses as a name.
frmLogin::frmLogin()
{
    setWindowTitle(QStringLiteral("LOGIN"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    buildMenus();
    setFixedFormSizeTwips(11910, 7890);

    QWidget *c = client();
    const QFont large = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    ui::banner(c, "Picture1", 240, 120, 11415, 1095);

    QGroupBox *frame4 = ui::frame(c, "Frame4", QStringLiteral("Please Read ..."), 240, 1320, 4575, 5415);
    frame4->setFont(large);
    frame4->setAutoFillBackground(true);
    frame4->setPalette(QPalette(colors::fromNumber(colors::ButtonFace)));
    txtGuide = new QTextEdit(frame4);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setFont(font());
    txtGuide->setReadOnly(true);
    txtGuide->setAcceptRichText(false);
    ui::place(txtGuide, 120, 360, 4335, 4815);

    QGroupBox *frame5 = ui::frame(c, "Frame5", QStringLiteral("Candidate Login"), 4920, 1320, 6735, 5415);
    frame5->setFont(large);
    QGroupBox *frame2 = ui::frame(frame5, "Frame2", QString(), 240, 600, 6255, 2895);
    QLabel *lblSelect = ui::label(frame2, "lblSelect", QStringLiteral("Select a UserName"), 720, 1440);
    lblSelect->setFont(font());
    cboUname = ui::comboBox(frame2, "cboUname", 3240, 1440, 2415, 420, true);
    cboUname->setFont(large);
    cboUname->setToolTip(QStringLiteral("Press Enter key or Enter Button below to get next Screen"));
    cboUname->setEditText(QStringLiteral("[SELECT]"));
    // The filter goes on both the combo box and its line edit, because an editable combo box hands
    // typed keys to its line edit; eventFilter accepts either one as the watched object.
    cboUname->installEventFilter(this);
    if (cboUname->lineEdit())
        cboUname->lineEdit()->installEventFilter(this);
    txtPwd = ui::textBox(frame2, "txtPwd", 3240, 1440, 2415, 375);
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setReadOnly(true);
    txtPwd->setVisible(false);

    QGroupBox *frame3 = ui::frame(frame5, "Frame3", QString(), 240, 3720, 6255, 1455);
    QPushButton *cmdNewUser = ui::button(frame3, "cmdNewUser", QStringLiteral("&New User Sign Up"), 1080, 600, 2055, 495);
    QPushButton *cmdEnter = ui::button(frame3, "cmdEnter", QStringLiteral(" &Enter"), 3360, 600, 1935, 495);
    cmdNewUser->setFont(large);
    cmdEnter->setFont(large);
    QPushButton *cmdExit = ui::button(c, "cmdExit", QStringLiteral("E&xit"), 9480, 6960, 1575, 375);
    cmdExit->setFont(large);

    ui::frameLines(c, 120, 0, 11760, 7560);

    // Only these three buttons have handlers; the menus built by buildMenus have none.
    connect(cmdEnter, &QPushButton::clicked, this, &frmLogin::cmdEnter_Click);
    connect(cmdNewUser, &QPushButton::clicked, this, &frmLogin::cmdNewUser_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLogin::cmdExit_Click);
    centreOnScreen();
}

// The file menu holds mode items without handlers, and the whole menu is disabled, so a mode can
// only be reached after a login. The Text Size menu is disabled too.
void frmLogin::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *esim = windowmenus::addFileMenu(bar, "mnuexit");
    ui::item(esim, "mnuLearn", QStringLiteral("&Learn Mode"));
    QMenu *cert = ui::submenu(esim, "mnuCert", QStringLiteral("&Cert Mode"));
    ui::item(ui::submenu(cert, "mnuCertLinear", QStringLiteral("&Cert Mode(Linear)")), "mnuCertLinearExam", QStringLiteral("Exam"));
    ui::item(ui::submenu(cert, "mnuCertAdaptive", QStringLiteral("&Cert Mode(Adaptive)")), "mnuCertAdaptiveExam", QStringLiteral("Exam"));
    esim->menuAction()->setEnabled(false);
    windowmenus::addOptionsMenu(bar, {"mnuoptions", "mnusize", "Text Si&ze", "mnuprint"}).textSize->menuAction()->setEnabled(false);

    addHelpMenu(bar, "mnuhelp");
}

QString frmLogin::guideText()
{
    // Paragraphs are separated by CR LF pairs, which formLoad turns into single newlines before
    // showing the text.
    return QStringLiteral("\r\n")
        + QStringLiteral("  1. Default user is the default name given to the candidate who takes the")
        + QStringLiteral(" practice tests. If you do not want to create a separate username just leave ")
        + QStringLiteral("it as it is..")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("  2. Click on New User SignUp button to register a new user name to be used to ")
        + QStringLiteral("take exams on the specified name.")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("  3. Click Enter button to go to the next screen.")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("  4.  Please read help contents for navigating through the program or getting any clarifications.");
}

void frmLogin::formLoad()
{
    cboUname->setEditText(QStringLiteral("Default User"));
    // Stored order: the order in which the accounts were added.
    db::Recordset rs(QStringLiteral("SELECT Uname FROM User ORDER BY rowid"));
    // Every row adds one item in query order, so a Uname stored twice appears twice in the list.
    while (!rs.eof()) {
        cboUname->addItem(rs.textField(0));
        rs.moveNext();
    }
    // Set a second time because adding the first item to the empty list makes that item current
    // and replaces the edit text.
    cboUname->setEditText(QStringLiteral("Default User"));
    // The text box shows CR LF as one line break.
    txtGuide->setPlainText(guideText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmLogin::cmdEnter_Click()
{
    // For an editable combo box this is the typed text, so a name that is not in the list is still
    // looked up.
    const QString name = cboUname->currentText();
    if (name.isEmpty() || name == QLatin1String("[SELECT]")) {
        MsgBox::show(QStringLiteral("Select the User Name"), MsgBox::Information, QStringLiteral("User Name"));
        cboUname->setFocus();
        return;
    }
    // A count of 0 means no User row has this name. The name is passed as a bound parameter, not
    // pasted into the SQL.
    const int found = db::scalar(QStringLiteral("SELECT count(*) FROM User where Uname = ?"), {name}).toInt();
    if (found == 0) {
        MsgBox::show(QStringLiteral("Invalid UserName, Please Sign up if you are a New User"), MsgBox::Information,
                     QStringLiteral("User Name"));
        // Puts the default name back, so the next Enter tries that account.
        cboUname->setEditText(QStringLiteral("Default User"));
        return;
    }
    db::Recordset rs(QStringLiteral("SELECT Name FROM User where Uname = ?"), {name});
    logic::session().gstrUserName = name;
    // The candidate's name stays empty when the second query finds no row.
    logic::session().gstrCandName = rs.eof() ? QString() : rs.textField(QStringLiteral("Name"));
    rs.close();

    // The mode window is opened before this one unloads. unload() is not a user close, so
    // formQueryUnload lets it pass without ending the program.
    nav::go(nav::routes().toMode);
    unload();
}

void frmLogin::cmdNewUser_Click()
{
    nav::go(nav::routes().openSignUp);
}

void frmLogin::cmdExit_Click() { ExitProgram(); }

bool frmLogin::formQueryUnload(UnloadMode mode)
{
    // Only a close by the user ends the program. Unloads started by code return true and the
    // program carries on.
    if (mode == UnloadMode::UserClose)
        ExitProgram();
    return true;
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == cboUname || watched == cboUname->lineEdit())) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdEnter_Click();
            // Returning true consumes the key, so the combo box does not also act on Return.
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
