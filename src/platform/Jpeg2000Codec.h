#pragma once

#include "platform/PixelLayout.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

class QIODevice;

// JPEG 2000 through OpenJPEG: JP2 files (JPF and JPX as far as they keep to JP2) and
// bare code streams, told apart by their content. The header is read first and pictures
// beyond the module's size limits are refused before their samples are decoded; a
// smaller result is decoded at a reduced resolution level. ImageMagick is not involved,
// so its security policy, which stops at smaller pictures, does not apply.
class Jpeg2000Codec
{
public:
    // With maxPixelSize > 0 the longer side of the result is at most that. A null image,
    // with the reason in error, on failure.
    static QImage read(const QString &path, int maxPixelSize, QString *error);
    static QImage decode(const QByteArray &data, int maxPixelSize, QString *error);
    // From the header alone; invalid when the file is no JPEG 2000.
    static PixelLayout layout(const QString &path);
    static PixelLayout layout(const QByteArray &data);
    // A JP2 file: lossless for a quality of 1 or more (or below 0, the default), else
    // irreversible with a quality in 0..1 aiming at 20 to 50 dB of signal to noise.
    // A non-empty dpi is written into the file's resolution box. An empty result means
    // failure, with the reason in error.
    static QByteArray encode(const QImage &image, double quality, const QSizeF &dpi, QString *error);
};
