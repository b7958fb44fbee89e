/*
 * Works out a picture's stored size, colour model, depth and alpha from its header. PNG and GIF
 * bytes are parsed here directly; for other formats fromQtReader translates the reader's size and
 * pixel format, with corrections for bmp and ico. Bytes that lack the expected signature or are
 * too short give a layout that is not valid. Colour details that stay unknown are left out by
 * addTo, while the size is written whatever its value.
 */
#include "platform/PixelLayout.h"

#include "platform/IcoDirectory.h"

#include <QFile>
#include <QImageReader>
#include <QPixelFormat>
#include <QtEndian>

namespace {

const QString rgb = QStringLiteral("RGB");
const QString gray = QStringLiteral("Gray");

// fromQtReader reads at most this much of a GIF; a transparency mark further on counts as absent.
constexpr qint64 gifHeaderBytes = 65536;

constexpr int pngGray = 0;
constexpr int pngPalette = 3;
constexpr int pngGrayAlpha = 4;
constexpr int pngRgbAlpha = 6;

// Whether a tRNS chunk stands before the first IDAT: transparency for palette and
// colour-key pictures.
bool pngHasTransparencyChunk(QByteArrayView data)
{
    // The first chunk follows the 8-byte signature.
    qsizetype pos = 8;
    while (pos + 8 <= data.size()) {
        const quint32 length = qFromBigEndian<quint32>(data.data() + pos);
        const QByteArrayView type = data.sliced(pos + 4, 4);
        if (type == "tRNS")
            return true;
        // Transparency must be declared before the pixels, so IDAT ends the search, as does a
        // length larger than all the data.
        if (type == "IDAT" || length > quint32(data.size()))
            return false;
        // A chunk adds 12 bytes to its data: length, type and checksum, 4 each. IHDR with 13 bytes
        // moves pos from 8 to 33.
        pos += 12 + qsizetype(length);
    }
    return false;
}

// The colour table that follows a GIF header or image descriptor whose packed byte
// announces one.
qsizetype colourTableBytes(quint8 packed)
{
    // The top bit announces a table and the low three give its size: 0xF7 means 2 << 7 = 256
    // colours of 3 bytes, so 768 bytes.
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 0x07)) : 0;
}

// Whether the graphic control extension before the first picture marks a transparent
// colour; false when the first picture comes without one.
bool gifHasTransparency(QByteArrayView data)
{
    // The signature takes 6 bytes and the screen descriptor 7; with a 768-byte table the first
    // block starts at 781.
    qsizetype pos = 13 + colourTableBytes(quint8(data[10]));
    while (pos + 2 < data.size()) {
        const auto introducer = quint8(data[pos]);
        // 0x21 opens an extension; anything else, such as a picture's 0x2C, ends the search.
        if (introducer != 0x21)
            return false;
        const auto label = quint8(data[pos + 1]);
        // Byte 2 of the block is its length and byte 3 its flags, whose lowest bit marks a
        // transparent colour.
        if (label == 0xF9 && pos + 3 < data.size())
            return (quint8(data[pos + 3]) & 0x01) != 0;
        pos += 2;
        // Other extensions are skipped by sub-block, a length byte and its data, up to the zero
        // length that closes them; a sub-block of 5 bytes moves pos by 6.
        while (pos < data.size() && data[pos] != 0)
            pos += 1 + quint8(data[pos]);
        ++pos;
    }
    return false;
}

