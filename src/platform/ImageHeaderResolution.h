#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// The resolution that a format keeps in its own header (JFIF density, PNG pHYs, BMP
// pixels per metre), in dots per inch. Exiv2 reads EXIF resolutions only.
class ImageHeaderResolution
{
public:
    // An empty size when the file keeps no resolution of its own.
    static QSizeF read(const QString &path);
    static QSizeF fromHeader(const QByteArray &header);
    // Dots per metre as dots per inch: the whole dpi value a file's whole number of
    // dots per metre stands for (11811 is 300 dpi), otherwise to a hundredth.
    static double dotsPerInch(double dotsPerMetre);
};
