// The Help menu items shared by the windows: contents, disclaimer, about box.
#pragma once

#include <QString>

class QMenu;

// Opens `topic` of the program's help.
void ShowHelpTopic(const QString &topic);
void showHelpContents();
void showDisclaimer();
void showAboutBox();

// Connects the items named `contents`, `disclaimer` and `about` of `helpMenu`.
void connectHelpItems(QMenu *helpMenu, const char *contents, const char *disclaimer, const char *about);
