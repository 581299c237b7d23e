#include "app/helpmenu.h"

#include "app/frmabout.h"
#include "app/helpwindow.h"
#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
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

void connectHelpItems(QMenu *helpMenu, const char *contents, const char *disclaimer, const char *about)
{
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(contents)))
        QObject::connect(a, &QAction::triggered, [] { showHelpContents(); });
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(disclaimer)))
        QObject::connect(a, &QAction::triggered, [] { showDisclaimer(); });
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(about)))
        QObject::connect(a, &QAction::triggered, [] { showAboutBox(); });
    // The menu hangs in the window's menu bar: that window gets F1.
    if (QWidget *bar = helpMenu->parentWidget())
        installHelpShortcut(bar->window());
}
