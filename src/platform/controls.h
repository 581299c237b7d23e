// Builders for controls placed in twips, named after their control names.
#pragma once

#include <QRect>
#include <QString>

class QWidget;
class QLabel;
class QPushButton;
class QGroupBox;
class QLineEdit;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QFont;
class QMenu;
class QMenuBar;
class QAction;


namespace ui {

// Places `w` at left, top, width x height twips; a width or height below 0 keeps the size hint.
void place(QWidget *w, int left, int top, int width = -1, int height = -1);

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top,
              int width = -1, int height = -1);
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top,
                 int width, int height);
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height);
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height);
QComboBox *comboBox(QWidget *parent, const char *name, int left, int top, int width, int height,
                    bool editable);

// The program's banner picture in a sunken box. `part` (pixels of the banner) shows
// only that part of it, stretched over the box.
QLabel *banner(QWidget *parent, const char *name, int left, int top, int width, int height,
               const QRect &part = QRect());

// The four lines Line1..Line4 that frame a window's content, from (left, top) to (right, bottom).
void frameLines(QWidget *parent, int left, int top, int right, int bottom);

// Selects or unselects an option button, as the user would (its toggled handlers run).
// The selected button of an exclusive set cannot be unselected on its own, so the set
// lets go of it for the moment.
void setOptionValue(QRadioButton *option, bool value);

// Menus: a top menu or submenu, and an item.
QMenu *menu(QMenuBar *bar, const char *name, const QString &caption);
QMenu *submenu(QMenu *parent, const char *name, const QString &caption);
QAction *item(QMenu *parent, const char *name, const QString &caption);
QAction *separator(QMenu *parent, const char *name);

} // namespace ui
