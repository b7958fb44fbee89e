#pragma once

#include "canvas/ViewItemHost.h"

#include <QPoint>
#include <QPointF>

class QMimeData;
class ViewItem;

// A shown host whose item is a plain view (or the given one) filling it, for driving items
// with synthesised input. Positions are given in an item's own coordinates (y up) and
// turned into viewport positions.
class SceneDriver : public ViewItemHost
{
public:
    explicit SceneDriver(const QSize &size = QSize(400, 400), ViewItem *root = nullptr);

    // Adds the item above the others; its frame is measured from the host's bottom-left.
    void addView(ViewItem *item);
    QPoint viewportPoint(const ViewItem *item, const QPointF &point) const;

    void press(const QPoint &pos);
    void move(const QPoint &pos, bool buttonDown = true);
    void release(const QPoint &pos);
    void drag(const ViewItem *item, const QPointF &from, const QPointF &to);
    // Presses and releases count clicks quickly after each other, as a desktop delivers
    // them: the second press is followed by its double-click event. The time stamps are
    // the events' own, so nothing waits.
    void click(const QPoint &pos, int count = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void contextMenu(const QPoint &pos);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void hover(const QPoint &pos);
    void wheel(const QPoint &pos, int delta, Qt::KeyboardModifiers modifiers);
    void nativeGesture(Qt::NativeGestureType type, const QPoint &pos, double value);
    // Sends enter, move and drop; true when the drop was accepted.
    bool dropData(const QPoint &pos, QMimeData *data);
    // Sends enter and move only; true when the drag is accepted.
    bool dragOver(const QPoint &pos, QMimeData *data);
    void dragLeave();
};
