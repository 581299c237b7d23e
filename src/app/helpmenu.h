// What the Help menus of the windows do: contents, disclaimer, about box.
#pragma once

#include "platform/windowmenus.h"

#include <QString>

class Form;

// Shows `form` beside the other windows. While a modal window is up (the review
// list), the form is shown modal over it, so that it can be used and closed.
void showBesideWindows(Form *form);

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

// Hands the three actions above to the Help menus of every window.
void installHelpActions();
