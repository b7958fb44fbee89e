#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// The image properties dictionary of a file: top-level "PixelWidth", "PixelHeight",
// "DPIWidth" and "DPIHeight" for every type, "Orientation" when the file names one,
// "ColorModel", "HasAlpha" and "Depth" where the format tells, and the groups "{TIFF}",
// "{Exif}", "{GPS}" and "{IPTC}" keyed by the standards' tag names. Values are property-list types only, so a dictionary can always be stored.
// Exiv2 reads and writes the groups; a hostile file gives empty or partial
// properties, never a crash.
class ImageMetadata
{
public:
    // Empty when the file is missing or no image.
    static QVariantMap readProperties(const QString &path);
    // Writes "Orientation", the resolution and every group the format can hold into
    // encoded JPEG, PNG, TIFF or JPEG 2000 data, and drops any embedded EXIF thumbnail
    // (it would show the picture as it was before). EXIF pixel dimensions carried over
    // from a source are set to pixelSize. False, with the reason, on failure.
    static bool embedProperties(QByteArray *encoded, const QSize &pixelSize,
                                const QVariantMap &properties, QString *error);
    // The resolution the dictionary asks for, in dots per inch: "DPIWidth" and
    // "DPIHeight", else the "{TIFF}" resolution; empty when it names none.
    static QSizeF resolution(const QVariantMap &properties);
};
