#pragma once

#include <QImage>
#include <QString>

// Reads the first image of a file. The extension names the format, and where the
// content is plainly another format, the content's decoder reads it (ImageContent).
// The size limits hold for every decoder's result: headers are checked before pixels
// are decoded, and whatever a decoder gives is checked again. Every failure (missing,
// empty, truncated or corrupt file, no decoder, an image beyond the size limits, a
// picture a library's policy refuses) gives a null image, the reason in error and one
// log line.
class ImageFileReader
{
public:
    // Largest image accepted: a 100-megapixel photograph reads, anything that would
    // take gigabytes to hold does not.
    static constexpr qint64 maxPixelCount = 250'000'000;
    static constexpr int maxSide = 32767;

    // With maxPixelSize > 0 the result's longer side is at most that many pixels, and
    // the cheaper decoding paths (scaled JPEG decoding, embedded RAW previews, reduced
    // JPEG 2000 levels) are used.
    static QImage read(const QString &path, int maxPixelSize = 0, QString *error = nullptr);
    static bool isWithinLimits(const QSize &size);
    // The image scaled down so that its longer side is at most maxPixelSize; unchanged
    // when it is already small enough or maxPixelSize is 0 or less.
    static QImage fitted(const QImage &image, int maxPixelSize);
    static QSize fittedSize(const QSize &size, int maxPixelSize);
};
