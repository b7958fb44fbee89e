/*
 * Reads an image file's properties into one dictionary and writes such a dictionary into encoded
 * image bytes. readProperties takes the pixel layout from the format's decoder, lets Exiv2 supply
 * the metadata groups, and has addTopLevel put layout, resolution and orientation beside them.
 * embedProperties works the other way: the groups go in first, then the top-level orientation and
 * resolution, then the real dimensions, so that later steps override earlier ones. When Exiv2
 * throws, reading goes on without metadata, while embedding returns false and leaves the bytes as
 * they were.
 */
#include "platform/ImageMetadata.h"

#include "platform/CameraRawDecoder.h"
#include "platform/ExifPropertyGroups.h"
#include "platform/Exiv2Setup.h"
#include "platform/GhostscriptRenderer.h"
#include "platform/IcnsReader.h"
#include "platform/ImageContent.h"
#include "platform/ImageHeaderResolution.h"
#include "platform/ImageTypes.h"
#include "platform/Jpeg2000Codec.h"
#include "platform/Log.h"
#include "platform/MagickCodec.h"
#include "platform/PixelLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <exiv2/exiv2.hpp>

namespace {

// Used when neither the EXIF data nor the format's own header gives a resolution.
constexpr double defaultDpi = 72.0;
constexpr int resolutionUnitNone = 1;
constexpr int resolutionUnitCentimetre = 3;

PixelLayout qtLayout(const QString &path, const QByteArray &format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return {};
    return PixelLayout::fromQtReader(reader, path, format);
}

// Chooses the decoder by the same rule as ImageFileReader, so that the layout describes the
// picture that would be read. A new decoder kind needs a case in both switches.
PixelLayout readPixelLayout(const QString &path)
{
    const QString format = ImageContent::readingFormat(path);
    switch (ImageTypes::decoderForExtension(format)) {
    case ImageTypes::Decoder::QtReader:
        return qtLayout(path, ImageTypes::qtFormatForExtension(format));
    case ImageTypes::Decoder::Icns:
        return IcnsReader::layout(path);
    case ImageTypes::Decoder::CameraRaw:
        return CameraRawDecoder::layout(path);
    case ImageTypes::Decoder::Magick:
        return MagickCodec::layout(path, ImageTypes::magickFormatForExtension(format));
    case ImageTypes::Decoder::Jpeg2000:
        return Jpeg2000Codec::layout(path);
    case ImageTypes::Decoder::Ghostscript:
        return GhostscriptRenderer::layout(path);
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
        // readProperties falls back on this size when the decoder gives no valid layout.
        return QSize(image->pixelWidth(), image->pixelHeight());
    } catch (const std::exception &error) {
        // Failing here does not fail the picture: the caller gets an invalid size and no groups,
        // and the decoder's layout can still carry the result.
        qCDebug(lcOrvalen) << "No metadata read from" << path << error.what();
        return {};
    }
}

// A resolution without a unit is an aspect ratio, not dots per inch; no unit given
// means inches.
QSizeF exifResolution(const QVariantMap &tiff)
{
    const double x = tiff.value(QStringLiteral("XResolution")).toDouble();
    const double y = tiff.value(QStringLiteral("YResolution")).toDouble();
    // A missing unit converts to 0, which matches neither constant and so is treated as inches.
    const int unit = tiff.value(QStringLiteral("ResolutionUnit")).toInt();
    if (x <= 0 || y <= 0 || unit == resolutionUnitNone)
        return {};
    const double scale = unit == resolutionUnitCentimetre ? 2.54 : 1.0;
    return {x * scale, y * scale};
}

void addTopLevel(const QString &path, const PixelLayout &layout, QVariantMap *properties)
{
    layout.addTo(properties);
    const QVariantMap tiff = properties->value(ExifPropertyGroups::tiffGroup).toMap();
    // The order sets the precedence: EXIF first, then the format's header, then the default. The
    // EXIF tags have to be read from the dictionary after readExiv2 has filled it.
    QSizeF dpi = exifResolution(tiff);
    if (dpi.isEmpty())
        dpi = ImageHeaderResolution::read(path);
    if (dpi.isEmpty())
        dpi = QSizeF(defaultDpi, defaultDpi);
    properties->insert(QStringLiteral("DPIWidth"), dpi.width());
    properties->insert(QStringLiteral("DPIHeight"), dpi.height());
    const qint64 orientation = tiff.value(QStringLiteral("Orientation")).toLongLong();
    // A missing tag converts to 0, so the key is left out both when there is no orientation and
    // when the value is outside EXIF's 1 to 8.
    if (orientation >= 1 && orientation <= 8)
        properties->insert(QStringLiteral("Orientation"), orientation);
}

void setOrientation(const QVariantMap &properties, Exiv2::ExifData *exif)
{
    bool ok = false;
    const int orientation = properties.value(QStringLiteral("Orientation")).toInt(&ok);
    // Runs after toExiv2, so a usable top-level value replaces any orientation the groups brought
    // along; otherwise that one is left alone. The cast makes Exiv2 store the tag as an unsigned
    // short, the type EXIF gives it.
    if (ok && orientation >= 1 && orientation <= 8)
        (*exif)["Exif.Image.Orientation"] = uint16_t(orientation);
}

Exiv2::URational dpiRational(double dpi)
{
    // A whole value becomes n/1, another is kept to a hundredth, so 299.72 becomes 29972/100. The
    // bound keeps the first cast within 32 bits.
    if (dpi == std::floor(dpi) && dpi < 4e9)
        return {uint32_t(dpi), 1};
    return {uint32_t(qRound64(dpi * 100)), 100};
}

void setResolution(const QVariantMap &properties, Exiv2::ExifData *exif)
{
    // The values arrive in dots per inch whatever unit the source used, so the unit tag must be
    // written along with them, as 2 for inches; a source's centimetre unit left in place would
    // misstate them.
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
        // The lookup comes first because operator[] would add a missing tag; data without these
        // tags gets none.
        if (exif->findKey(Exiv2::ExifKey(keys[i])) != exif->end())
            (*exif)[keys[i]] = values[i];
    }
}

