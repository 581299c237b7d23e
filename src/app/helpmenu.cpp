#include "app/helpmenu.h"

#include "app/frmabout.h"
#include "app/helpwindow.h"
#include "app/startup.h"
#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
// Shows `form` beside the other windows. While a modal window is up (the review
// list), the form is shown modal over it, so that it can be used and closed.
void present(Form *form)
{
    QWidget *modal = QApplication::activeModalWidget();
    const bool overModal = modal && modal != form;
    if (form->isVisible() && overModal && form->windowModality() == Qt::NonModal)
        form->hide();
    if (!form->isVisible())
        form->setWindowModality(overModal ? Qt::ApplicationModal : Qt::NonModal);
    form->showForm();
}
} // namespace

QString helpFilePath() { return app::programFolder() + QStringLiteral("/help/Pelgrin.qch"); }

void ShowHelpTopic(const QString &helpFile, const QString &topic)
{
    if (!QFileInfo(helpFile).isFile())
        return;
    const bool existed = forms::exists<HelpWindow>();
    HelpWindow *help = forms::get<HelpWindow>();
    if (!help->openHelp(helpFile) || !help->showTopic(topic)) {
        if (!existed)
            delete help;
        return;
    }
    present(help);
}

void ShowHelpTopic(const QString &topic) { ShowHelpTopic(helpFilePath(), topic); }

void showHelpContents() { ShowHelpTopic(helpFilePath(), QString()); }

void showDisclaimer() { ShowHelpTopic(helpFilePath(), QStringLiteral("software_license_agreement.htm")); }

void showAboutBox() { present(forms::get<frmAbout>()); }

void installHelpShortcut(QWidget *window)
{
    if (!window || window->findChild<QShortcut *>(QStringLiteral("helpShortcut"), Qt::FindDirectChildrenOnly))
        return;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, [] { showHelpContents(); });
}

QMenu *addHelpMenu(QMenuBar *bar, const char *menuName)
{
    QMenu *help = ui::menu(bar, menuName, QStringLiteral("&Help"));
    QObject::connect(ui::item(help, "mnuCont", QStringLiteral("C&ontents")), &QAction::triggered, [] { showHelpContents(); });
    QObject::connect(ui::item(help, "mnuDisc", QStringLiteral("&Disclaimer")), &QAction::triggered, [] { showDisclaimer(); });
    QObject::connect(ui::item(help, "mnuAbout", QStringLiteral("&About")), &QAction::triggered, [] { showAboutBox(); });
    installHelpShortcut(bar->window());
    return help;
}
