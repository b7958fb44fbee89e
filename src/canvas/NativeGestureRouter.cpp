/*
 * Turns a stream of small touchpad deltas into began, changed and ended signals on one item.
 * Magnification and rotation each keep a record of their item and running total, shared by all
 * views. The first delta picks the item, which then keeps the gesture even if the pointer leaves
 * it, until a begin or end event closes both records.
 */
#include "canvas/NativeGestureRouter.h"

#include "design/YUpGeometry.h"
#include "canvas/ViewItem.h"

#include <QGraphicsView>
#include <QNativeGestureEvent>
#include <QPointer>


namespace {

using GestureSignal = void (ViewItem::*)(ViewItem *, GestureState, double, QPointF);
using HandlerCheck = bool (ViewItem::*)() const;

// Pairs the signal to emit with the check that finds an item for it, so one set of functions
// serves both gestures. The QPointer turns null if the item is deleted during the gesture, and the
// next delta then looks for a new item.
struct RunningGesture
{
    GestureSignal signal;
    HandlerCheck hasHandler;
    QPointer<ViewItem> item;
    double total = 0.0;
};

RunningGesture s_magnification{&ViewItem::magnificationGesture, &ViewItem::hasMagnificationGesture, {}, 0.0};
RunningGesture s_rotation{&ViewItem::rotationGesture, &ViewItem::hasRotationGesture, {}, 0.0};

ViewItem *handlerAt(QGraphicsView *view, const QPointF &scenePos, HandlerCheck hasHandler)
{
    // The scene lists items topmost first, so the first match is the one in front. Plain graphics
    // items give a null object and are passed over.
    const QList<QGraphicsItem *> items = view->scene()->items(scenePos);
    for (QGraphicsItem *item : items) {
        auto *viewItem = qobject_cast<ViewItem *>(item->toGraphicsObject());
        if (viewItem != nullptr && (viewItem->*hasHandler)() && viewItem->takesPointerAt(scenePos))
            return viewItem;
    }
    return nullptr;
}

void send(RunningGesture &gesture, GestureState state, const QPointF &scenePos)
{
    ViewItem *item = gesture.item;
    Q_EMIT (item->*gesture.signal)(item, state, gesture.total, scenePos);
}

void endGesture(RunningGesture &gesture, const QPointF &scenePos)
{
    // Ended carries the final total, so it has to be sent before the record is cleared. Without a
    // running item nothing is sent.
    if (gesture.item != nullptr)
        send(gesture, GestureState::Ended, scenePos);
    gesture.item = nullptr;
    gesture.total = 0.0;
}

// The first update finds the item and begins the gesture there; a touchpad that sends no
// begin event is served all the same.
void advance(RunningGesture &gesture, QGraphicsView *view, const QPointF &scenePos, double delta)
{
    // The item gets Began with total 0 and then Changed with the first delta. Deltas of 0.1 and
    // 0.05 therefore arrive as 0, 0.1 and 0.15.
    if (gesture.item == nullptr) {
        gesture.item = handlerAt(view, scenePos, gesture.hasHandler);
        if (gesture.item == nullptr)
            return;
        gesture.total = 0.0;
        send(gesture, GestureState::Began, scenePos);
    }
    gesture.total += delta;
    send(gesture, GestureState::Changed, scenePos);
}

} // namespace

bool NativeGestureRouter::deliver(QGraphicsView *view, QNativeGestureEvent *event)
{
    if (view->scene() == nullptr)
        return false;
    const QPointF scenePos = view->mapToScene(event->position().toPoint());
    switch (event->gestureType()) {
    // A begin event also ends whatever is still running, so a gesture whose end never arrived
    // can't carry its total into the next one.
    case Qt::BeginNativeGesture:
    case Qt::EndNativeGesture:
        endGesture(s_magnification, scenePos);
        endGesture(s_rotation, scenePos);
        return true;
    // Zooms and rotations count as handled even when no item under the pointer takes them.
    case Qt::ZoomNativeGesture:
        advance(s_magnification, view, scenePos, event->value());
        return true;
    case Qt::RotateNativeGesture:
        advance(s_rotation, view, scenePos, YUpGeometry::rotationFromItem(event->value()));
        return true;
    default:
        return false;
    }
}
