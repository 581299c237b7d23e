/*
 * Builds the File, Options and Help menus with the ui helpers and sends Help items to callbacks
 * kept in one function-local HelpActions. setHelpActions replaces that store. The lambdas
 * connected in addHelpMenu and installHelpShortcut read it when they fire, not when they are
 * connected, so actions set after a window built its menus still take effect. run ignores an empty
 * callback. The F1 shortcut carries an object name, so a later call for the same window finds it
 * and adds no second one.
 */
#include "platform/windowmenus.h"

#include "platform/controls.h"
#include "platform/programfolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace windowmenus {

namespace {

HelpActions &actions()
{
    // Created on first use and shared by every window's menus and F1 key.
    static HelpActions all;
    return all;
}

// An unset callback makes the menu item or F1 do nothing instead of calling an empty
// std::function.
void run(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace

// The whole set is replaced, so an action left out of `a` becomes empty.
void setHelpActions(HelpActions a) { actions() = std::move(a); }

QMenu *addFileMenu(QMenuBar *bar, const char *exitName, QAction **exit)
{
    QMenu *file = ui::menu(bar, "mnuFile", QStringLiteral("&File"));
    QMenu *program = ui::submenu(file, "mnuESim", QStringLiteral("Q&uizmere"));
    ui::separator(file, "mnuln");
    QAction *item = ui::item(file, exitName, QStringLiteral("&Exit"));
    // Exit is connected here, so `exit` only hands the item back for the caller's own use.
    QObject::connect(item, &QAction::triggered, [] { ExitProgram(); });
    if (exit)
        *exit = item;
    return program;
}

OptionsMenu addOptionsMenu(QMenuBar *bar, const OptionsNames &names)
{
    OptionsMenu m;
    QMenu *options = ui::menu(bar, names.menu, QStringLiteral("&Options"));
    m.savedResults = ui::item(options, "mnuSavRes", QStringLiteral("&Manage Saved Results"));
    // These Options items, apart from the font pair, start disabled, and User starts ticked.
    // Nothing in this file enables them.
    m.savedResults->setEnabled(false);
    m.user = ui::item(options, "mnuUser", QStringLiteral("User"));
    m.user->setCheckable(true);
    m.user->setChecked(true);
    m.user->setEnabled(false);
    m.admin = ui::item(options, "mnuAdminConfig", QStringLiteral("Admin"));
    m.admin->setEnabled(false);
    m.textSize = ui::submenu(options, names.textSize, QString::fromUtf8(names.textSizeCaption));
    m.incFont = ui::item(m.textSize, "mnuIncFont", QStringLiteral("Increase Font"));
    m.decFont = ui::item(m.textSize, "mnuDecFont", QStringLiteral("Decrease Font"));
    if (names.fontShortcuts) {
        m.incFont->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
        m.decFont->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    }
    m.print = ui::item(options, names.print, QStringLiteral("&Print Screen"));
    m.print->setEnabled(false);
    return m;
}

} // namespace windowmenus

void installHelpShortcut(QWidget *window)
{
    // A null window is skipped. The lookup covers only direct children by object name, so a
    // helpShortcut deeper in the tree does not count.
    if (!window || window->findChild<QShortcut *>(QStringLiteral("helpShortcut"), Qt::FindDirectChildrenOnly))
        return;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    // WindowShortcut lets F1 fire while any widget in that window has focus.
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
    // bar->window() is the top-level widget holding the bar, so F1 goes to the whole window and is
    // not tied to the menu bar itself.
    installHelpShortcut(bar->window());
    return help;
}
