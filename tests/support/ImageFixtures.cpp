/*
 * Generates pictures and writes them as files in many formats, with chosen metadata, orientation
 * or resolution. Qt encodes the ordinary ones; other variants come from patching the encoded
 * bytes, adding metadata with Exiv2, writing through Magick++ or putting the container together
 * byte by byte. TIFF and DNG files pass through TiffDirectory, which collects entries, and
 * tiffFile, which works out the offsets and joins the parts. The write functions report success as
 * a bool, and those that build their bytes in memory finish in writeBytes.
 */
#include "support/ImageFixtures.h"

#include "platform/Exiv2Setup.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <Magick++.h>
#include <exiv2/exiv2.hpp>

// Red rises from left to right and green from top to bottom over a constant blue, so a flip or
// turn can be seen in the pixels. A width of 5 gives reds of 0, 63, 127, 191 and 255.
QImage ImageFixtures::pattern(const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // The qMax in the divisors keeps a picture one pixel wide or high from dividing by zero.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(255 * x / qMax(1, size.width() - 1),
                                       255 * y / qMax(1, size.height() - 1), 128, 255));
    }
    return image.convertToFormat(format);
}

QImage ImageFixtures::marked(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned. An odd size rounds the green corner down: 5 x 5 marks 2 x 2 pixels.
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), QColor(0, 255, 0));
    return image;
}

QByteArray ImageFixtures::encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool ImageFixtures::writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A file that cannot be opened and one that takes fewer bytes than given both count as
    // failure. An existing file is replaced.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ImageFixtures::readBytes(const QString &path)
{
    QFile file(path);
    // An empty result stands for an empty file as well as for one that cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// Fills in a fixed set of camera, date and position tags; only the orientation varies. The pixel
// dimensions are constants too and do not follow the size of the picture.
void addExif(Exiv2::ExifData &exif, int orientation)
{
    exif["Exif.Image.Make"] = "Orvalen Camera";
    exif["Exif.Image.Model"] = "OC-1";
    exif["Exif.Image.Copyright"] = "Source Copyright";
    // The cast picks the stored type: Exiv2 keeps a uint16_t as an unsigned short, the type this
    // tag has in Exif.
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    exif["Exif.Image.DateTime"] = "2024:03:03 09:05:07";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:03:03 09:05:07";
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(40);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(20);
    exif["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Degrees, minutes and seconds as fractions: 48 + 51/60 + 30/3600 is about 48.8583 degrees
    // north.
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 30/1";
    exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    exif["Exif.GPSInfo.GPSLongitude"] = "2/1 17/1 40/1";
    const QByteArray thumb = ImageFixtures::encoded(ImageFixtures::pattern(QSize(16, 8), QImage::Format_RGB32), "JPEG");
    Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(thumb.constData()),
                                            long(thumb.size()));
}

} // namespace

