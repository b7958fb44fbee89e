#include "platform/Jp2Boxes.h"

#include "platform/ImageHeaderResolution.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype resolutionBytes = 10;

struct Box
{
    QByteArrayView type;
    qsizetype start;    // of the box header
    qsizetype content;  // of the first byte after the header
    qsizetype end;
};

// The box at pos, when its header and its whole length lie within data.
std::optional<Box> boxAt(QByteArrayView data, qsizetype pos)
{
    if (pos + 8 > data.size())
        return std::nullopt;
    quint64 length = qFromBigEndian<quint32>(data.data() + pos);
    qsizetype header = 8;
    if (length == 1) {
        if (pos + 16 > data.size())
            return std::nullopt;
        length = qFromBigEndian<quint64>(data.data() + pos + 8);
        header = 16;
    } else if (length == 0) {
        length = quint64(data.size() - pos);
    }
    if (length < quint64(header) || length > quint64(data.size() - pos))
        return std::nullopt;
    return Box{data.sliced(pos + 4, 4), pos, pos + header, pos + qsizetype(length)};
}

std::optional<Box> findBox(QByteArrayView data, qsizetype from, qsizetype to, QByteArrayView type)
{
    for (qsizetype pos = from; pos < to;) {
        const std::optional<Box> box = boxAt(data.first(to), pos);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        pos = box->end;
    }
    return std::nullopt;
}

double pointsPerMetre(quint16 numerator, quint16 denominator, qint8 exponent)
{
    return denominator == 0 ? 0.0 : double(numerator) / denominator * std::pow(10.0, exponent);
}

// A resolution box's fields: vertical then horizontal numerator and denominator, then
// the vertical and the horizontal exponent.
QSizeF dotsPerInch(QByteArrayView data, const Box &box)
{
    if (box.end - box.content < resolutionBytes)
        return {};
    const char *f = data.data() + box.content;
    const double vertical = pointsPerMetre(qFromBigEndian<quint16>(f), qFromBigEndian<quint16>(f + 2), qint8(f[8]));
    const double horizontal = pointsPerMetre(qFromBigEndian<quint16>(f + 4), qFromBigEndian<quint16>(f + 6), qint8(f[9]));
    if (!(vertical > 0) || !(horizontal > 0) || !std::isfinite(vertical) || !std::isfinite(horizontal))
        return {};
    return {ImageHeaderResolution::dotsPerInch(horizontal), ImageHeaderResolution::dotsPerInch(vertical)};
}

struct PointsPerMetre
{
    quint16 numerator;
    qint8 exponent;
};

// An inch is 127/5000 metres, so dpi x 5000 / 127 points a metre are N / 127 x 10^E with
// N = dpi x 5000 / 10^E: the smallest E whose N fits 16 bits keeps the most digits.
PointsPerMetre pointsPerMetreOf(double dpi)
{
    for (int exponent = -4; exponent < 24; ++exponent) {
        const double numerator = std::round(dpi * 5000.0 / std::pow(10.0, exponent));
        if (numerator <= 65535.0)
            return {quint16(std::max(1.0, numerator)), qint8(exponent)};
    }
    return {65535, 24};
}

QByteArray resolutionBox(const char *type, const QSizeF &dpi)
{
    const PointsPerMetre vertical = pointsPerMetreOf(dpi.height());
    const PointsPerMetre horizontal = pointsPerMetreOf(dpi.width());
    QByteArray box(8 + resolutionBytes, '\0');
    char *b = box.data();
    qToBigEndian(quint32(box.size()), b);
    std::memcpy(b + 4, type, 4);
    qToBigEndian(vertical.numerator, b + 8);
    qToBigEndian(quint16(127), b + 10);
    qToBigEndian(horizontal.numerator, b + 12);
    qToBigEndian(quint16(127), b + 14);
    b[16] = char(vertical.exponent);
    b[17] = char(horizontal.exponent);
    return box;
}

} // namespace

QSizeF Jp2Boxes::resolution(QByteArrayView file)
{
    const std::optional<Box> header = findBox(file, 0, file.size(), "jp2h");
    if (!header)
        return {};
    const std::optional<Box> res = findBox(file, header->content, header->end, "res ");
    if (!res)
        return {};
    for (const char *type : {"resd", "resc"}) {
        const std::optional<Box> box = findBox(file, res->content, res->end, type);
        if (box) {
            const QSizeF dpi = dotsPerInch(file, *box);
            if (!dpi.isEmpty())
                return dpi;
        }
    }
    return {};
}

QByteArray Jp2Boxes::withResolution(const QByteArray &file, const QSizeF &dpi)
{
    const std::optional<Box> header = findBox(file, 0, file.size(), "jp2h");
    if (!header || header->content - header->start != 8 || dpi.isEmpty() || !std::isfinite(dpi.width())
        || !std::isfinite(dpi.height()))
        return file;
    const QByteArray inner = resolutionBox("resc", dpi) + resolutionBox("resd", dpi);
    QByteArray res(8, '\0');
    qToBigEndian(quint32(8 + inner.size()), res.data());
    std::memcpy(res.data() + 4, "res ", 4);
    res += inner;
    // Right after the image header box, which must come first: Exiv2 rewrites the header
    // box when it writes metadata and drops what follows the colour box.
    const std::optional<Box> imageHeader = boxAt(file, header->content);
    if (!imageHeader || imageHeader->type != "ihdr" || imageHeader->end > header->end)
        return file;
    QByteArray out = file;
    out.insert(imageHeader->end, res);
    qToBigEndian(quint32(header->end - header->start + res.size()), out.data() + header->start);
    return out;
}
