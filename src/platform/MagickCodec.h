#pragma once

#include "platform/PixelLayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The formats that only ImageMagick handles here: PSD and PICT to read, GIF to write.
// The file's bytes are handed over as a blob, so ImageMagick never interprets the path
// itself (frame suffixes, coder prefixes). A picture is pinged first: its size must be
// within the module's limits and within the resource limits of ImageMagick's security
// policy, which on Debian stops short of the module's (16000 pixels a side, and a pixel
// cache of 1 GiB, about 134 megapixels); what the policy refuses is reported with the
// policy's limit as the reason.
class MagickCodec
{
public:
    // coder is the ImageMagick format the file must be in ("PSD", "PICT"). A null image,
    // with the reason in error, on failure.
    static QImage read(const QString &path, const QByteArray &coder, int maxPixelSize, QString *error);
    // The first picture's layout from its header, without decoding the pixels; invalid
    // on failure.
    static PixelLayout layout(const QString &path, const QByteArray &coder);
    // Encodes the image as coder ("GIF"); quality in 0..1, or below 0 for the coder's
    // default. An empty result means failure, with the reason in error; a picture beyond
    // the policy's limits is refused that way too.
    static QByteArray encode(const QImage &image, const QByteArray &coder, double quality,
                             QString *error);
};
