/*
 * Sets a widget's background from a colour number by painting the Window, Button and Base palette
 * roles and turning on auto-fill. It also stores the number in a dynamic property, so get returns
 * the number itself rather than a colour read back from the palette.
 */
#include "platform/backcolor.h"

#include "platform/units.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace backcolor {

namespace {
constexpr const char *kProperty = "BackColor";
}

void set(QWidget *w, quint32 number)
{
    if (!w)
        return;
    const QColor c = colors::fromNumber(number);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setProperty(kProperty, QVariant::fromValue<quint32>(number));
}

quint32 get(const QWidget *w, quint32 fallback)
{
    if (!w)
        return fallback;
    const QVariant v = w->property(kProperty);
    return v.isValid() ? v.value<quint32>() : fallback;
}

} // namespace backcolor
