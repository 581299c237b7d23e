#include "app/helpmenu.h"

#include <QAction>
#include <QMenu>

// The help window and the about box arrive with their own windows; until then
// the items are present and do nothing.
void ShowHelpTopic(const QString &) {}
void showHelpContents() {}
void showDisclaimer() {}
void showAboutBox() {}

void connectHelpItems(QMenu *helpMenu, const char *contents, const char *disclaimer, const char *about)
{
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(contents)))
        QObject::connect(a, &QAction::triggered, [] { showHelpContents(); });
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(disclaimer)))
        QObject::connect(a, &QAction::triggered, [] { showDisclaimer(); });
    if (auto *a = helpMenu->findChild<QAction *>(QString::fromLatin1(about)))
        QObject::connect(a, &QAction::triggered, [] { showAboutBox(); });
}
