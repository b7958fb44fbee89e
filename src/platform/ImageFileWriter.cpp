/*
 * Encodes an image in memory and hands the finished bytes to AtomicFile, so the destination is not
 * touched until encoding has succeeded. encode maps the type identifier to an encoder, sets the
 * resolution on its own QImage, encodes the pixels and, for formats marked as holding metadata,
 * has ImageMetadata embed the dictionary in the result. Empty bytes mean failure at each of these
 * steps. encode needs a valid error pointer, so write passes a string of its own, then logs the
 * reason and copies it out if the caller gave a pointer.
 */
#include "platform/ImageFileWriter.h"

#include "platform/AtomicFile.h"
#include "platform/ImageMetadata.h"
#include "platform/Jpeg2000Codec.h"
#include "platform/Log.h"
#include "platform/MagickCodec.h"

#include <QBuffer>
#include <QImageWriter>

const QString ImageFileWriter::qualityKey = QStringLiteral("kCGImageDestinationLossyCompressionQuality");

namespace {

constexpr double centimetresPerInch = 2.54;

enum class Encoder { None, Qt, Magick, Jpeg2000 };

struct OutputFormat
{
    Encoder encoder;
    QByteArray name;
    // When false, encode returns the encoder's bytes as they are, without embedding the
    // dictionary.
    bool holdsMetadata;
};

// Identifiers are compared exactly, letter case included; an unknown one gives Encoder::None,
// which encode reports as an error.
OutputFormat outputFormat(const QString &typeIdentifier)
{
    if (typeIdentifier == QLatin1String("public.png"))
        return {Encoder::Qt, "png", true};
    if (typeIdentifier == QLatin1String("public.jpeg"))
        return {Encoder::Qt, "jpeg", true};
    if (typeIdentifier == QLatin1String("public.tiff"))
        return {Encoder::Qt, "tiff", true};
    if (typeIdentifier == QLatin1String("com.microsoft.bmp"))
        return {Encoder::Qt, "bmp", false};
    if (typeIdentifier == QLatin1String("com.compuserve.gif"))
        return {Encoder::Magick, "GIF", false};
    if (typeIdentifier == QLatin1String("public.jpeg-2000"))
        return {Encoder::Jpeg2000, "JP2", true};
    return {Encoder::None, {}, false};
}

double quality(const QVariantMap &properties)
{
    bool ok = false;
    const double value = properties.value(ImageFileWriter::qualityKey).toDouble(&ok);
    // -1 stands for no quality given, which must stay distinct from 0, the lowest quality. Values
    // out of range are pulled in, so 1.4 counts as 1.
    return ok ? qBound(0.0, value, 1.0) : -1.0;
}

// The pixels as given, carrying the dictionary's resolution in the format's own field.
QImage withResolution(const QImage &image, const QVariantMap &properties)
{
    // The setters act on this second QImage, so the caller's keeps its ratio and resolution; the
    // pixels stay shared until a setter changes something.
    QImage prepared = image;
    prepared.setDevicePixelRatio(1.0);
    ImageFileWriter::setResolution(&prepared, properties);
    return prepared;
}

QByteArray encodeWithQt(const QImage &image, const QByteArray &format, double quality, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The quality is used for JPEG here; the other formats are written with the writer's defaults.
    // A negative quality leaves the default for JPEG too, while 0.85 becomes 85 on Qt's scale.
    if (format == "jpeg") {
        writer.setProgressiveScanWrite(false);
        if (quality >= 0)
            writer.setQuality(qRound(quality * 100));
    }
    if (!writer.write(image)) {
        *error = writer.errorString();
        return {};
    }
    return bytes;
}

QByteArray encodePixels(const QImage &image, const OutputFormat &format, const QVariantMap &properties,
                        QString *error)
{
    switch (format.encoder) {
    case Encoder::Qt:
        return encodeWithQt(image, format.name, quality(properties), error);
    case Encoder::Magick:
        return MagickCodec::encode(image, format.name, quality(properties), error);
    case Encoder::Jpeg2000:
        return Jpeg2000Codec::encode(image, quality(properties), ImageMetadata::resolution(properties), error);
    case Encoder::None:
        break;
    }
    return {};
}

} // namespace

void ImageFileWriter::setResolution(QImage *image, const QVariantMap &properties)
{
    const QSizeF dpi = ImageMetadata::resolution(properties);
    if (!dpi.isEmpty()) {
        // Qt keeps whole dots per metre: 300 dpi is 11811.02 and is stored as 11811, which
        // ImageHeaderResolution::dotsPerInch turns back into 300.
        image->setDotsPerMeterX(qRound(dpi.width() * 100.0 / centimetresPerInch));
        image->setDotsPerMeterY(qRound(dpi.height() * 100.0 / centimetresPerInch));
    }
}

QByteArray ImageFileWriter::encode(const QImage &image, const QString &typeIdentifier,
                                   const QVariantMap &properties, QString *error)
{
    const OutputFormat format = outputFormat(typeIdentifier);
    if (format.encoder == Encoder::None) {
        *error = QStringLiteral("Cannot write images of type %1").arg(typeIdentifier);
        return {};
    }
    if (image.isNull()) {
        *error = QStringLiteral("No image to write");
        return {};
    }
    QByteArray bytes = encodePixels(withResolution(image, properties), format, properties, error);
    if (bytes.isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("The image could not be encoded");
        return {};
    }
    // The image's size goes along so that existing dimension tags can be set to the pixels
    // written, not those of the source.
    if (format.holdsMetadata && !ImageMetadata::embedProperties(&bytes, image.size(), properties, error))
        return {};
    return bytes;
}

bool ImageFileWriter::write(const QString &path, const QImage &image, const QString &typeIdentifier,
                            const QVariantMap &properties, QString *error)
{
    QString reason;
    const QByteArray bytes = encode(image, typeIdentifier, properties, &reason);
    // The emptiness test comes first, so a failed encoding does not reach AtomicFile and a file
    // already at the path stays.
    const bool written = !bytes.isEmpty() && AtomicFile::write(path, bytes, &reason);
    if (!written) {
        qCWarning(lcOrvalen) << "Cannot write image" << path << reason;
        if (error)
            *error = reason;
    }
    return written;
}
