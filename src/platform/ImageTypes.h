#pragma once

#include <QString>

// Which decoder reads a format and which type identifier names an output format, by
// the format's extension, compared without regard to case. (ImageContent decides which
// format a file is read as.)
class ImageTypes
{
public:
    enum class Decoder {
        None,
        QtReader,
        Icns,
        CameraRaw,
        Magick,
        Jpeg2000,
        Ghostscript,
    };

    static Decoder decoderForExtension(const QString &extension);
    // The QImageReader format name ("jpeg", "tiff", ...) of an extension read by Qt,
    // or an empty name.
    static QByteArray qtFormatForExtension(const QString &extension);
    // The ImageMagick coder ("PSD", "PICT") of an extension read by Magick++, or an
    // empty name.
    static QByteArray magickFormatForExtension(const QString &extension);
    // "public.png", "public.jpeg", ... for an output extension, or an empty text.
    static QString typeIdentifierForExtension(const QString &extension);
};
