/*
 * Shows the About dialog. The constructor lays out the icon, labels, rule and buttons at fixed
 * positions and wires up OK. formLoad fills in the title and version and ties the dialog to
 * clockfollowers, whose callback closes it the way OK does. cmdOK_Click unloads the form, and
 * formUnload undoes that follow.
 */
#include "app/frmabout.h"

#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/units.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

frmAbout::frmAbout()
{
    setWindowTitle(QStringLiteral("About MyApp"));
    setFixedFormSizeTwips(6540, 2325);

    QWidget *c = client();
    const QFont font = fonts::make(QStringLiteral("Book Antiqua"), 11.25);

    auto *picIcon = new QLabel(c);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Falls back to a standard style icon when the application has no window icon.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    picIcon->setPixmap(icon.pixmap(twips::toPx(540), twips::toPx(540)));
    ui::place(picIcon, 240, 240, 540, 540);

    // lblTitle and lblVersion hold placeholder text here; formLoad replaces it and resizes both
    // labels.
    lblTitle = ui::label(c, "lblTitle", QStringLiteral("Application Title"), 1050, 240);
    lblVersion = ui::label(c, "lblVersion", QStringLiteral("Version"), 1050, 780);
    QLabel *lblDescription = ui::label(c, "lblDescription",
                                       QStringLiteral("Made by the Quizmere team."),
                                       1050, 1125);
    for (QLabel *l : {lblTitle, lblVersion, lblDescription})
        l->setFont(font);
    QPalette black = lblDescription->palette();
    // Only the description is forced to black text.
    black.setColor(QPalette::WindowText, Qt::black);
    lblDescription->setPalette(black);
    lblDescription->adjustSize();

    auto *line = new QFrame(c);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QPalette grey = line->palette();
    grey.setColor(QPalette::WindowText, colors::fromNumber(0x808080));
    line->setPalette(grey);
    ui::place(line, 0, 1560, 6480, 30);

    QPushButton *cmdOK = ui::button(c, "cmdOK", QStringLiteral("OK"), 5040, 1800, 1260, 345);
    cmdOK->setFont(font);
    cmdOK->setDefault(true);
    QPushButton *cmdSysInfo = ui::button(c, "cmdSysInfo", QStringLiteral("&System Info..."), 2400, 1920, 600, 345);
    cmdSysInfo->setFont(font);
    // The System Info button and the disclaimer label are created but kept hidden.
    cmdSysInfo->setVisible(false);
    QLabel *lblDisclaimer = ui::label(c, "lblDisclaimer", QStringLiteral("Warning: ..."), 1320, 1920, 855, 225);
    lblDisclaimer->setFont(font);
    lblDisclaimer->setVisible(false);

    // OK is both the default and the cancel button: Enter and Esc press it.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        // click() emits clicked, so each shortcut reaches cmdOK_Click through the connection
        // below.
        connect(shortcut, &QShortcut::activated, cmdOK, &QPushButton::click);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    centreOnScreen();
}

void frmAbout::formLoad()
{
    // Open over a running exam, it closes at time-out.
    clockfollowers::follow(this, {}, [this] { cmdOK_Click(); });
    // The title takes the program title from MsgBox instead of the constructor's fixed text.
    setWindowTitle(QStringLiteral("About ") + MsgBox::programTitle());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    // adjustSize after each setText fits the label to its new text.
    lblVersion->adjustSize();
    lblTitle->setText(QStringLiteral("Quizmere for Quillmarsh - QM0-417"));
    lblTitle->adjustSize();
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::formUnload() { clockfollowers::unfollow(this); }
