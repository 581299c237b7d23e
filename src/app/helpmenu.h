// The Help menu items shared by the windows: contents, disclaimer, about box; and F1.
#pragma once

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

// The program's compiled help: the program folder & "/help/Pelgrin.qch".
QString helpFilePath();

// Opens `topic` of the help file `helpFile` in the help window. A missing file
// or topic changes nothing and shows nothing.
void ShowHelpTopic(const QString &helpFile, const QString &topic);
// The same with the program's help file.
void ShowHelpTopic(const QString &topic);

// "C&ontents" and F1: the help window at its start page.
void showHelpContents();
// "&Disclaimer": the licence topic.
void showDisclaimer();
// "&About": the about box, beside the window; modal when a modal window is up.
void showAboutBox();

// Adds the Help menu `menuName` with its items "C&ontents" (mnuCont), "&Disclaimer"
// (mnuDisc) and "&About" (mnuAbout) to `bar`, and gives the bar's window its F1 key.
QMenu *addHelpMenu(QMenuBar *bar, const char *menuName);
// Makes F1 open the help contents in `window` (once per window).
void installHelpShortcut(QWidget *window);
