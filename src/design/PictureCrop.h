#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// What a picture holder shows of its picture, as a value: where its picture view lies in
// its panel and how it is turned, the panel's size and the output size. A holder copies it
// on the GUI thread; any thread may then render a source picture the way the holder shows
// it, without touching an item.
class PictureCrop
{
public:
    // The picture view's frame in the panel (y up) and its turn in degrees.
    QRectF pictureFrame;
    double pictureRotation = 0.0;
    QSizeF panelSize;
    // Pixels.
    QSizeF sizeOutput;
    bool bPrintThumbnailAtCorner = false;

    // The pixel size of an image of that many pixels, or an empty size when it is not
    // finite, below one pixel a side or beyond what the image module holds.
    static QSize allocatableSize(const QSizeF &pixels);

    // The visible part of the source drawn into a transparent image of sizeOutput pixels,
    // the painter working in points of screenScale pixels. A null image when the output
    // size cannot be allocated.
    QImage croppedImage(const QImage &source, double screenScale) const;

private:
    QImage cornerThumbnail(const QImage &picture, const QRectF &covered) const;
};
