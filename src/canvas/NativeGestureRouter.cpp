#include "canvas/NativeGestureRouter.h"

#include "canvas/SpecGeometry.h"
#include "canvas/ViewItem.h"

#include <QGraphicsView>
#include <QNativeGestureEvent>
#include <QPointer>

#include <functional>

namespace {

struct RunningGesture
{
    QPointer<ViewItem> item;
    double total = 0.0;
};

RunningGesture s_magnification;
RunningGesture s_rotation;

ViewItem *handlerAt(QGraphicsView *view, const QPointF &scenePos,
                    const std::function<bool(const ViewItem *)> &hasHandler)
{
    const QList<QGraphicsItem *> items = view->scene()->items(scenePos);
    for (QGraphicsItem *item : items) {
        auto *viewItem = qobject_cast<ViewItem *>(item->toGraphicsObject());
        if (viewItem != nullptr && hasHandler(viewItem) && viewItem->takesPointerAt(scenePos))
            return viewItem;
    }
    return nullptr;
}

void endGesture(RunningGesture &gesture, const QPointF &scenePos, bool magnification)
{
    if (gesture.item != nullptr) {
        if (magnification)
            Q_EMIT gesture.item->magnificationGesture(gesture.item, GestureState::Ended, gesture.total, scenePos);
        else
            Q_EMIT gesture.item->rotationGesture(gesture.item, GestureState::Ended, gesture.total, scenePos);
    }
    gesture = RunningGesture();
}

void magnify(QGraphicsView *view, const QPointF &scenePos, double delta)
{
    RunningGesture &gesture = s_magnification;
    if (gesture.item == nullptr) {
        gesture.item = handlerAt(view, scenePos, [](const ViewItem *item) { return item->hasMagnificationGesture(); });
        if (gesture.item == nullptr)
            return;
        gesture.total = 0.0;
        Q_EMIT gesture.item->magnificationGesture(gesture.item, GestureState::Began, 0.0, scenePos);
    }
    gesture.total += delta;
    Q_EMIT gesture.item->magnificationGesture(gesture.item, GestureState::Changed, gesture.total, scenePos);
}

void rotate(QGraphicsView *view, const QPointF &scenePos, double delta)
{
    RunningGesture &gesture = s_rotation;
    if (gesture.item == nullptr) {
        gesture.item = handlerAt(view, scenePos, [](const ViewItem *item) { return item->hasRotationGesture(); });
        if (gesture.item == nullptr)
            return;
        gesture.total = 0.0;
        Q_EMIT gesture.item->rotationGesture(gesture.item, GestureState::Began, 0.0, scenePos);
    }
    gesture.total += delta;
    Q_EMIT gesture.item->rotationGesture(gesture.item, GestureState::Changed, gesture.total, scenePos);
}

} // namespace

bool NativeGestureRouter::deliver(QGraphicsView *view, QNativeGestureEvent *event)
{
    if (view->scene() == nullptr)
        return false;
    const QPointF scenePos = view->mapToScene(event->position().toPoint());
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
        endGesture(s_magnification, scenePos, true);
        endGesture(s_rotation, scenePos, false);
        return true;
    case Qt::ZoomNativeGesture:
        magnify(view, scenePos, event->value());
        return true;
    case Qt::RotateNativeGesture:
        rotate(view, scenePos, SpecGeometry::rotationFromItem(event->value()));
        return true;
    case Qt::EndNativeGesture:
        endGesture(s_magnification, scenePos, true);
        endGesture(s_rotation, scenePos, false);
        return true;
    default:
        return false;
    }
}
