/*
 * Creates the named widgets and menu entries of the forms and places them in twips. Each factory
 * sets the object name and parent, then calls place, which converts positions and sizes with
 * twips::toPx; a negative width or height means the widget's size hint. Other helpers draw a
 * sunken four-line frame, clear a radio button despite exclusivity, and add menus, items and
 * separators whose objects carry the given name.
 */
#include "platform/controls.h"

#include "platform/units.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

void place(QWidget *w, int left, int top, int width, int height)
{
    // The size hint is used in pixels as it stands, so a width of -1 gives the hint's width with
    // no twip conversion.
    const QSize hint = w->sizeHint();
    w->setGeometry(twips::toPx(left), twips::toPx(top),
                   width < 0 ? hint.width() : twips::toPx(width),
                   height < 0 ? hint.height() : twips::toPx(height));
}

namespace {
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *w = named(new QLabel(caption, parent), name);
    // Only a label with a fixed width wraps its words; an autosized label stays on one line, so
    // its hint covers the whole caption.
    w->setWordWrap(width >= 0);
    place(w, left, top, width, height);
    return w;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *w = named(new QPushButton(caption, parent), name);
    // With autoDefault off, the button does not turn into the default button when it takes focus
    // inside a dialog.
    w->setAutoDefault(false);
    place(w, left, top, width, height);
    return w;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *w = named(new QGroupBox(caption, parent), name);
    place(w, left, top, width, height);
    return w;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = named(new QLineEdit(parent), name);
    place(w, left, top, width, height);
    return w;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *w = named(new QCheckBox(caption, parent), name);
    place(w, left, top, width, height);
    return w;
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *w = named(new QRadioButton(caption, parent), name);
    place(w, left, top, width, height);
    return w;
}

QComboBox *comboBox(QWidget *parent, const char *name, int left, int top, int width, int height, bool editable)
{
    auto *w = named(new QComboBox(parent), name);
    w->setEditable(editable);
    // NoInsert keeps text typed into an editable box from being added to its list.
    if (editable)
        w->setInsertPolicy(QComboBox::NoInsert);
    place(w, left, top, width, height);
    return w;
}

QLabel *banner(QWidget *parent, const char *name, int left, int top, int width, int height, const QRect &part)
{
    auto *pic = named(new QLabel(parent), name);
    pic->setFrameShape(QFrame::Panel);
    pic->setFrameShadow(QFrame::Sunken);
    pic->setScaledContents(true);
    const QPixmap whole(QStringLiteral(":/quizmere/pictures/banner.png"));
    // A null rectangle shows the whole picture; otherwise only that part of it is cut out and
    // shown.
    pic->setPixmap(part.isNull() ? whole : whole.copy(part));
    place(pic, left, top, width, height);
    return pic;
}

void frameLines(QWidget *parent, int left, int top, int right, int bottom)
{
    // Top, right, bottom and left edge, each a thin sunken line behind the controls.
    const int edges[4][4] = {{left, top, right, top}, {right, top, right, bottom},
                             {left, bottom, right, bottom}, {left, top, left, bottom}};
    for (int i = 0; i < 4; ++i) {
        auto *line = new QFrame(parent);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        // An edge whose two y values are equal is horizontal; the others are vertical.
        const bool horizontal = edges[i][1] == edges[i][3];
        line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        const int l = edges[i][0], t = edges[i][1];
        place(line, l, t, horizontal ? edges[i][2] - l : 30, horizontal ? 30 : edges[i][3] - t);
        // Lowering puts each line behind the sibling controls already on the parent.
        line->lower();
    }
}

void setOptionValue(QRadioButton *option, bool value)
{
    // Returns at once when the button already has the wanted state, so no extra toggled signal is
    // sent.
    if (option->isChecked() == value)
        return;
    if (value) {
        option->setChecked(true);
        return;
    }
    // An exclusive button cannot be cleared by itself; lift the exclusion for a moment.
    if (QButtonGroup *group = option->group()) {
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
        return;
    }
    // A button outside any group is still auto-exclusive among its siblings, which also stops it
    // from being unchecked, so that setting is lifted and restored the same way.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

QMenu *menu(QMenuBar *bar, const char *name, const QString &caption)
{
    auto *m = named(bar->addMenu(caption), name);
    // Naming the menu action as well lets the entry be found by name both as a menu and as an
    // action of the bar or parent menu.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QMenu *submenu(QMenu *parent, const char *name, const QString &caption)
{
    auto *m = named(parent->addMenu(caption), name);
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction *item(QMenu *parent, const char *name, const QString &caption)
{
    QAction *a = parent->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction *separator(QMenu *parent, const char *name)
{
    // Separators are named too, so they can be found by name like the items.
    QAction *a = parent->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace ui
