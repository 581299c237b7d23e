/*
 * Carries out the Help menu's actions. The help entries open a page of the program's compiled help
 * in the one help window, and About goes through a route.
 */
#include "app/helpmenu.h"

#include "app/helpwindow.h"
#include "platform/navigation.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QFileInfo>

void showBesideWindows(Form *form)
{
    QWidget *modal = QApplication::activeModalWidget();
    // Qt applies a modality change only when the window is shown again, so a form already up
    // without modality is hidden first and then reshown modal.
    const bool overModal = modal && modal != form;
    if (form->isVisible() && overModal && form->windowModality() == Qt::NonModal)
        form->hide();
    if (!form->isVisible())
        form->setWindowModality(overModal ? Qt::ApplicationModal : Qt::NonModal);
    form->showForm();
}

QString helpFilePath() { return app::programFolder() + QStringLiteral("/help/Pelgrin.qch"); }

void ShowHelpTopic(const QString &helpFile, const QString &topic)
{
    if (!QFileInfo(helpFile).isFile())
        return;
    // A help window created only for this call is deleted when the file or topic fails; a window
    // that already existed is kept.
    const bool existed = forms::exists<HelpWindow>();
    HelpWindow *help = forms::get<HelpWindow>();
    if (!help->openHelp(helpFile) || !help->showTopic(topic)) {
        if (!existed)
            delete help;
        return;
    }
    showBesideWindows(help);
}

void ShowHelpTopic(const QString &topic) { ShowHelpTopic(helpFilePath(), topic); }

void showHelpContents() { ShowHelpTopic(helpFilePath(), QString()); }

void showDisclaimer() { ShowHelpTopic(helpFilePath(), QStringLiteral("software_license_agreement.htm")); }

void showAboutBox() { nav::go(nav::routes().openAbout); }

void installHelpActions() { windowmenus::setHelpActions({showHelpContents, showDisclaimer, showAboutBox}); }
