// The Help menu every window carries, and its F1 key. What its items do is handed
// in once by the program (the help window and the about box live above the windows).
#pragma once

#include <functional>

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

} // namespace windowmenus

// Adds the Help menu `menuName` with its items "C&ontents" (mnuCont), "&Disclaimer"
// (mnuDisc) and "&About" (mnuAbout) to `bar`, and gives the bar's window its F1 key.
QMenu *addHelpMenu(QMenuBar *bar, const char *menuName);
// Makes F1 open the help contents in `window` (once per window).
void installHelpShortcut(QWidget *window);
