#include "support/ImageFixtures.h"

#include "platform/Exiv2Setup.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

QImage ImageFixtures::pattern(const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(255 * x / qMax(1, size.width() - 1),
                                       255 * y / qMax(1, size.height() - 1), 128, 255));
    }
    return image.convertToFormat(format);
}

bool ImageFixtures::writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

namespace {

QByteArray thumbnailJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ImageFixtures::pattern(QSize(16, 8), QImage::Format_RGB32).save(&buffer, "JPEG");
    return bytes;
}

void addExif(Exiv2::ExifData &exif, int orientation)
{
    exif["Exif.Image.Make"] = "Orvalen Camera";
    exif["Exif.Image.Model"] = "OC-1";
    exif["Exif.Image.Copyright"] = "Source Copyright";
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    exif["Exif.Image.DateTime"] = "2024:03:03 09:05:07";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:03:03 09:05:07";
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(40);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(20);
    exif["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 30/1";
    exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    exif["Exif.GPSInfo.GPSLongitude"] = "2/1 17/1 40/1";
    const QByteArray thumb = thumbnailJpeg();
    Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(thumb.constData()),
                                            long(thumb.size()));
}

} // namespace

bool ImageFixtures::writeJpegWithExif(const QString &path, const QSize &size, int orientation)
{
    if (!pattern(size, QImage::Format_RGB32).save(path, "JPEG", 90))
        return false;
    Exiv2Setup::ensure();
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        addExif(image->exifData(), orientation);
        image->iptcData()["Iptc.Application2.Keywords"] = "tower";
        image->iptcData()["Iptc.Application2.Copyright"] = "IPTC Copyright";
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

namespace {

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

constexpr quint16 stripOffsetsTag = 273;
constexpr quint16 subIfdsTag = 330;

// One little-endian TIFF directory with its pixels, entries added in ascending tag order.
class TiffDirectory
{
public:
    void entry(quint16 tag, quint16 type, quint32 count, QByteArray value)
    {
        entries.append({tag, type, count, value});
    }
    void shortValue(quint16 tag, quint16 value) { entry(tag, 3, 1, le16(value)); }
    void longValue(quint16 tag, quint32 value) { entry(tag, 4, 1, le32(value)); }
    void ascii(quint16 tag, const QByteArray &text) { entry(tag, 2, quint32(text.size() + 1), text + '\0'); }

    QByteArray pixels;

    quint32 size() const
    {
        quint32 total = 2 + 12 * quint32(entries.size()) + 4;
        for (const Entry &e : entries) {
            if (e.value.size() > 4)
                total += quint32(e.value.size() + e.value.size() % 2);
        }
        return total;
    }

    // The directory placed at offset, its strip at pixelOffset, its sub-directory (if
    // it names one) at subOffset.
    QByteArray bytes(quint32 offset, quint32 pixelOffset, quint32 subOffset) const
    {
        QByteArray ifd = le16(quint16(entries.size()));
        QByteArray extra;
        const quint32 extraOffset = offset + 2 + 12 * quint32(entries.size()) + 4;
        for (const Entry &e : entries) {
            QByteArray value = e.value;
            if (e.tag == stripOffsetsTag)
                value = le32(pixelOffset);
            else if (e.tag == subIfdsTag)
                value = le32(subOffset);
            ifd += le16(e.tag) + le16(e.type) + le32(e.count);
            if (value.size() <= 4) {
                ifd += value.leftJustified(4, '\0');
            } else {
                ifd += le32(extraOffset + quint32(extra.size()));
                extra += value;
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        return ifd + le32(0) + extra;
    }

private:
    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value;
    };
    QList<Entry> entries;
};

// A TIFF file of a main directory and, optionally, one sub-directory it points to.
QByteArray tiffFile(const TiffDirectory &main, const TiffDirectory *sub)
{
    const quint32 mainOffset = 8;
    const quint32 subOffset = mainOffset + main.size();
    const quint32 mainPixels = subOffset + (sub ? sub->size() : 0);
    const quint32 subPixels = mainPixels + quint32(main.pixels.size());
    QByteArray file = QByteArray("II*\0", 4) + le32(mainOffset) + main.bytes(mainOffset, mainPixels, subOffset);
    if (sub)
        file += sub->bytes(subOffset, subPixels, 0);
    file += main.pixels;
    if (sub)
        file += sub->pixels;
    return file;
}

QByteArray rationals(const QList<qint32> &values)
{
    QByteArray bytes;
    for (qint32 v : values)
        bytes += le32(quint32(v)) + le32(1);
    return bytes;
}

QByteArray linearPixels(const QSize &size)
{
    const QImage image = ImageFixtures::pattern(size, QImage::Format_RGB32);
    QByteArray pixels;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            for (int channel : {qRed(rgb), qGreen(rgb), qBlue(rgb)})
                pixels += le16(quint16(channel * 257));
        }
    }
    return pixels;
}

} // namespace

