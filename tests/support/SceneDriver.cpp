/*
 * Turns calls from a test into Qt input events for a shown view. Pointer input goes through
 * HostPointer and keys through Qt Test, while context menus, wheel, gestures and drag-and-drop are
 * built here and sent to the viewport. sendEvent delivers at once, so the handlers have run when
 * these calls return and the accepted state can be read from the event. Item points need
 * viewportPoint first, except in drag, which takes them directly.
 */
#include "SceneDriver.h"

#include "HostPointer.h"
#include "canvas/ViewItem.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsScene>
#include <QMimeData>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

SceneDriver::SceneDriver(const QSize &size, ViewItem *root) : ViewItemHost(root != nullptr ? root : new ViewItem)
{
    resize(size);
    show();
    // A timeout only warns, and construction goes on.
    if (!QTest::qWaitForWindowExposed(this))
        qWarning("SceneDriver: the test window was never exposed");
}

void SceneDriver::addView(ViewItem *view)
{
    item()->addSubview(view);
}

QPoint SceneDriver::viewportPoint(const ViewItem *item, const QPointF &point) const
{
    return HostPointer::viewportPoint(this, item, point);
}

void SceneDriver::press(const QPoint &pos)
{
    HostPointer::press(this, pos);
}

void SceneDriver::move(const QPoint &pos, bool buttonDown)
{
    HostPointer::move(this, pos, buttonDown);
}

void SceneDriver::release(const QPoint &pos)
{
    HostPointer::release(this, pos);
}

void SceneDriver::drag(const ViewItem *item, const QPointF &from, const QPointF &to)
{
    HostPointer::drag(this, item, from, to);
}

void SceneDriver::click(const QPoint &pos, int count, Qt::KeyboardModifiers modifiers)
{
    HostPointer::click(this, pos, count, modifiers);
}

void SceneDriver::contextMenu(const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(viewport(), &event);
}

void SceneDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(viewport(), Qt::Key(key), modifiers);
}

void SceneDriver::hover(const QPoint &pos)
{
    move(pos, false);
}

void SceneDriver::wheel(const QPoint &pos, int delta, Qt::KeyboardModifiers modifiers)
{
    // The pixel delta is left empty and delta becomes the vertical angle in eighths of a degree,
    // so 120 is one notch of a common mouse wheel.
    QWheelEvent event(pos, viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport(), &event);
}

void SceneDriver::nativeGesture(Qt::NativeGestureType type, const QPoint &pos, double value)
{
    // The 2 is the number of fingers; the three positions describe the same point in viewport,
    // window and screen coordinates.
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, pos,
                              viewport()->mapTo(window(), pos), viewport()->mapToGlobal(pos), value,
                              QPointF());
    QCoreApplication::sendEvent(viewport(), &event);
}

bool SceneDriver::dragOver(const QPoint &pos, QMimeData *data)
{
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &enter);
    // The move is sent whatever the enter event's answer was, and its own answer is the one
    // returned. The events do not take ownership of data.
    QDragMoveEvent move(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &move);
    return move.isAccepted();
}

void SceneDriver::dragLeave()
{
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(viewport(), &leave);
}

bool SceneDriver::dropData(const QPoint &pos, QMimeData *data)
{
    // The drag's answer is ignored, so the drop event alone decides the result.
    dragOver(pos, data);
    QDropEvent drop(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &drop);
    return drop.isAccepted();
}

