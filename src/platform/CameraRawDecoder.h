#pragma once

#include <QImage>
#include <QString>

// Camera RAW files through LibRaw (the thread-safe libraw_r build).
class CameraRawDecoder
{
public:
    // With maxPixelSize > 0 the embedded preview stands in for the developed image when
    // it is at least that large (or as large as the sensor image); the RAW's
    // orientation is applied to either.
    static QImage read(const QString &path, int maxPixelSize = 0);
    // The sensor image's stored size, read from the file's headers; empty on failure.
    static QSize pixelSize(const QString &path);
};
