#pragma once

#include <QImage>
#include <QString>

// Small image files made by the tests themselves, so no sample file is needed.
class ImageFixtures
{
public:
    // A deterministic colour gradient, so that scaled or rotated results differ visibly.
    static QImage pattern(const QSize &size, QImage::Format format = QImage::Format_ARGB32);
    // A JPEG with camera, capture date, GPS position, copyright, the given orientation
    // and an embedded EXIF thumbnail.
    static bool writeJpegWithExif(const QString &path, const QSize &size, int orientation);
    // A linear (demosaiced) DNG of 16-bit RGB samples.
    static bool writeMinimalDng(const QString &path, const QSize &size, int orientation);
    // A DNG whose main directory is a solid blue RGB preview and whose sub-directory
    // holds the linear RAW pattern.
    static bool writeDngWithPreview(const QString &path, const QSize &size, const QSize &previewSize);
    static bool writeEps(const QString &path, const QSize &size);
    static bool writeBytes(const QString &path, const QByteArray &bytes);

    static constexpr double latitude = 48.858333333333334;
    static constexpr double longitude = 2.2944444444444443;
};
