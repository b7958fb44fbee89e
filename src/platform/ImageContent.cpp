/*
 * Matches a file's leading bytes against known signatures and turns the answer into the extension
 * whose decoder should read the file. formatOf tries the signatures in turn and returns at the
 * first match. readingFormat compares that answer with the named extension through the ImageTypes
 * tables: the name stands when the content is unknown or would be read the same way, otherwise the
 * content's format replaces it. The path overload supplies the suffix and the leading bytes, and a
 * file that cannot be opened counts as unknown content.
 */
#include "platform/ImageContent.h"

#include "platform/ImageTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// The length is given because the signature begins with zero bytes, at which a plain C string
// would end.
const QByteArrayView jp2Signature("\x00\x00\x00\x0cjP  \r\n\x87\n", 12);

bool isBitmapHeader(QByteArrayView h)
{
    // Two letters alone could begin a text, so the info header's length at offset 14 must also be
    // a known one; 18 bytes reach its end.
    if (h.size() < 18 || !h.startsWith("BM"))
        return false;
    const quint32 infoSize = qFromLittleEndian<quint32>(h.data() + 14);
    return infoSize == 12 || infoSize == 16 || infoSize == 40 || infoSize == 52 || infoSize == 56
        || infoSize == 64 || infoSize == 108 || infoSize == 124;
}

bool isPortableAnymap(QByteArrayView h)
{
    // The byte after the digit must be white space or a comment sign, so a text beginning "P3x"
    // does not match.
    return h.size() >= 3 && h[0] == 'P' && h[1] >= '1' && h[1] <= '6'
        && (h[2] == ' ' || h[2] == '\n' || h[2] == '\r' || h[2] == '\t' || h[2] == '#');
}

// The brand of a JP2-family file tells JP2 and JPX, which OpenJPEG reads, from the
// layered and motion formats.
QString jp2FamilyFormat(QByteArrayView h)
{
    // The ftyp box follows the 12-byte signature box, with its length at 12, its type at 16 and
    // the brand at 20.
    if (h.size() < 24 || h.sliced(16, 4) != "ftyp")
        return {};
    const QByteArrayView brand = h.sliced(20, 4);
    if (brand == "jp2 " || brand == "jpx ")
        return QStringLiteral("JP2");
    if (brand == "jpm ")
        return QStringLiteral("JPM");
    if (brand == "mjp2")
        return QStringLiteral("MJ2");
    return {};
}

QString cameraRawFormat(QByteArrayView h)
{
    if (h.startsWith("FUJIFILM"))
        return QStringLiteral("RAF");
    if (h.startsWith("IIRO") || h.startsWith("IIRS") || h.startsWith("MMOR"))
        return QStringLiteral("ORF");
    if (h.startsWith(QByteArrayView("IIU\0", 4)))
        return QStringLiteral("RW2");
    if (h.startsWith(QByteArrayView("\0MRM", 4)))
        return QStringLiteral("MRW");
    return {};
}

bool isTiff(QByteArrayView h)
{
    return h.startsWith(QByteArrayView("II*\0", 4)) || h.startsWith(QByteArrayView("MM\0*", 4));
}

// Formats read by the same decoder in the same way need no change of decoder; camera
// RAW files are mostly TIFF inside.
bool readsAlike(const QString &extension, const QString &content)
{
    const ImageTypes::Decoder decoder = ImageTypes::decoderForExtension(extension);
    if (decoder == ImageTypes::Decoder::CameraRaw && content == QLatin1String("TIFF"))
        return true;
    if (decoder != ImageTypes::decoderForExtension(content))
        return false;
    // Sharing Qt's reader is not enough, since it is opened for one named format with detection
    // off; both extensions must lead to the same name.
    return decoder != ImageTypes::Decoder::QtReader
        || ImageTypes::qtFormatForExtension(extension) == ImageTypes::qtFormatForExtension(content);
}

} // namespace

QString ImageContent::formatOf(QByteArrayView h)
{
    if (h.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("JPG");
    if (h.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("PNG");
    if (h.startsWith("GIF87a") || h.startsWith("GIF89a"))
        return QStringLiteral("GIF");
    if (isBitmapHeader(h))
        return QStringLiteral("BMP");
    if (isTiff(h))
        return QStringLiteral("TIFF");
    if (h.size() >= 6 && h.startsWith(QByteArrayView("\0\0\1\0", 4)) && qFromLittleEndian<quint16>(h.data() + 4) > 0)
        return QStringLiteral("ICO");
    if (h.startsWith("icns"))
        return QStringLiteral("ICNS");
    if (isPortableAnymap(h))
        return QStringLiteral("PPM");
    if (h.startsWith("8BPS"))
        return QStringLiteral("PSD");
    // A JP2 signature ends the search even when the brand is unknown; the result is then empty and
    // the extension decides.
    if (h.startsWith(jp2Signature))
        return jp2FamilyFormat(h);
    if (h.startsWith("\xFF\x4F\xFF\x51"))
        return QStringLiteral("J2K");
    if (h.startsWith("%!PS") || h.startsWith("\xC5\xD0\xD3\xC6"))
        return QStringLiteral("EPS");
    return cameraRawFormat(h);
}

QString ImageContent::readingFormat(const QString &extension, QByteArrayView header)
{
    const QString named = extension.toUpper();
    const QString content = formatOf(header);
    if (content.isEmpty() || readsAlike(named, content))
        return named;
    return content;
}

QString ImageContent::readingFormat(const QString &path)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerBytes) : QByteArray();
    return readingFormat(QFileInfo(path).suffix(), header);
}
