#pragma once

#include "platform/RgbaColor.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

// Image helpers that return new images and leave their input untouched. Every result
// has one pixel per point (device pixel ratio 1), so it can be drawn, composited and
// written on any thread whatever the screens' scale.
class ImageMethods
{
public:
    // A new image of the integer parts of the size, every pixel the colour.
    static QImage newImageWithColorSize(const RgbaColor &color, const QSizeF &targetSize);
    // Every pixel keeps its alpha and takes the colour; without a colour an unchanged copy.
    static QImage imageTintedWithColor(const QImage &image, const std::optional<RgbaColor> &color);
    // The image drawn scaled over the whole of a new image of that size.
    static QImage imageWithNewSize(const QImage &image, const QSizeF &size);
    static QImage imageByScalingToSize(const QImage &image, const QSizeF &size);
    // The image redrawn at its own pixel size with the opacity (0 to 1).
    static QImage imageWithAlpha(const QImage &image, double opacity);
    // A blurred copy at the image's pixel size; whatever the blur spreads beyond the
    // picture is cut off. A radius of 0 or less gives an unblurred copy.
    static QImage gaussianBlurOfRadiusWithImage(const QImage &image, double radius);
    // The picture turned clockwise by the angle about its centre, on a transparent
    // canvas of the rotated bounds.
    static QImage imageRotatedByDegrees(const QImage &image, double degrees);
    // Write the image as JPEG (best quality) or PNG; false when nothing was written.
    static bool saveAsJpegWithName(const QImage &image, const QString &path);
    static bool saveAsPNGWithName(const QImage &image, const QString &path);
};