QByteArray contents(Exiv2::BasicIo &io)
{
    // Opening sets the position to the start, so the read below covers the whole content.
    if (io.open() != 0)
        return {};
    const Exiv2::DataBuf buffer = io.read(long(io.size()));
    io.close();
    // The bytes are copied, as the buffer frees its memory when the function returns.
    return QByteArray(reinterpret_cast<const char *>(buffer.pData_), qsizetype(buffer.size_));
}

} // namespace

QVariantMap ImageMetadata::readProperties(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() == 0)
        return {};
    QVariantMap properties;
    PixelLayout layout = readPixelLayout(info.absoluteFilePath());
    const QSize exiv2Size = readExiv2(info.absoluteFilePath(), &properties);
    if (!layout.isValid())
        layout.size = exiv2Size;
    // Without a size from either source the result is empty, even if Exiv2 found metadata.
    if (!layout.isValid())
        return {};
    addTopLevel(info.absoluteFilePath(), layout, &properties);
    return properties;
}

QSizeF ImageMetadata::resolution(const QVariantMap &properties)
{
    const double x = properties.value(QStringLiteral("DPIWidth")).toDouble();
    const double y = properties.value(QStringLiteral("DPIHeight")).toDouble();
    // The two values count as a pair: if either is missing or not positive, both are dropped and
    // the TIFF group is asked instead.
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
        // What the encoder itself wrote is loaded first, so that the dictionary is added to it and
        // writeMetadata does not drop it.
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        ExifPropertyGroups::toExiv2(properties, &exif, &image->iptcData());
        setOrientation(properties, &exif);
        setResolution(properties, &exif);
        setPixelDimensions(pixelSize, &exif);
        // A thumbnail carried over from the source need not match the pixels just encoded.
        Exiv2::ExifThumb(exif).erase();
        image->writeMetadata();
        // The result goes into an array of its own, because the Exiv2 image was opened on the
        // bytes of encoded, which must stay in place while it is in use.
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
