#pragma once

#include <QImage>
#include <QSizeF>

class TavWatermarkTextProperty;

// A selected board cell as the Output tab acts on it: the text-watermark record of the
// cell's design canvas, and the picture the cell shows. The board cell implements it.
// The Output tab keeps the selected cells by pointer until it is handed the next
// selection, so the window hands it a new one before a selected cell goes away.
class OutputTarget
{
public:
    virtual ~OutputTarget() = default;

    // The canvas's own record.
    virtual const TavWatermarkTextProperty &canvasWatermarkProperty() const = 0;
    // The canvas keeps the record, lays its objects out again and redraws.
    virtual void setCanvasWatermarkProperty(const TavWatermarkTextProperty &record) = 0;

    // The picture the cell shows (its current image); the Output tab never changes it.
    virtual QImage currentPicture() const = 0;
    // The size, in points, at which the cell's picture view shows the whole picture.
    virtual QSizeF pictureViewSize() const = 0;
    // Shows a picture in the cell's picture view in place of the current one, until the
    // cell is given another picture.
    virtual void showPictureInView(const QImage &picture) = 0;
};
