#include "platform/ImageHeaderResolution.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace {

constexpr qint64 headerBytes = 65536;
constexpr double metresPerInch = 0.0254;

QSizeF jfifDensity(const QByteArray &h)
{
    if (h.size() < 18 || h.mid(6, 5) != QByteArray("JFIF\0", 5) || uchar(h[3]) != 0xE0)
        return {};
    const auto unit = uchar(h[13]);
    const double x = qFromBigEndian<quint16>(h.constData() + 14);
    const double y = qFromBigEndian<quint16>(h.constData() + 16);
    if (x <= 0 || y <= 0)
        return {};
    if (unit == 1)
        return {x, y};
    if (unit == 2)
        return {x * 2.54, y * 2.54};
    return {};
}

QSizeF pngPhysicalSize(const QByteArray &h)
{
    qsizetype pos = 8;
    while (pos + 12 <= h.size()) {
        const quint32 length = qFromBigEndian<quint32>(h.constData() + pos);
        const QByteArray type = h.mid(pos + 4, 4);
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
    return fromHeader(file.read(headerBytes));
}

QSizeF ImageHeaderResolution::fromHeader(const QByteArray &header)
{
    if (header.startsWith("\xFF\xD8\xFF"))
        return jfifDensity(header);
    if (header.startsWith("\x89PNG\r\n\x1a\n"))
        return pngPhysicalSize(header);
    if (header.startsWith("BM"))
        return bmpResolution(header);
    return {};
}

double ImageHeaderResolution::dotsPerInch(double dotsPerMetre)
{
    // A whole number of dots per metre is within half a metre-step of the whole dpi
    // value it was made from.
    const double dpi = dotsPerMetre * metresPerInch;
    const double whole = std::round(dpi);
    if (std::fabs(dpi - whole) <= metresPerInch / 2)
        return whole;
    return std::round(dpi * 100.0) / 100.0;
}
