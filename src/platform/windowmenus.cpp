#include "platform/windowmenus.h"

#include "platform/controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace windowmenus {

namespace {

HelpActions &actions()
{
    static HelpActions all;
    return all;
}

void run(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace

void setHelpActions(HelpActions a) { actions() = std::move(a); }

} // namespace windowmenus

void installHelpShortcut(QWidget *window)
{
    if (!window || window->findChild<QShortcut *>(QStringLiteral("helpShortcut"), Qt::FindDirectChildrenOnly))
        return;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, [] { windowmenus::run(windowmenus::actions().contents); });
}

QMenu *addHelpMenu(QMenuBar *bar, const char *menuName)
{
    using namespace windowmenus;
    QMenu *help = ui::menu(bar, menuName, QStringLiteral("&Help"));
    QObject::connect(ui::item(help, "mnuCont", QStringLiteral("C&ontents")), &QAction::triggered,
                     [] { run(actions().contents); });
    QObject::connect(ui::item(help, "mnuDisc", QStringLiteral("&Disclaimer")), &QAction::triggered,
                     [] { run(actions().disclaimer); });
    QObject::connect(ui::item(help, "mnuAbout", QStringLiteral("&About")), &QAction::triggered,
                     [] { run(actions().about); });
    installHelpShortcut(bar->window());
    return help;
}
