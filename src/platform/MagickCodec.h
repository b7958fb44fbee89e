#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The formats that only ImageMagick handles here: PSD, PICT and the JPEG 2000 family
// to read, GIF and JPEG 2000 to write. The file's bytes are handed over as a blob, so
// ImageMagick never interprets the path itself (frame suffixes, coder prefixes).
class MagickCodec
{
public:
    // coder is the ImageMagick format the file must be in ("PSD", "PICT", "JP2", "J2K").
    static QImage read(const QString &path, const QByteArray &coder, int maxPixelSize = 0);
    // The image's size from its header, without decoding the pixels; empty on failure.
    static QSize pixelSize(const QString &path, const QByteArray &coder);
    // Encodes the image as coder ("GIF", "JP2"); quality in 0..1, or below 0 for the
    // coder's default. An empty result means failure, with the reason in error.
    static QByteArray encode(const QImage &image, const QByteArray &coder, double quality,
                             QString *error);
};
