#pragma once

#include <QImage>
#include <QPoint>

// One part of a design drawn for an export: pixels (Format_ARGB32_Premultiplied is
// used as it is, other formats are converted once) and where their top left corner
// lies in the picture, in the picture's pixels from its top left corner, y down.
struct ExportOverlayPiece
{
    QPoint position;
    QImage image;
};
