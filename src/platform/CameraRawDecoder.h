#pragma once

#include "platform/PixelLayout.h"

#include <QImage>
#include <QString>

// Camera RAW files through LibRaw (the thread-safe libraw_r build). The size limits
// hold for what LibRaw would make, not only for the sensor: a pixel aspect other than 1
// stretches the developed picture, and the embedded preview carries a size of its own.
class CameraRawDecoder
{
public:
    // With maxPixelSize > 0 the embedded preview stands in for the developed image when
    // it is at least that large (or as large as the sensor image); the RAW's
    // orientation is applied to either. A null image, with the reason in error, on failure.
    static QImage read(const QString &path, int maxPixelSize, QString *error);
    // The sensor image's stored size, read from the file's headers; invalid on failure.
    static PixelLayout layout(const QString &path);
};
