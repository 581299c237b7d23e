// Dragging answer tiles onto drop places with the mouse: press on a tile, move with
// the left button held (the place under the pointer is tinted), release over a place
// to drop. The drop is also offered as one call, which the mouse path uses as well.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace questiontypes {

class DragController : public QObject {
    Q_OBJECT
public:
    // What the panel does when a tile hovers over a place, leaves it, or is dropped on it.
    struct Hooks {
        std::function<void(QWidget *place, QWidget *tile)> enter;
        std::function<void(QWidget *place)> leave;
        std::function<void(QWidget *place, QWidget *tile)> drop;
    };

    explicit DragController(QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The tiles that can be dragged (each is watched for mouse events) and the places.
    void setTiles(const QList<QWidget *> &tiles);
    void setPlaces(const QList<QWidget *> &places);
    QList<QWidget *> places() const;

    // Drops tile `tile` on place `place` (indexes into the lists above), as a
    // release of the mouse over that place does. False when either is not usable.
    bool drop(int tile, int place);

    // The tile being dragged, or nullptr.
    QWidget *dragged() const { return m_dragging ? m_pressed.data() : nullptr; }
    // The usable place under the global position `global`, or nullptr.
    QWidget *placeAt(const QPoint &global) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hoverOver(QWidget *place, QWidget *tile);
    void endDrag();
    static bool usable(const QWidget *w);

    Hooks m_hooks;
    QList<QPointer<QWidget>> m_tiles;
    QList<QPointer<QWidget>> m_places;
    QPointer<QWidget> m_pressed;
    QPointer<QWidget> m_hovered;
    bool m_dragging = false;
};

} // namespace questiontypes