bool ImageFixtures::writeJpegWithExif(const QString &path, const QSize &size, int orientation)
{
    // The picture has to be on disk first, because Exiv2 opens the finished file and adds the
    // metadata to it.
    if (!pattern(size, QImage::Format_RGB32).save(path, "JPEG", 90))
        return false;
    Exiv2Setup::ensure();
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        // These calls change only the metadata held in memory; writeMetadata puts it in the file.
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
    // The value is the raw little-endian bytes, while count is the number of values and not of
    // bytes: three shorts are count 3 and six bytes. Nothing sorts the entries, so callers must
    // add them by rising tag.
    void entry(quint16 tag, quint16 type, quint32 count, QByteArray value)
    {
        entries.append({tag, type, count, value});
    }
    void shortValue(quint16 tag, quint16 value) { entry(tag, 3, 1, le16(value)); }
    void longValue(quint16 tag, quint32 value) { entry(tag, 4, 1, le32(value)); }
    // The count includes the closing zero byte, so "Orvalen" is stored with count 8.
    void ascii(quint16 tag, const QByteArray &text) { entry(tag, 2, quint32(text.size() + 1), text + '\0'); }

    QByteArray pixels;

    // Must give exactly the length that bytes() produces, since tiffFile places what follows by
    // it. The fixed part is a 2-byte entry count, 12 bytes an entry and a 4-byte link; a value
    // over 4 bytes adds its length rounded up to even. One entry with an 8-byte value makes 2 + 12
    // + 4 + 8 = 26.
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
        // Long values start right after the link to the next directory. Offsets in a TIFF count
        // from the start of the file, hence the directory's own offset in the sum.
        const quint32 extraOffset = offset + 2 + 12 * quint32(entries.size()) + 4;
        for (const Entry &e : entries) {
            QByteArray value = e.value;
            // Offsets are known only once the whole file is laid out, so these two tags are added
            // with a placeholder and get their real value here. Both are 4 bytes long, which
            // leaves size() unchanged.
            if (e.tag == stripOffsetsTag)
                value = le32(pixelOffset);
            else if (e.tag == subIfdsTag)
                value = le32(subOffset);
            ifd += le16(e.tag) + le16(e.type) + le32(e.count);
            // Up to 4 bytes sit in the entry itself, at its left end and filled with zeros; a
            // longer value goes to extra and the entry holds its offset.
            if (value.size() <= 4) {
                ifd += value.leftJustified(4, '\0');
            } else {
                ifd += le32(extraOffset + quint32(extra.size()));
                extra += value;
                // Keeps the next value on an even offset, and matches the rounding in size().
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        // The zero link says that no further directory follows in the chain; a sub-directory is
        // reached through its tag instead.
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
    // The parts follow each other as header, main directory, sub-directory, main pixels, sub
    // pixels. With directories of 100 and 50 bytes and 30 bytes of main pixels, the sub-directory
    // starts at 108, the main pixels at 158 and the sub pixels at 188.
    const quint32 mainOffset = 8;
    const quint32 subOffset = mainOffset + main.size();
    const quint32 mainPixels = subOffset + (sub ? sub->size() : 0);
    const quint32 subPixels = mainPixels + quint32(main.pixels.size());
    // The explicit length keeps the zero byte that ends the 4-byte signature; with the offset
    // after it, the header fills the 8 bytes counted above.
    QByteArray file = QByteArray("II*\0", 4) + le32(mainOffset) + main.bytes(mainOffset, mainPixels, subOffset);
    if (sub)
        file += sub->bytes(subOffset, subPixels, 0);
    file += main.pixels;
    if (sub)
        file += sub->pixels;
    return file;
}

// Each value becomes a fraction over 1, eight bytes long. The cast keeps the bits of a negative
// number, so the result serves signed and unsigned fractions.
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
            // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0 stays 0 and 255
            // becomes 65535.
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

// These tags are higher than those of the other helpers, so this must come last when a directory
// is filled.
void addRawTags(TiffDirectory *ifd, int stretch = 1)
{
    // The white level equals the largest sample linearPixels can write.
    ifd->longValue(50717, 65535);
    // DefaultScale: horizontal over vertical is the pixel aspect.
    if (stretch != 1)
        ifd->entry(50718, 5, 2, rationals({stretch, 1}));
    // Nine fractions form an identity matrix, row by row.
    ifd->entry(50721, 10, 9, rationals({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    ifd->entry(50728, 5, 3, rationals({1, 1, 1}));
    ifd->shortValue(50778, 21);
}

// The size and sample layout of a three-channel picture, up to the photometric tag.
TiffDirectory rgbDirectory(const QByteArray &pixels, const QSize &size, quint32 subfileType,
                           quint16 bits, quint16 photometric, quint16 compression = 1)
{
    TiffDirectory ifd;
    ifd.pixels = pixels;
    ifd.longValue(254, subfileType);
    ifd.longValue(256, quint32(size.width()));
    ifd.longValue(257, quint32(size.height()));
    // One bit depth for each channel; the six bytes are too long for the entry and end up among
    // the long values.
    ifd.entry(258, 3, 3, le16(bits) + le16(bits) + le16(bits));
    ifd.shortValue(259, compression);
    ifd.shortValue(262, photometric);
    return ifd;
}

TiffDirectory linearRaw(const QSize &size)
{
    // Uncompressed 16-bit samples, marked as linear RAW by the photometric value.
    return rgbDirectory(linearPixels(size), size, 0, 16, 34892);
}

TiffDirectory bluePreview(const QSize &size)
{
    const QImage preview = ImageFixtures::marked(size, QColor(0, 0, 255)).convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    // Copied row by row because QImage pads its lines to 4 bytes, while the strip must have no
    // gaps: a width of 5 uses 15 bytes of a 16-byte line.
    for (int y = 0; y < size.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(preview.constScanLine(y)), size.width() * 3);
    return rgbDirectory(pixels, size, 1, 8, 2);
}

// One strip holding all rows; orientation 0 writes no orientation tag.
void addStrip(TiffDirectory *ifd, const QSize &size, int orientation = 0)
{
    // A placeholder, replaced by the strip's real offset when the directory is written.
    ifd->longValue(273, 0);
    if (orientation > 0)
        ifd->shortValue(274, quint16(orientation));
    ifd->shortValue(277, 3);
    ifd->longValue(278, quint32(size.height()));
    // Reads the stored pixels, so they must be set before this call; for a JPEG preview this is
    // the compressed length.
    ifd->longValue(279, quint32(ifd->pixels.size()));
    ifd->shortValue(284, 1);
}

} // namespace

bool ImageFixtures::writeMinimalDng(const QString &path, const QSize &size, int orientation, int stretch)
{
    // The calls below go by rising tag: the layout up to 262, camera names at 271 and 272, the
    // strip from 273 to 284, then the DNG tags from 50706 on.
    TiffDirectory raw = linearRaw(size);
    describeCamera(&raw);
    addStrip(&raw, size, orientation);
    addDngTags(&raw);
    addRawTags(&raw, stretch);
    return writeBytes(path, tiffFile(raw, nullptr));
}

namespace {

// A DNG of a preview directory and a RAW sub-directory.
bool writeDng(const QString &path, TiffDirectory preview, const QSize &previewSize, const QSize &size,
              int orientation)
{
    describeCamera(&preview);
    addStrip(&preview, previewSize, orientation);
    // Reserves the entry for the sub-directory's offset, which is filled in on writing; its tag
    // belongs between the strip's tags and the DNG ones.
    preview.entry(330, 4, 1, le32(0));
    addDngTags(&preview);
    TiffDirectory raw = linearRaw(size);
    // The orientation is written only in the preview's directory, so none is given here.
    addStrip(&raw, size);
    addRawTags(&raw);
    return ImageFixtures::writeBytes(path, tiffFile(preview, &raw));
}

} // namespace

bool ImageFixtures::writeDngWithPreview(const QString &path, const QSize &size, const QSize &previewSize,
                                        int orientation)
{
    return writeDng(path, bluePreview(previewSize), previewSize, size, orientation);
}

bool ImageFixtures::writeDngWithJpegPreview(const QString &path, const QSize &size, const QSize &previewSize)
{
    QImage blue(previewSize, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    const QByteArray jpeg = encoded(blue, "JPEG");
    if (jpeg.isEmpty())
        return false;
    // Compression 7 is JPEG, photometric 6 its YCbCr samples.
    TiffDirectory preview = rgbDirectory(jpeg, previewSize, 1, 8, 6, 7);
    // Orientation 0 leaves that tag out of the file.
    return writeDng(path, preview, previewSize, size, 0);
}

bool ImageFixtures::writeEps(const QString &path, const QSize &size)
{
    const QByteArray w = QByteArray::number(size.width());
    const QByteArray h = QByteArray::number(size.height());
    // The red rectangle covers the whole bounding box, both measured in PostScript points from the
    // lower left corner.
    return writeBytes(path, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + w + ' ' + h
                                + "\n1 0 0 setrgbcolor 0 0 " + w + ' ' + h
                                + " rectfill\nshowpage\n%%EOF\n");
}

namespace {

// The CRC-32 that PNG uses, worked out bit by bit without a table: it starts with all bits set,
// takes the low bit first and is inverted at the end.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // The length counts the data alone, but the checksum covers the type as well. Four bytes of
    // data make a chunk of 16.
    return be32(quint32(data.size())) + type + data + be32(crc32Of(type + data));
}

QByteArray exifBlock(Exiv2::ExifData &exif)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::bigEndian, exif);
    return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
}

QByteArray rgbPixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    // Leaves out the padding at the end of QImage's lines, as the strip has to be continuous.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return pixels;
}

} // namespace

bool ImageFixtures::writeJpegWithDpi(const QString &path, const QSize &size, int dpi)
{
    QImage image = pattern(size, QImage::Format_RGB32);
    // Qt holds resolution in dots per metre: 300 dpi is 300 / 0.0254, rounded to 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image.save(path, "JPEG", 90);
}

bool ImageFixtures::writeUnitlessJpeg(const QString &path, const QSize &size)
{
    QByteArray jpeg = encoded(pattern(size, QImage::Format_RGB32), "JPEG");
    // The patches below rely on a JFIF segment right after the start marker; in other layouts
    // these offsets would hit unrelated bytes.
    if (jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return false;
    // Byte 13 is JFIF's unit, where 0 means that the two densities at 14 and 16 give only an
    // aspect ratio, here 1 to 1.
    jpeg[13] = 0;
    qToBigEndian(quint16(1), jpeg.data() + 14);
    qToBigEndian(quint16(1), jpeg.data() + 16);
    if (!writeBytes(path, jpeg))
        return false;
    Exiv2Setup::ensure();
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        // Says the same in Exif, where a resolution unit of 1 means none, so that neither place
        // gives a physical size.
        image->exifData()["Exif.Image.XResolution"] = Exiv2::URational(1, 1);
        image->exifData()["Exif.Image.YResolution"] = Exiv2::URational(1, 1);
        image->exifData()["Exif.Image.ResolutionUnit"] = uint16_t(1);
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

bool ImageFixtures::writeUnitlessTiff(const QString &path, const QSize &size)
{
    TiffDirectory ifd = rgbDirectory(rgbPixels(pattern(size)), size, 0, 8, 2);
    // The strip tags are written out here and not through addStrip, because the resolution tags
    // 282 and 283 must come before 284, which addStrip adds last.
    ifd.longValue(273, 0);
    ifd.shortValue(277, 3);
    ifd.longValue(278, quint32(size.height()));
    ifd.longValue(279, quint32(ifd.pixels.size()));
    ifd.entry(282, 5, 1, rationals({1}));
    ifd.entry(283, 5, 1, rationals({1}));
    ifd.shortValue(284, 1);
    ifd.shortValue(296, 1);
    return writeBytes(path, tiffFile(ifd, nullptr));
}

bool ImageFixtures::writePngWithExifOrientation(const QString &path, const QSize &size, int orientation)
{
    const QByteArray png = encoded(pattern(size), "PNG");
    Exiv2Setup::ensure();
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    // The signature and the IHDR chunk take 33 bytes; eXIf follows them.
    return writeBytes(path, png.left(33) + pngChunk("eXIf", exifBlock(exif)) + png.mid(33));
}

bool ImageFixtures::writeTopDownBmp(const QString &path, const QSize &size)
{
    // A BMP normally stores its bottom row first, so encoding the flipped picture puts the true
    // top row first in the file.
    QByteArray bmp = encoded(pattern(size, QImage::Format_RGB32).mirrored(false, true), "BMP");
    // The height is a 4-byte number at offset 22, so at least 26 bytes are needed to patch it.
    if (bmp.size() < 26)
        return false;
    // A negative height marks rows as running from the top: 20 becomes -20, and the picture reads
    // upright again.
    qToLittleEndian(-qFromLittleEndian<qint32>(bmp.constData() + 22), bmp.data() + 22);
    return writeBytes(path, bmp);
}

bool ImageFixtures::writeIcoWithPng(const QString &path, const QSize &pngSize)
{
    QImage picture(pngSize, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    const QByteArray png = encoded(picture, "PNG");
    QByteArray ico = le16(0) + le16(1) + le16(1);
    // The directory has one byte for each side, and 0 stands for 256.
    ico += char(pngSize.width() >= 256 ? 0 : pngSize.width());
    ico += char(pngSize.height() >= 256 ? 0 : pngSize.height());
    // The picture starts at 22, after the 6-byte header and this single 16-byte entry.
    ico += QByteArray(2, '\0') + le16(1) + le16(32) + le32(quint32(png.size())) + le32(22);
    return writeBytes(path, ico + png);
}

bool ImageFixtures::writePsd(const QString &path, const QSize &size, double dpi)
{
    try {
        Magick::Image image(Magick::Geometry(size_t(size.width()), size_t(size.height())), Magick::Color("red"));
        image.resolutionUnits(Magick::PixelsPerInchResolution);
        // The casts drop fractions, so 72.5 dpi is written as 72.
        image.density(Magick::Geometry(size_t(dpi), size_t(dpi)));
        // A blob has no file name to tell the format from, so it is set here before writing.
        image.magick("PSD");
        Magick::Blob blob;
        image.write(&blob);
        return writeBytes(path, QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length())));
    } catch (const std::exception &) {
        return false;
    }
}

QByteArray ImageFixtures::icnsEntry(const char *type, const QByteArray &data)
{
    // The length includes the 8 bytes of type and length, so 10 bytes of data give 18. The type
    // must have at least four characters.
    return QByteArray(type, 4) + be32(quint32(8 + data.size())) + data;
}

bool ImageFixtures::writeIcns(const QString &path, const QList<QByteArray> &entries)
{
    QByteArray body;
    for (const QByteArray &entry : entries)
        body += entry;
    // As with an entry, the total counts the 8-byte file header; with no entries the file is just
    // that header and says 8.
    return writeBytes(path, "icns" + be32(quint32(8 + body.size())) + body);
}

// Runs of one value are a count byte 0x80 + (n - 3) and the value, n from 3 to 130.
QByteArray ImageFixtures::icnsRunLengthRgb(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    for (int channel = 0; channel < 3; ++channel) {
        // Each colour is a plane of its own, packed separately, so a run cannot cross from red
        // into green.
        QByteArray plane;
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb pixel = rgb.pixel(x, y);
                plane += char(channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel));
            }
        }
        for (qsizetype pos = 0; pos < plane.size();) {
            qsizetype run = 1;
            // The limit of 130 makes the largest count byte 0x80 + 127 = 0xFF, which still fits; a
            // longer run continues as a new one.
            while (pos + run < plane.size() && run < 130 && plane[pos + run] == plane[pos])
                ++run;
            if (run >= 3) {
                out += char(0x80 + run - 3);
                out += plane[pos];
            } else {
                // One or two equal values are written out plainly after a count byte of n - 1. The
                // plane 5 5 5 5 7 becomes 0x81 5 and then 0 7.
                out += char(run - 1);
                out += plane.mid(pos, run);
            }
            pos += run;
        }
    }
    return out;
}

// The ending follows a begin and a gsave that are still open, so it decides whether they are
// closed and whether showpage or an end mark appears.
bool ImageFixtures::writeEpsEnding(const QString &path, const QSize &size, const QByteArray &ending)
{
    const QByteArray w = QByteArray::number(size.width());
    const QByteArray h = QByteArray::number(size.height());
    return writeBytes(path, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + w + ' ' + h
                                + "\n%%EndComments\n/orvalendict 4 dict def orvalendict begin\ngsave\n"
                                  "1 0 0 setrgbcolor 0 0 " + w + ' ' + h + " rectfill\n" + ending);
}
