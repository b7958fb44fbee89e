#pragma once

#include <QRectF>
#include <QtGlobal>

// A frame the board gives one of its cells: the cell's index in the list the caller
// copied the frames from, and its new frame in the design panel's coordinates (y up).
struct CellFrameChange
{
    qsizetype index = 0;
    QRectF frame;
};
