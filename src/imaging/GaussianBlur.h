#pragma once

#include <QImage>

// A Gaussian blur approximated by three box blurs in each direction, on premultiplied
// pixels. Outside the picture counts as transparent, so edges fade the way a blur of
// an unbounded picture cut back to its rectangle does.
class GaussianBlur
{
public:
    // sigma in pixels; the result is ARGB32_Premultiplied at the image's pixel size.
    static QImage blurred(const QImage &image, double sigma);
};
