#pragma once

#include "records/ExposureSetting.h"

#include <QImage>
#include <QtGlobal>

// The exposure mask: an image's luminance ("Positive") or its inverse ("Negative"),
// scaled by the exposure value, becomes the image's alpha; the colours stay.
class WqEffectExposure
{
public:
    // A new image of the same size; the given one is left unchanged. The result holds
    // straight (not premultiplied) red, green, blue and alpha bytes.
    static QImage exposureImage(const QImage &image, const ExposureSetting &exposureSetting);
    // Writes every pixel's alpha in packed rows; pixels without an alpha byte (fewer
    // than four bytes) are left as they are.
    static void exposureBytes(quint8 *bytes, int width, int height, int bytesPerPixel,
                              const ExposureSetting &exposureSetting);
};