// Some handlers report an unset, even an uninitialised, format for a damaged header, so
// the value is checked as a number before it is taken as a format.
PixelLayout layoutOfQtFormat(const QSize &size, int value)
{
    PixelLayout layout;
    layout.size = size;
    if (value <= int(QImage::Format_Invalid) || value >= int(QImage::NImageFormats))
        return layout;
    const auto format = QImage::Format(value);
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    const bool mono = format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    const bool grayscale = mono || pixel.colorModel() == QPixelFormat::Grayscale;
    // Eight is kept for formats that no branch below covers, such as indexed ones with their 8-bit
    // palette entries. RGB formats take the width of red, so RGB16 gives 5.
    layout.depth = 8;
    if (mono)
        layout.depth = 1;
    else if (pixel.colorModel() == QPixelFormat::Grayscale)
        layout.depth = pixel.bitsPerPixel();
    else if (pixel.colorModel() == QPixelFormat::RGB)
        layout.depth = pixel.redSize();
    layout.colorModel = grayscale ? gray : rgb;
    // A one-pixel image is made only to ask Qt whether the format has alpha.
    layout.hasAlpha = QImage(1, 1, format).hasAlphaChannel();
    return layout;
}

} // namespace

void PixelLayout::addTo(QVariantMap *properties) const
{
    properties->insert(QStringLiteral("PixelWidth"), qint64(size.width()));
    properties->insert(QStringLiteral("PixelHeight"), qint64(size.height()));
    if (!colorModel.isEmpty())
        properties->insert(QStringLiteral("ColorModel"), colorModel);
    if (depth > 0)
        properties->insert(QStringLiteral("Depth"), qint64(depth));
    // A known false is written too; only an unset value is left out.
    if (hasAlpha)
        properties->insert(QStringLiteral("HasAlpha"), *hasAlpha);
}

PixelLayout PixelLayout::fromQtReader(const QImageReader &reader, const QString &path, const QByteArray &format)
{
    QSize size = reader.size();
    // A height of -480 becomes 480; INT_MIN is excluded because its negation does not fit an int.
    if (format == "bmp" && size.width() > 0 && size.height() < 0 && size.height() > INT_MIN)
        size.setHeight(-size.height());
    if (format == "ico") {
        const QSize picture = IcoDirectory::firstPictureSize(path);
        if (picture.isValid())
            size = picture;
    }
    if (format == "gif") {
        QFile file(path);
        // A file that cannot be opened gives empty bytes and so no colour details, but a valid
        // size from the reader is still used.
        PixelLayout layout = fromGif(file.open(QIODevice::ReadOnly) ? file.read(gifHeaderBytes) : QByteArray());
        if (size.isValid())
            layout.size = size;
        return layout;
    }
    const int pixelFormat = reader.imageFormat();
    return layoutOfQtFormat(size, pixelFormat);
}

PixelLayout PixelLayout::fromPng(QByteArrayView data)
{
    PixelLayout layout;
    // 33 bytes are the signature and the whole IHDR chunk (8 + 25), which covers every fixed
    // offset read below.
    if (data.size() < 33 || !data.startsWith("\x89PNG\r\n\x1a\n") || data.sliced(12, 4) != "IHDR")
        return layout;
    const quint32 width = qFromBigEndian<quint32>(data.data() + 16);
    const quint32 height = qFromBigEndian<quint32>(data.data() + 20);
    // Sides beyond the int range are kept as the largest int, which no limit accepts.
    layout.size = QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX)));
    const int bitDepth = quint8(data[24]);
    const int colourType = quint8(data[25]);
    layout.colorModel = colourType == pngGray || colourType == pngGrayAlpha ? gray : rgb;
    // For a palette picture the header's bit depth is the width of an index, while the palette's
    // colours have 8 bits a channel.
    layout.depth = colourType == pngPalette ? 8 : bitDepth;
    layout.hasAlpha = colourType == pngGrayAlpha || colourType == pngRgbAlpha || pngHasTransparencyChunk(data);
    return layout;
}

PixelLayout PixelLayout::fromGif(QByteArrayView data)
{
    PixelLayout layout;
    if (data.size() < 13 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
        return layout;
    layout.size = QSize(qFromLittleEndian<quint16>(data.data() + 6), qFromLittleEndian<quint16>(data.data() + 8));
    layout.colorModel = rgb;
    layout.depth = 8;
    layout.hasAlpha = gifHasTransparency(data);
    return layout;
}
