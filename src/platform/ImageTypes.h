#pragma once

#include <QString>

// Which decoder reads a file and which type identifier names an output format. Both
// are chosen by the file's extension, compared without regard to case.
class ImageTypes
{
public:
    enum class Decoder {
        None,
        QtReader,
        CameraRaw,
        Magick,
        Ghostscript,
    };

    static Decoder decoderForExtension(const QString &extension);
    // The QImageReader format name ("jpeg", "tiff", ...) of an extension read by Qt,
    // or an empty name.
    static QByteArray qtFormatForExtension(const QString &extension);
    // The ImageMagick coder ("PSD", "PICT", "JP2", "J2K") of an extension read by
    // Magick++, or an empty name.
    static QByteArray magickFormatForExtension(const QString &extension);
    // "public.png", "public.jpeg", ... for an output extension, or an empty text.
    static QString typeIdentifierForExtension(const QString &extension);
};
