#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantMap>

// Encodes an image with its properties dictionary and writes it in one step: the
// data goes to a temporary file in the destination folder that then replaces the
// destination, so a failed write leaves no torn file. The pixels are written exactly
// as given, whatever the image's device pixel ratio.
class ImageFileWriter
{
public:
    // The properties key of the compression quality, a real number from 0 to 1.
    static const QString qualityKey;

    // typeIdentifier is one of "public.png", "public.jpeg", "public.tiff",
    // "com.microsoft.bmp", "com.compuserve.gif" and "public.jpeg-2000".
    static bool write(const QString &path, const QImage &image, const QString &typeIdentifier,
                      const QVariantMap &properties, QString *error = nullptr);
    // Gives the image the resolution the dictionary asks for. An image given its
    // resolution before it is handed to encode or write is not copied there, which a
    // shared image with another resolution would be.
    static void setResolution(QImage *image, const QVariantMap &properties);
    // The encoded file contents, or empty data with the reason in error.
    static QByteArray encode(const QImage &image, const QString &typeIdentifier,
                             const QVariantMap &properties, QString *error);
};
