#pragma once

#include <QImage>
#include <QString>

// The EXIF orientations (1 upright, 2 mirrored left to right, 3 turned half a turn,
// 4 mirrored top to bottom, 5 mirrored along the main diagonal, 6 turned a quarter
// clockwise, 7 mirrored along the other diagonal, 8 turned a quarter anticlockwise)
// and the pictures they give.
class ImageOrientation
{
public:
    // The picture as it is meant to be seen; unchanged for 1 and for any value outside 1..8.
    static QImage applied(const QImage &image, int orientation);
    // Whether the orientation exchanges width and height (5 to 8).
    static bool swapsSides(int orientation);
    // LibRaw's flip code (bit 0 mirrors left to right, bit 1 top to bottom, bit 2
    // exchanges the axes first) as an EXIF orientation.
    static int ofLibRawFlip(int flip);
    // The orientation an image file's EXIF data names, or 1 when it names none.
    static int ofFile(const QString &path);
};
