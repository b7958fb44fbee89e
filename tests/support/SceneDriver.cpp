#include "SceneDriver.h"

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

namespace {

// Far above QTest's own stamps, and always going forward.
quint64 s_clickTime = quint64(1) << 40;

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers, quint64 timestamp)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

SceneDriver::SceneDriver(const QSize &size, ViewItem *root) : ViewItemHost(root != nullptr ? root : new ViewItem)
{
    resize(size);
    show();
    if (!QTest::qWaitForWindowExposed(this))
        qWarning("SceneDriver: the test window was never exposed");
}

void SceneDriver::addView(ViewItem *view)
{
    item()->addSubview(view);
}

QPoint SceneDriver::viewportPoint(const ViewItem *item, const QPointF &point) const
{
    return mapFromScene(item->convertPointToScene(point));
}

void SceneDriver::press(const QPoint &pos)
{
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void SceneDriver::move(const QPoint &pos, bool buttonDown)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport()->mapToGlobal(pos), Qt::NoButton,
                      buttonDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
}

void SceneDriver::release(const QPoint &pos)
{
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void SceneDriver::drag(const ViewItem *item, const QPointF &from, const QPointF &to)
{
    const QPoint start = viewportPoint(item, from);
    const QPoint end = viewportPoint(item, to);
    press(start);
    move((start + end) / 2);
    move(end);
    release(end);
}

void SceneDriver::click(const QPoint &pos, int count, Qt::KeyboardModifiers modifiers)
{
    for (int i = 0; i < count; ++i) {
        sendMouse(viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, modifiers, ++s_clickTime);
        if (i == 1)
            sendMouse(viewport(), QEvent::MouseButtonDblClick, pos, Qt::LeftButton, modifiers, s_clickTime);
        sendMouse(viewport(), QEvent::MouseButtonRelease, pos, Qt::NoButton, modifiers, ++s_clickTime);
    }
    s_clickTime += 100000;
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
    QWheelEvent event(pos, viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport(), &event);
}

void SceneDriver::nativeGesture(Qt::NativeGestureType type, const QPoint &pos, double value)
{
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, pos,
                              viewport()->mapTo(window(), pos), viewport()->mapToGlobal(pos), value,
                              QPointF());
    QCoreApplication::sendEvent(viewport(), &event);
}

bool SceneDriver::dragOver(const QPoint &pos, QMimeData *data)
{
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &enter);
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
    dragOver(pos, data);
    QDropEvent drop(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &drop);
    return drop.isAccepted();
}

