#include "support/ImageFixtures.h"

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
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        addExif(image->exifData(), orientation);
        image->iptcData()["Iptc.Application2.Keywords"] = "tower";
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

namespace {

// Little-endian TIFF pieces of one IFD, written in ascending tag order.
class TiffWriter
{
public:
    void entry(quint16 tag, quint16 type, quint32 count, QByteArray value)
    {
        entries.append({tag, type, count, value});
    }
    void shortValue(quint16 tag, quint16 value) { entry(tag, 3, 1, le16(value)); }
    void longValue(quint16 tag, quint32 value) { entry(tag, 4, 1, le32(value)); }
    void ascii(quint16 tag, const QByteArray &text) { entry(tag, 2, quint32(text.size() + 1), text + '\0'); }

    QByteArray file(const QByteArray &pixels, quint16 stripOffsetTag)
    {
        const quint32 ifdOffset = 8;
        const quint32 ifdSize = 2 + 12 * quint32(entries.size()) + 4;
        quint32 dataOffset = ifdOffset + ifdSize;
        QByteArray ifd = le16(quint16(entries.size()));
        QByteArray extra;
        const quint32 pixelOffset = dataOffset + quint32(extraSize());
        for (Entry &e : entries) {
            if (e.tag == stripOffsetTag)
                e.value = le32(pixelOffset);
            ifd += le16(e.tag) + le16(e.type) + le32(e.count);
            if (e.value.size() <= 4) {
                ifd += e.value.leftJustified(4, '\0');
            } else {
                ifd += le32(dataOffset + quint32(extra.size()));
                extra += e.value;
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        ifd += le32(0);
        return QByteArray("II*\0", 4) + le32(ifdOffset) + ifd + extra + pixels;
    }

    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }

private:
    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value;
    };
    qsizetype extraSize() const
    {
        qsizetype size = 0;
        for (const Entry &e : entries) {
            if (e.value.size() > 4)
                size += e.value.size() + e.value.size() % 2;
        }
        return size;
    }
    QList<Entry> entries;
};

QByteArray rationals(const QList<qint32> &values)
{
    QByteArray bytes;
    for (qint32 v : values)
        bytes += TiffWriter::le32(quint32(v)) + TiffWriter::le32(1);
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
                pixels += TiffWriter::le16(quint16(channel * 257));
        }
    }
    return pixels;
}

} // namespace

bool ImageFixtures::writeMinimalDng(const QString &path, const QSize &size, int orientation)
{
    const QByteArray pixels = linearPixels(size);
    TiffWriter tiff;
    tiff.longValue(254, 0);
    tiff.longValue(256, quint32(size.width()));
    tiff.longValue(257, quint32(size.height()));
    tiff.entry(258, 3, 3, TiffWriter::le16(16) + TiffWriter::le16(16) + TiffWriter::le16(16));
    tiff.shortValue(259, 1);
    tiff.shortValue(262, 34892);
    tiff.ascii(271, "Orvalen");
    tiff.ascii(272, "Linear Test");
    tiff.longValue(273, 0);
    tiff.shortValue(274, quint16(orientation));
    tiff.shortValue(277, 3);
    tiff.longValue(278, quint32(size.height()));
    tiff.longValue(279, quint32(pixels.size()));
    tiff.shortValue(284, 1);
    tiff.entry(50706, 1, 4, QByteArray("\x01\x04\x00\x00", 4));
    tiff.ascii(50708, "Orvalen Linear Test");
    tiff.longValue(50717, 65535);
    tiff.entry(50721, 10, 9, rationals({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    tiff.entry(50728, 5, 3, rationals({1, 1, 1}));
    tiff.shortValue(50778, 21);
    return writeBytes(path, tiff.file(pixels, 273));
}

bool ImageFixtures::writeEps(const QString &path, const QSize &size)
{
    const QByteArray w = QByteArray::number(size.width());
    const QByteArray h = QByteArray::number(size.height());
    return writeBytes(path, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + w + ' ' + h
                                + "\n1 0 0 setrgbcolor 0 0 " + w + ' ' + h
                                + " rectfill\nshowpage\n%%EOF\n");
}
