/*
 * Turns mouse presses, moves and releases on watched tile widgets into hover and drop callbacks on
 * place widgets. A left press on a usable tile records it. The first move with only the left
 * button held starts the drag and changes the cursor, and each move finds the place under the
 * pointer and fires the enter and leave hooks as that place changes. A release after a drag first
 * ends it, which fires leave, and then goes through drop(), the same call a panel can make
 * directly. Tiles, places and the pressed and hovered widgets are held through QPointer, so a
 * deleted widget reads as null.
 */
#include "questiontypes/dragcontroller.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace questiontypes {

DragController::DragController(QObject *parent) : QObject(parent) {}

void DragController::setTiles(const QList<QWidget *> &tiles)
{
    // Ending any drag first gives a hovered place its leave hook and leaves no old tile pressed.
    endDrag();
    // Old tiles may already be deleted, so only the live ones lose the filter; the filter is what
    // makes a widget draggable.
    for (const auto &t : std::as_const(m_tiles))
        if (t)
            t->removeEventFilter(this);
    m_tiles.clear();
    for (QWidget *t : tiles) {
        m_tiles << t;
        t->installEventFilter(this);
    }
}

void DragController::setPlaces(const QList<QWidget *> &places)
{
    // Ending the drag first gives a hovered place from the old list its leave hook.
    endDrag();
    m_places.clear();
    for (QWidget *p : places)
        m_places << p;
}

QList<QWidget *> DragController::places() const
{
    QList<QWidget *> out;
    // A place deleted since setPlaces comes back as nullptr, so indexes still match those drop()
    // takes.
    for (const auto &p : m_places)
        out << p.data();
    return out;
}

bool DragController::usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

bool DragController::drop(int tile, int place)
{
    // An index of -1, as indexOf gives for a widget not in the lists, returns false here without
    // calling any hook.
    if (tile < 0 || tile >= m_tiles.size() || place < 0 || place >= m_places.size())
        return false;
    QWidget *t = m_tiles.at(tile);
    QWidget *p = m_places.at(place);
    if (!usable(t) || !usable(p))
        return false;
    // The hook gets the place first and the tile second; with no hook set, the drop still reports
    // true.
    if (m_hooks.drop)
        m_hooks.drop(p, t);
    return true;
}

QWidget *DragController::placeAt(const QPoint &global) const
{
    // Places are tried in list order, so where two overlap the earlier one wins.
    for (const auto &p : m_places) {
        if (!usable(p))
            continue;
        // The point must lie on the place and inside every widget that clips it,
        // so a place scrolled out of its frame takes no drop.
        bool inside = true;
        for (const QWidget *w = p; w && inside; w = w->parentWidget()) {
            inside = w->rect().contains(w->mapFromGlobal(global));
            if (w->isWindow())
                break;
        }
        if (inside)
            return p;
    }
    return nullptr;
}

void DragController::hoverOver(QWidget *place, QWidget *tile)
{
    // Staying over the same place does nothing, so enter does not run again on every move.
    if (place == m_hovered)
        return;
    // The old place gets leave before the new one gets enter; a nullptr place only leaves.
    if (m_hovered && m_hooks.leave)
        m_hooks.leave(m_hovered);
    m_hovered = place;
    if (place && m_hooks.enter)
        m_hooks.enter(place, tile);
}

void DragController::endDrag()
{
    if (m_pressed)
        m_pressed->unsetCursor();
    if (m_hovered && m_hooks.leave)
        m_hooks.leave(m_hovered);
    m_hovered = nullptr;
    m_pressed = nullptr;
    m_dragging = false;
}

bool DragController::eventFilter(QObject *watched, QEvent *event)
{
    auto *tile = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The press is consumed so the tile does not also act on it; a press on a hidden or
        // disabled tile passes through.
        if (e->button() == Qt::LeftButton && usable(tile)) {
            endDrag();
            m_pressed = tile;
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Qt sends moves made with a button held to the widget that took the press, so only the
        // pressed tile is followed.
        if (tile != m_pressed || !m_pressed)
            break;
        // Only the left button, and no other, drags.
        if (e->buttons() != Qt::LeftButton) {
            // Holding a second button during a drag, for example, cancels it and fires leave.
            endDrag();
            break;
        }
        // The drag starts on the first move, so a press and release without moving is a click and
        // drops nothing.
        if (!m_dragging) {
            m_dragging = true;
            tile->setCursor(Qt::DragCopyCursor);
        }
        hoverOver(placeAt(e->globalPosition().toPoint()), tile);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (tile != m_pressed || !m_pressed || e->button() != Qt::LeftButton)
            break;
        QWidget *target = m_dragging ? placeAt(e->globalPosition().toPoint()) : nullptr;
        // The indexes are read before endDrag clears the state; endDrag runs leave before drop
        // runs, so the drop hook sets the place's colour last.
        const int t = m_tiles.indexOf(tile);
        const int p = m_places.indexOf(target);
        endDrag();
        if (target)
            drop(t, p);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace questiontypes
