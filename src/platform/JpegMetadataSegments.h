#pragma once

#include "platform/JpegEncoding.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QVariantMap>

// The EXIF and IPTC marker segments that carry an image properties dictionary in a
// JPEG. They are made by the same metadata writer that embeds the dictionary into
// encoded files (ImageMetadata::embedProperties), working on a picture of a few bytes,
// so a streamed JPEG gets the same metadata as one written whole, and the large
// encoded data never has to be copied to add it.
class JpegMetadataSegments
{
public:
    // pixelSize is the size of the picture the segments are for.
    static bool build(const QVariantMap &properties, const QSize &pixelSize,
                      QList<JpegEncoding::Segment> *segments, QString *error);
};
