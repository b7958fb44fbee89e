#include "platform/ImageMetadata.h"

#include "platform/CameraRawDecoder.h"
#include "platform/ExifPropertyGroups.h"
#include "platform/Exiv2Setup.h"
#include "platform/ImageHeaderResolution.h"
#include "platform/ImageTypes.h"
#include "platform/Log.h"
#include "platform/MagickCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>

#include <exiv2/exiv2.hpp>

namespace {

constexpr double defaultDpi = 72.0;
constexpr int resolutionUnitCentimetre = 3;

void addPixelFormat(QImage::Format format, QVariantMap *properties)
{
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    const bool mono = format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    const bool gray = mono || pixel.colorModel() == QPixelFormat::Grayscale;
    int depth = 8;
    if (mono)
        depth = 1;
    else if (pixel.colorModel() == QPixelFormat::Grayscale)
        depth = pixel.bitsPerPixel();
    else if (pixel.colorModel() == QPixelFormat::RGB)
        depth = pixel.redSize();
    properties->insert(QStringLiteral("ColorModel"), gray ? QStringLiteral("Gray") : QStringLiteral("RGB"));
    properties->insert(QStringLiteral("Depth"), qint64(depth));
    properties->insert(QStringLiteral("HasAlpha"), QImage(1, 1, format).hasAlphaChannel());
}

QSize readPixelLayout(const QString &path, QVariantMap *properties)
{
    const QString extension = QFileInfo(path).suffix();
    switch (ImageTypes::decoderForExtension(extension)) {
    case ImageTypes::Decoder::QtReader: {
        QImageReader reader(path, ImageTypes::qtFormatForExtension(extension));
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead())
            return {};
        const QSize size = reader.size();
        // Some handlers report an unset format for a damaged header.
        const QImage::Format format = reader.imageFormat();
        if (size.isValid() && format > QImage::Format_Invalid && format < QImage::NImageFormats)
            addPixelFormat(format, properties);
        return size;
    }
    case ImageTypes::Decoder::CameraRaw:
        return CameraRawDecoder::pixelSize(path);
    case ImageTypes::Decoder::Magick:
        return MagickCodec::pixelSize(path, ImageTypes::magickFormatForExtension(extension));
    case ImageTypes::Decoder::Ghostscript:
    case ImageTypes::Decoder::None:
        break;
    }
    return {};
}

QSize readExiv2(const QString &path, QVariantMap *properties)
{
    Exiv2Setup::ensure();
    try {
        const auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        properties->insert(ExifPropertyGroups::fromExiv2(image->exifData(), image->iptcData()));
        return QSize(image->pixelWidth(), image->pixelHeight());
    } catch (const std::exception &error) {
        qCDebug(lcOrvalen) << "No metadata read from" << path << error.what();
        return {};
    }
}

QSizeF exifResolution(const QVariantMap &tiff)
{
    const double x = tiff.value(QStringLiteral("XResolution")).toDouble();
    const double y = tiff.value(QStringLiteral("YResolution")).toDouble();
    if (x <= 0 || y <= 0)
        return {};
    const double scale = tiff.value(QStringLiteral("ResolutionUnit")).toInt() == resolutionUnitCentimetre
        ? 2.54
        : 1.0;
    return {x * scale, y * scale};
}

void addTopLevel(const QString &path, const QSize &pixelSize, QVariantMap *properties)
{
    properties->insert(QStringLiteral("PixelWidth"), qint64(pixelSize.width()));
    properties->insert(QStringLiteral("PixelHeight"), qint64(pixelSize.height()));
    const QVariantMap tiff = properties->value(ExifPropertyGroups::tiffGroup).toMap();
    QSizeF dpi = exifResolution(tiff);
    if (dpi.isEmpty())
        dpi = ImageHeaderResolution::read(path);
    if (dpi.isEmpty())
        dpi = QSizeF(defaultDpi, defaultDpi);
    properties->insert(QStringLiteral("DPIWidth"), dpi.width());
    properties->insert(QStringLiteral("DPIHeight"), dpi.height());
    const qint64 orientation = tiff.value(QStringLiteral("Orientation")).toLongLong();
    if (orientation >= 1 && orientation <= 8)
        properties->insert(QStringLiteral("Orientation"), orientation);
}

