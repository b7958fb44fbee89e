#pragma once

#include <QSizeF>
#include <QString>

// The resolution that a format keeps in its own header (JFIF density, PNG pHYs, BMP
// pixels per metre, the JP2 resolution box, the PSD resolution resource), in dots per
// inch. Exiv2 reads EXIF resolutions only. A resolution without a unit (JFIF units 0,
// PNG unit 0) gives none.
class ImageHeaderResolution
{
public:
    // An empty size when the file keeps no resolution of its own.
    static QSizeF read(const QString &path);
    // Dots per metre as dots per inch: the whole dpi value a file's whole number of
    // dots per metre stands for (11811 is 300 dpi), otherwise to a hundredth.
    static double dotsPerInch(double dotsPerMetre);
};
