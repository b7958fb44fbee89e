#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

class QGraphicsView;
class ViewItem;

// Synthesised pointer input for any view that shows items, such as the host inside a panel.
// Positions are given in an item's own coordinates (y up) or as viewport positions.
class HostPointer
{
public:
    HostPointer() = delete;

    static QPoint viewportPoint(const QGraphicsView *view, const ViewItem *item, const QPointF &point);
    static void press(QGraphicsView *view, const QPoint &pos);
    static void move(QGraphicsView *view, const QPoint &pos, bool buttonDown = true);
    static void release(QGraphicsView *view, const QPoint &pos);
    // Press, a step half-way, the end, release.
    static void drag(QGraphicsView *view, const ViewItem *item, const QPointF &from, const QPointF &to);
    // Presses and releases count clicks quickly after each other, as a desktop delivers
    // them: the second press is followed by its double-click event. The time stamps are
    // the events' own, so nothing waits.
    static void click(QGraphicsView *view, const QPoint &pos, int count = 1,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};
