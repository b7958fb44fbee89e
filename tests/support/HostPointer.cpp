/*
 * Turns positions in an item into viewport positions and sends mouse events straight to the view's
 * viewport. Single presses and releases go through QTest, while moves and clicks are built here.
 * click stamps its events from one shared counter that only goes forward, so calls must not reset
 * it.
 */
#include "HostPointer.h"

#include "canvas/ViewItem.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

namespace {

// Far above QTest's own stamps, and always going forward.
quint64 s_clickTime = quint64(1) << 40;

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers, quint64 timestamp)
{
    // The left button is the one that changes; buttons is the state after the event, so a release
    // passes none.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

QPoint HostPointer::viewportPoint(const QGraphicsView *view, const ViewItem *item, const QPointF &point)
{
    return view->mapFromScene(item->convertPointToScene(point));
}

void HostPointer::press(QGraphicsView *view, const QPoint &pos)
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void HostPointer::move(QGraphicsView *view, const QPoint &pos, bool buttonDown)
{
    QWidget *viewport = view->viewport();
    // A move has no changing button; the held one shows only in the buttons state.
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton,
                      buttonDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

void HostPointer::release(QGraphicsView *view, const QPoint &pos)
{
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void HostPointer::drag(QGraphicsView *view, const ViewItem *item, const QPointF &from, const QPointF &to)
{
    const QPoint start = viewportPoint(view, item, from);
    const QPoint end = viewportPoint(view, item, to);
    press(view, start);
    // The step half-way gives the view a move before the one that reaches the end.
    move(view, (start + end) / 2);
    move(view, end);
    release(view, end);
}

void HostPointer::click(QGraphicsView *view, const QPoint &pos, int count, Qt::KeyboardModifiers modifiers)
{
    QWidget *viewport = view->viewport();
    for (int i = 0; i < count; ++i) {
        sendMouse(viewport, QEvent::MouseButtonPress, pos, Qt::LeftButton, modifiers, ++s_clickTime);
        // Only the second press gets a double-click, with the same stamp as that press; a count of
        // 3 ends with a plain press and release.
        if (i == 1)
            sendMouse(viewport, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, modifiers, s_clickTime);
        sendMouse(viewport, QEvent::MouseButtonRelease, pos, Qt::NoButton, modifiers, ++s_clickTime);
    }
    // Stamps are in milliseconds, so the next call starts far outside the double-click interval.
    s_clickTime += 100000;
}
