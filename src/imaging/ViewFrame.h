#pragma once

#include <QRectF>

// What the group helpers need of a view: its frame as the view reports it (the size
// unturned, the origin at the turned origin corner) and its rotation about its centre
// in degrees, counter-clockwise, y up. Views fill these in and apply moved frames back,
// so the helpers stay free of any view class.
struct ViewFrame
{
    QRectF frame;
    double frameCenterRotation = 0.0;
};
