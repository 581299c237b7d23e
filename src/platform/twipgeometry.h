// Places and sizes of controls read and written in twips, as the exam window lays
// out its panels (tops, heights and gaps are kept in twips, 15 to a pixel).
#pragma once

#include "platform/units.h"

#include <QLabel>
#include <QWidget>

namespace tw {

inline int left(const QWidget *w) { return twips::fromPx(w->x()); }
inline int top(const QWidget *w) { return twips::fromPx(w->y()); }
inline int width(const QWidget *w) { return twips::fromPx(w->width()); }
inline int height(const QWidget *w) { return twips::fromPx(w->height()); }
inline int bottom(const QWidget *w) { return top(w) + height(w); }

inline void setLeft(QWidget *w, int twipsLeft) { w->move(twips::toPx(twipsLeft), w->y()); }
inline void setTop(QWidget *w, int twipsTop) { w->move(w->x(), twips::toPx(twipsTop)); }
inline void setWidth(QWidget *w, int twipsWidth) { w->resize(qMax(0, twips::toPx(twipsWidth)), w->height()); }

// A word-wrapped label that sizes itself: its width stays, its height follows its text.
inline void fitHeight(QLabel *l)
{
    const int h = l->heightForWidth(l->width());
    if (h > 0)
        l->resize(l->width(), h);
}

inline void setFontSize(QWidget *w, int points)
{
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

} // namespace tw
