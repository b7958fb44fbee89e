#pragma once

#include <QImage>
#include <QString>

// Reads the first image of a file with the decoder its extension names. Every
// failure (missing, empty, truncated or corrupt file, content of another type, an
// image beyond the size limits) gives a null image and one log line.
class ImageFileReader
{
public:
    // Largest image accepted: a 100-megapixel photograph reads, anything that would
    // take gigabytes to hold does not.
    static constexpr qint64 maxPixelCount = 250'000'000;
    static constexpr int maxSide = 32767;

    // With maxPixelSize > 0 the result's longer side is at most that many pixels, and
    // the cheaper decoding paths (scaled JPEG decoding, embedded RAW previews) are used.
    static QImage read(const QString &path, int maxPixelSize = 0);
    static bool isWithinLimits(const QSize &size);
    // The image scaled down so that its longer side is at most maxPixelSize; unchanged
    // when it is already small enough or maxPixelSize is 0 or less.
    static QImage fitted(const QImage &image, int maxPixelSize);
    static QSize fittedSize(const QSize &size, int maxPixelSize);
};