namespace {

void describeCamera(TiffDirectory *ifd)
{
    ifd->ascii(271, "Orvalen");
    ifd->ascii(272, "Linear Test");
}

void addDngTags(TiffDirectory *ifd)
{
    ifd->entry(50706, 1, 4, QByteArray("\x01\x04\x00\x00", 4));
    ifd->ascii(50708, "Orvalen Linear Test");
}

void addRawTags(TiffDirectory *ifd)
{
    ifd->longValue(50717, 65535);
    ifd->entry(50721, 10, 9, rationals({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    ifd->entry(50728, 5, 3, rationals({1, 1, 1}));
    ifd->shortValue(50778, 21);
}

// The size and sample layout of a three-channel picture, up to the photometric tag.
TiffDirectory rgbDirectory(const QByteArray &pixels, const QSize &size, quint32 subfileType,
                           quint16 bits, quint16 photometric)
{
    TiffDirectory ifd;
    ifd.pixels = pixels;
    ifd.longValue(254, subfileType);
    ifd.longValue(256, quint32(size.width()));
    ifd.longValue(257, quint32(size.height()));
    ifd.entry(258, 3, 3, le16(bits) + le16(bits) + le16(bits));
    ifd.shortValue(259, 1);
    ifd.shortValue(262, photometric);
    return ifd;
}

TiffDirectory linearRaw(const QSize &size)
{
    return rgbDirectory(linearPixels(size), size, 0, 16, 34892);
}

TiffDirectory bluePreview(const QSize &size)
{
    QByteArray pixels;
    for (int i = 0; i < size.width() * size.height(); ++i)
        pixels += QByteArray("\x00\x00\xFF", 3);
    return rgbDirectory(pixels, size, 1, 8, 2);
}

// One strip holding all rows; orientation 0 writes no orientation tag.
void addStrip(TiffDirectory *ifd, const QSize &size, int orientation = 0)
{
    ifd->longValue(273, 0);
    if (orientation > 0)
        ifd->shortValue(274, quint16(orientation));
    ifd->shortValue(277, 3);
    ifd->longValue(278, quint32(size.height()));
    ifd->longValue(279, quint32(ifd->pixels.size()));
    ifd->shortValue(284, 1);
}

} // namespace

bool ImageFixtures::writeMinimalDng(const QString &path, const QSize &size, int orientation)
{
    TiffDirectory raw = linearRaw(size);
    describeCamera(&raw);
    addStrip(&raw, size, orientation);
    addDngTags(&raw);
    addRawTags(&raw);
    return writeBytes(path, tiffFile(raw, nullptr));
}

bool ImageFixtures::writeDngWithPreview(const QString &path, const QSize &size, const QSize &previewSize)
{
    TiffDirectory preview = bluePreview(previewSize);
    describeCamera(&preview);
    addStrip(&preview, previewSize);
    preview.entry(330, 4, 1, le32(0));
    addDngTags(&preview);
    TiffDirectory raw = linearRaw(size);
    addStrip(&raw, size);
    addRawTags(&raw);
    return writeBytes(path, tiffFile(preview, &raw));
}

bool ImageFixtures::writeEps(const QString &path, const QSize &size)
{
    const QByteArray w = QByteArray::number(size.width());
    const QByteArray h = QByteArray::number(size.height());
    return writeBytes(path, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + w + ' ' + h
                                + "\n1 0 0 setrgbcolor 0 0 " + w + ' ' + h
                                + " rectfill\nshowpage\n%%EOF\n");
}
