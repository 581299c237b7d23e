// The File, Options and Help menus every window carries, and its F1 key. What the
// Help items do is handed in once by the program (the help window and the about box
// live above the windows).
#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace windowmenus {

struct HelpActions {
    std::function<void()> contents;     // "C&ontents" and F1
    std::function<void()> disclaimer;   // "&Disclaimer"
    std::function<void()> about;        // "&About"
};
void setHelpActions(HelpActions actions);

// Adds "&File" (mnuFile) with the submenu "Q&uizmere" (mnuESim, returned for the
// window to fill), a separator (mnuln) and "&Exit" (`exitName`), which ends the program.
QMenu *addFileMenu(QMenuBar *bar, const char *exitName, QAction **exit = nullptr);

// The control names of one window's Options menu, and its text-size caption.
struct OptionsNames {
    const char *menu;          // "mnuoptions" or "mnuOptions"
    const char *textSize;      // the text-size submenu
    const char *textSizeCaption;
    const char *print;         // "mnuprint" or "mnuPrint"
    bool fontShortcuts = true; // Ctrl+I and Ctrl+D on the font items
};
struct OptionsMenu {
    QAction *savedResults = nullptr;   // "&Manage Saved Results" (mnuSavRes), disabled
    QAction *user = nullptr;           // "User" (mnuUser), ticked and disabled
    QAction *admin = nullptr;          // "Admin" (mnuAdminConfig), disabled
    QMenu *textSize = nullptr;         // with "Increase Font" (mnuIncFont) and "Decrease Font" (mnuDecFont)
    QAction *incFont = nullptr;
    QAction *decFont = nullptr;
    QAction *print = nullptr;          // "&Print Screen", disabled
};
OptionsMenu addOptionsMenu(QMenuBar *bar, const OptionsNames &names);

} // namespace windowmenus

// Adds the Help menu `menuName` with its items "C&ontents" (mnuCont), "&Disclaimer"
// (mnuDisc) and "&About" (mnuAbout) to `bar`, and gives the bar's window its F1 key.
QMenu *addHelpMenu(QMenuBar *bar, const char *menuName);
// Makes F1 open the help contents in `window` (once per window).
void installHelpShortcut(QWidget *window);
