/*
 * Finds the resolution a file keeps in its format's own header and gives it in dots per inch. read
 * loads up to 64 KB from the start, picks a parser by signature and hands whatever it does not
 * recognise to Jp2Boxes. The PSD parser gets the open file in place of the buffer, because it has
 * to seek past a block of variable length. The parsers here check that a field lies within the
 * bytes read before using it, and return an empty size for a missing or unusable value.
 */
#include "platform/ImageHeaderResolution.h"

#include "platform/Jp2Boxes.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace {

constexpr qint64 headerBytes = 65536;
// Bounds the memory taken for a section whose length the file itself states.
constexpr qint64 psdResourceBytes = 16 * 1024 * 1024;
constexpr double metresPerInch = 0.0254;

QSizeF jfifDensity(const QByteArray &h)
{
    // The JFIF segment has to come straight after the start marker, which puts its name at offset
    // 6 and the two densities at 14 and 16. The explicit length keeps the name's closing zero in
    // the comparison.
    if (h.size() < 18 || h.mid(6, 5) != QByteArray("JFIF\0", 5) || uchar(h[3]) != 0xE0)
        return {};
    const auto unit = uchar(h[13]);
    const double x = qFromBigEndian<quint16>(h.constData() + 14);
    const double y = qFromBigEndian<quint16>(h.constData() + 16);
    if (x <= 0 || y <= 0)
        return {};
    if (unit == 1)
        return {x, y};
    // Dots per centimetre: 118 becomes 299.72.
    if (unit == 2)
        return {x * 2.54, y * 2.54};
    return {};
}

QSizeF pngPhysicalSize(const QByteArray &h)
{
    qsizetype pos = 8;
    // A chunk is 4 bytes of length, 4 of type, the data and a 4-byte checksum, so 12 is its
    // smallest size and 12 plus the length is the step to the next.
    while (pos + 12 <= h.size()) {
        const quint32 length = qFromBigEndian<quint32>(h.constData() + pos);
        const QByteArray type = h.mid(pos + 4, 4);
        // The pHYs chunk has to precede the image data, so IDAT ends the search. A chunk longer
        // than the whole buffer would lead past its end and stops it too.
        if (type == "IDAT" || length > quint32(h.size()))
            return {};
        if (type == "pHYs" && length == 9 && pos + 17 <= h.size()) {
            const double x = qFromBigEndian<quint32>(h.constData() + pos + 8);
            const double y = qFromBigEndian<quint32>(h.constData() + pos + 12);
            if (h[pos + 16] != 1 || x <= 0 || y <= 0)
                return {};
            return {ImageHeaderResolution::dotsPerInch(x), ImageHeaderResolution::dotsPerInch(y)};
        }
        pos += 12 + qsizetype(length);
    }
    return {};
}

// A 16.16 fixed-point resolution to a hundredth: writers round it up by a step or two,
// and ImageMagick writes an unset resolution as the smallest step.
double psdFixed(const char *field)
{
    // For example, 19660801 is 300 plus one step of 1/65536 and gives 300, while a stored 1 gives
    // 0, which psdResolution rejects as below 1.
    return std::round(qFromBigEndian<quint32>(field) / 65536.0 * 100.0) / 100.0;
}

// The image resources follow the header and the colour mode data; resource 0x03ED
// holds the resolution as 16.16 fixed-point numbers, each with its unit (1 per inch,
// 2 per centimetre).
QSizeF psdResolution(QFile *file)
{
    constexpr qsizetype headerSize = 26;
    // read has already moved the file position past the header, so it is set anew here.
    if (!file->seek(headerSize))
        return {};
    const QByteArray modeLength = file->read(4);
    if (modeLength.size() < 4 || !file->seek(headerSize + 4 + qint64(qFromBigEndian<quint32>(modeLength.constData()))))
        return {};
    const QByteArray sectionLength = file->read(4);
    if (sectionLength.size() < 4)
        return {};
    const QByteArray section = file->read(qMin<qint64>(qFromBigEndian<quint32>(sectionLength.constData()), psdResourceBytes));
    qsizetype pos = 0;
    while (pos + 12 <= section.size() && section.mid(pos, 4) == "8BIM") {
        const quint16 id = qFromBigEndian<quint16>(section.constData() + pos + 4);
        // The name is a length byte and its text, padded to an even total: an empty name takes 2
        // bytes, one of two letters takes 4.
        const qsizetype nameBytes = (1 + quint8(section[pos + 6]) + 1) & ~qsizetype(1);
        const qsizetype sizeAt = pos + 6 + nameBytes;
        if (sizeAt + 4 > section.size())
            return {};
        const quint32 size = qFromBigEndian<quint32>(section.constData() + sizeAt);
        const qsizetype data = sizeAt + 4;
        if (id == 0x03ED && size >= 16 && data + 16 <= section.size()) {
            const char *info = section.constData() + data;
            // A resolution's 4 bytes are followed by a 2-byte unit and 2 bytes not used here, so
            // the vertical one begins at offset 8.
            const double x = psdFixed(info) * (qFromBigEndian<quint16>(info + 4) == 2 ? 2.54 : 1.0);
            const double y = psdFixed(info + 8) * (qFromBigEndian<quint16>(info + 12) == 2 ? 2.54 : 1.0);
            if (x < 1 || y < 1)
                return {};
            return {x, y};
        }
        // The data is padded to an even length as well, so 5 bytes take up 6; without this the
        // next "8BIM" would be missed.
        pos = data + ((qsizetype(size) + 1) & ~qsizetype(1));
    }
    return {};
}

QSizeF bmpResolution(const QByteArray &h)
{
    if (h.size() < 46)
        return {};
    const double x = qFromLittleEndian<qint32>(h.constData() + 38);
    const double y = qFromLittleEndian<qint32>(h.constData() + 42);
    if (x <= 0 || y <= 0)
        return {};
    return {ImageHeaderResolution::dotsPerInch(x), ImageHeaderResolution::dotsPerInch(y)};
}

} // namespace

QSizeF ImageHeaderResolution::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(headerBytes);
    if (header.startsWith("\xFF\xD8\xFF"))
        return jfifDensity(header);
    if (header.startsWith("\x89PNG\r\n\x1a\n"))
        return pngPhysicalSize(header);
    if (header.startsWith("BM"))
        return bmpResolution(header);
    if (header.startsWith("8BPS"))
        return psdResolution(&file);
    return Jp2Boxes::resolution(header);
}

double ImageHeaderResolution::dotsPerInch(double dotsPerMetre)
{
    // A whole number of dots per metre is within half a metre-step of the whole dpi
    // value it was made from.
    const double dpi = dotsPerMetre * metresPerInch;
    const double whole = std::round(dpi);
    // 11811 dots per metre make 299.9994 and give 300. The tolerance is 0.0127 dpi, so 2835
    // (72.009) gives 72, while 2834 (71.9836) is too far off and gives 71.98.
    if (std::fabs(dpi - whole) <= metresPerInch / 2)
        return whole;
    return std::round(dpi * 100.0) / 100.0;
}
