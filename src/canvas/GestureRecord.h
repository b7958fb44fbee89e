#pragma once

#include "canvas/GestureState.h"

#include <QPointF>

// One report of a pan, rotation or pinch as the canvas and its objects handle it: mouse
// drags, touchpad gestures and the wheel's stand-ins all come down to these, so a test
// can drive a handler through every state directly.
struct GestureRecord
{
    GestureState state = GestureState::Began;
    // The pointer in the canvas's coordinates (y up).
    QPointF location;
    // The rotation in degrees counter-clockwise or the magnification, as totals since the
    // gesture began; unused by a pan.
    double value = 0.0;
};
