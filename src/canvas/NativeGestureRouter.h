#pragma once

class QGraphicsView;
class QNativeGestureEvent;

// Hands touchpad pinches and rotations that arrive at a view's viewport to the item
// under the pointer that has a handler for them, or to the nearest view around it that
// has one. The magnification and rotation are sent as totals since the gesture began,
// the rotation in degrees counter-clockwise. One touchpad gesture runs at a time.
class NativeGestureRouter
{
public:
    NativeGestureRouter() = delete;

    // True when the event was a touchpad gesture and has been handled.
    static bool deliver(QGraphicsView *view, QNativeGestureEvent *event);
};