void setOrientation(const QVariantMap &properties, Exiv2::ExifData *exif)
{
    bool ok = false;
    const int orientation = properties.value(QStringLiteral("Orientation")).toInt(&ok);
    if (ok && orientation >= 1 && orientation <= 8)
        (*exif)["Exif.Image.Orientation"] = uint16_t(orientation);
}

Exiv2::URational dpiRational(double dpi)
{
    if (dpi == std::floor(dpi) && dpi < 4e9)
        return {uint32_t(dpi), 1};
    return {uint32_t(qRound64(dpi * 100)), 100};
}

void setResolution(const QVariantMap &properties, Exiv2::ExifData *exif)
{
    const QSizeF dpi = ImageMetadata::resolution(properties);
    if (dpi.isEmpty())
        return;
    (*exif)["Exif.Image.XResolution"] = dpiRational(dpi.width());
    (*exif)["Exif.Image.YResolution"] = dpiRational(dpi.height());
    (*exif)["Exif.Image.ResolutionUnit"] = uint16_t(2);
}

// A source's dimension tags describe the source; a turned or resized result has others.
void setPixelDimensions(const QSize &pixelSize, Exiv2::ExifData *exif)
{
    const char *const keys[] = {"Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"};
    const uint32_t values[] = {uint32_t(pixelSize.width()), uint32_t(pixelSize.height())};
    for (int i = 0; i < 2; ++i) {
        if (exif->findKey(Exiv2::ExifKey(keys[i])) != exif->end())
            (*exif)[keys[i]] = values[i];
    }
}

QByteArray contents(Exiv2::BasicIo &io)
{
    if (io.open() != 0)
        return {};
    const Exiv2::DataBuf buffer = io.read(long(io.size()));
    io.close();
    return QByteArray(reinterpret_cast<const char *>(buffer.pData_), qsizetype(buffer.size_));
}

} // namespace

QVariantMap ImageMetadata::readProperties(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() == 0)
        return {};
    QVariantMap properties;
    QSize pixelSize = readPixelLayout(info.absoluteFilePath(), &properties);
    const QSize exiv2Size = readExiv2(info.absoluteFilePath(), &properties);
    if (pixelSize.isEmpty())
        pixelSize = exiv2Size;
    if (pixelSize.isEmpty())
        return {};
    addTopLevel(info.absoluteFilePath(), pixelSize, &properties);
    return properties;
}

QSizeF ImageMetadata::resolution(const QVariantMap &properties)
{
    const double x = properties.value(QStringLiteral("DPIWidth")).toDouble();
    const double y = properties.value(QStringLiteral("DPIHeight")).toDouble();
    if (x > 0 && y > 0)
        return {x, y};
    return exifResolution(properties.value(ExifPropertyGroups::tiffGroup).toMap());
}

bool ImageMetadata::embedProperties(QByteArray *encoded, const QSize &pixelSize,
                                    const QVariantMap &properties, QString *error)
{
    Exiv2Setup::ensure();
    try {
        const auto image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(encoded->constData()), long(encoded->size()));
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        ExifPropertyGroups::toExiv2(properties, &exif, &image->iptcData());
        setOrientation(properties, &exif);
        setResolution(properties, &exif);
        setPixelDimensions(pixelSize, &exif);
        Exiv2::ExifThumb(exif).erase();
        image->writeMetadata();
        const QByteArray written = contents(image->io());
        if (written.isEmpty()) {
            *error = QStringLiteral("The metadata could not be written");
            return false;
        }
        *encoded = written;
        return true;
    } catch (const std::exception &failure) {
        *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
