/*
 * Moves pictures between files, ImageMagick and QImage. Reading loads the whole file into a blob,
 * checks the size that the raw header claims, pings the blob, checks the pinged size too and only
 * then decodes pixels; the layout query stops after the ping. Encoding checks the size first, then
 * hands over RGBA bytes and takes the encoded blob back. The public methods begin with the
 * one-time setup, so the resource limits are in force before a picture is opened. Exceptions from
 * decoding and encoding end here, as an error text or an empty result.
 */
#include "platform/MagickCodec.h"

#include "platform/ImageFileReader.h"

#include <QFile>
#include <QtEndian>

#include <Magick++.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

// 2 GiB, or 2147483648 bytes; a file of exactly this size still passes.
constexpr qint64 maxFileBytes = qint64(1) << 31;

void initializeMagick()
{
    static std::once_flag once;
    // Threads that arrive during the first call wait for it to finish, so none goes on with the
    // limits half set.
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // In bytes: 1 GiB in memory, 2 GiB mapped and 4 GiB on disk. A stricter policy value stays
        // in force, which is why policyRefusal reads the limits back.
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(1) << 30);
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(1) << 31);
        Magick::ResourceLimits::disk(MagickCore::MagickSizeType(4) << 30);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(ImageFileReader::maxPixelCount));
        Magick::ResourceLimits::width(MagickCore::MagickSizeType(ImageFileReader::maxSide));
        Magick::ResourceLimits::height(MagickCore::MagickSizeType(ImageFileReader::maxSide));
    });
}

bool readBlob(const QString &path, Magick::Blob *blob)
{
    QFile file(path);
    // The size is tested before readAll, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return false;
    const QByteArray bytes = file.readAll();
    // A failed read and an empty file both give no bytes, and both count as unreadable.
    if (bytes.isEmpty())
        return false;
    blob->update(bytes.constData(), size_t(bytes.size()));
    return true;
}

QImage toQImage(Magick::Image &image)
{
    const QSize size(int(image.columns()), int(image.rows()));
    // The limits are applied to the decoded picture itself before memory for the result is
    // allocated.
    if (!ImageFileReader::isWithinLimits(size))
        return {};
    QImage result(size, QImage::Format_RGBA8888);
    // QImage is null when its buffer cannot be allocated, and the pixel export below needs a real
    // buffer.
    if (result.isNull())
        return {};
    // A CMYK picture's channels are not red, green and blue until converted.
    if (image.colorSpace() == Magick::CMYKColorspace)
        image.colorSpace(Magick::sRGBColorspace);
    // RGBA8888 rows are width * 4 bytes with no padding, so the pixels go in at once.
    image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, result.bits());
    return result;
}

void prepareFirstFrame(Magick::Image *image, const QByteArray &coder)
{
    // Quiet keeps mere warnings from being thrown; errors still throw and end up in the public
    // methods' handlers.
    image->quiet(true);
    image->magick(coder.toStdString());
    // The first frame is the flattened picture; layers and further frames stay unread.
    image->subImage(0);
    image->subRange(1);
}

// Compares the format ImageMagick settled on with the one asked for. The match is exact and
// case-sensitive, so coder has to be spelled as ImageMagick reports it.
bool isCoder(const Magick::Image &image, const QByteArray &coder)
{
    return QByteArray::fromStdString(image.magick()) == coder;
}

// ImageMagick keeps a pixel in 4 channels of 16 bits, in memory, a memory map or on disk.
constexpr qint64 cacheBytesPerPixel = 8;

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The policy's limits, which the limits set above cannot raise.
QString policyRefusal(const QSize &size)
{
    const auto width = qint64(Magick::ResourceLimits::width());
    const auto height = qint64(Magick::ResourceLimits::height());
    // A side equal to the limit passes; an empty result means the policy has no objection.
    if (size.width() > width || size.height() > height)
        return QStringLiteral("ImageMagick's security policy refuses pictures wider than %1 or higher than %2 "
                              "pixels, and this one is %3")
            .arg(width)
            .arg(height)
            .arg(sizeText(size));
    // The cache can live in any one of the three places, so a picture is refused only when even
    // the largest of them is too small.
    const qint64 cache = qint64(std::max({Magick::ResourceLimits::memory(), Magick::ResourceLimits::map(),
                                          Magick::ResourceLimits::disk()}));
    // With a largest limit of 1 GiB (1073741824 bytes), 11000 x 12000 pixels need 1056000000 bytes
    // and pass, while 12000 x 12000 need 1152000000 and are refused. The product is taken in 64
    // bits, since it can exceed an int.
    if (qint64(size.width()) * size.height() * cacheBytesPerPixel > cache)
        return QStringLiteral("ImageMagick's security policy holds its pixel cache to %1 MiB, about %2 megapixels, "
                              "and this picture is %3")
            .arg(cache / (1024 * 1024))
            .arg(cache / cacheBytesPerPixel / 1000000)
            .arg(sizeText(size));
    return {};
}

// The size the file's own header gives, read before ImageMagick sees the file, since
// its policy refuses even to ping a picture beyond its limits. PSD keeps height and
// width at bytes 14 and 18; a PICT file has a 512-byte preamble, then its size and
// frame (top, left, bottom, right).
QSize headerSize(const Magick::Blob &blob, const QByteArray &coder)
{
    const auto *data = static_cast<const char *>(blob.data());
    // The sides are unsigned 32-bit numbers; capping them at INT_MAX keeps a huge one from turning
    // negative in the conversion to int.
    if (coder == "PSD" && blob.length() >= 26)
        return QSize(int(qMin<quint32>(qFromBigEndian<quint32>(data + 18), INT_MAX)),
                     int(qMin<quint32>(qFromBigEndian<quint32>(data + 14), INT_MAX)));
    // 522 is the 512-byte preamble, 2 bytes of size and four 2-byte frame edges.
    if (coder == "PICT" && blob.length() >= 522) {
        const int top = qFromBigEndian<qint16>(data + 514);
        const int left = qFromBigEndian<qint16>(data + 516);
        const int bottom = qFromBigEndian<qint16>(data + 518);
        const int right = qFromBigEndian<qint16>(data + 520);
        // The edges are signed, so a frame from top -10 to bottom 90 is 100 high. A reversed frame
        // gives a negative side, an invalid size, and decode then leaves the verdict to the ping.
        return QSize(right - left, bottom - top);
    }
    return {};
}

QString refusalOf(const QSize &size)
{
    // The module's limits come first, then the policy's; an empty text means the size is accepted.
    if (!ImageFileReader::isWithinLimits(size))
        return QStringLiteral("the picture's size %1 is beyond the limits").arg(sizeText(size));
    return policyRefusal(size);
}

// Reads only the header. Gives nothing when the bytes prove to be another format, and lets
// ImageMagick's exception through when they cannot be read.
std::optional<Magick::Image> pinged(const Magick::Blob &blob, const QByteArray &coder)
{
    Magick::Image image;
    prepareFirstFrame(&image, coder);
    image.ping(blob);
    if (!isCoder(image, coder))
        return std::nullopt;
    return image;
}

QImage decode(const Magick::Blob &blob, const QByteArray &coder, QString *error)
{
    const QSize claimed = headerSize(blob, coder);
    *error = claimed.isValid() ? refusalOf(claimed) : QString();
    // The error text doubles as the verdict: it was cleared above if the header told no size, so
    // text here means a refusal.
    if (!error->isEmpty())
        return {};
    const std::optional<Magick::Image> header = pinged(blob, coder);
    if (!header) {
        *error = QStringLiteral("the file is no %1 file").arg(QString::fromLatin1(coder));
        return {};
    }
    *error = refusalOf(QSize(int(qMin<size_t>(header->columns(), INT_MAX)), int(qMin<size_t>(header->rows(), INT_MAX))));
    if (!error->isEmpty())
        return {};
    // The pinged image holds no pixels, so a fresh one is prepared for the full read.
    Magick::Image image;
    prepareFirstFrame(&image, coder);
    image.read(blob);
    // A null result covers both a format mismatch and a failed conversion.
    const QImage result = isCoder(image, coder) ? toQImage(image) : QImage();
    if (result.isNull())
        *error = QStringLiteral("the %1 data cannot be decoded").arg(QString::fromLatin1(coder));
    return result;
}

QString colourModelOf(const Magick::Image &image)
{
    switch (image.colorSpace()) {
    case Magick::GRAYColorspace:
        return QStringLiteral("Gray");
    case Magick::CMYKColorspace:
        return QStringLiteral("CMYK");
    // Other colour spaces, Lab among them, are reported as RGB.
    default:
        return QStringLiteral("RGB");
    }
}

} // namespace

QImage MagickCodec::read(const QString &path, const QByteArray &coder, int maxPixelSize, QString *error)
{
    initializeMagick();
    Magick::Blob blob;
    if (!readBlob(path, &blob)) {
        *error = QStringLiteral("the file cannot be read");
        return {};
    }
    // Handlers are tried in order and all these errors derive from std::exception, so the two
    // policy cases must stand before the general one.
    try {
        return ImageFileReader::fitted(decode(blob, coder, error), maxPixelSize);
    } catch (const Magick::ErrorResourceLimit &refusal) {
        *error = QStringLiteral("ImageMagick's security policy refuses the picture: %1")
                     .arg(QString::fromLocal8Bit(refusal.what()));
        return {};
    } catch (const Magick::ErrorCache &refusal) {
        *error = QStringLiteral("ImageMagick's security policy leaves no room for the picture: %1")
                     .arg(QString::fromLocal8Bit(refusal.what()));
        return {};
    } catch (const std::exception &failure) {
        *error = QString::fromLocal8Bit(failure.what());
        return {};
    }
}

PixelLayout MagickCodec::layout(const QString &path, const QByteArray &coder)
{
    initializeMagick();
    Magick::Blob blob;
    PixelLayout layout;
    if (!readBlob(path, &blob))
        return layout;
    try {
        // No size check is made here, as no pixels are decoded; a ping that the policy refuses
        // throws and leaves the layout invalid.
        const std::optional<Magick::Image> header = pinged(blob, coder);
        if (!header)
            return layout;
        layout.size = QSize(int(qMin<size_t>(header->columns(), INT_MAX)), int(qMin<size_t>(header->rows(), INT_MAX)));
        layout.colorModel = colourModelOf(*header);
        layout.depth = int(header->depth());
        layout.hasAlpha = header->matte();
        return layout;
    } catch (const std::exception &) {
        return layout;
    }
}

QByteArray MagickCodec::encode(const QImage &image, const QByteArray &coder, double quality,
                               QString *error)
{
    initializeMagick();
    // ImageMagick aborts the program on a picture its policy refuses to hold.
    const QString refusal = policyRefusal(image.size());
    if (!refusal.isEmpty()) {
        // Here error may be null, whereas read needs a valid pointer.
        if (error)
            *error = refusal;
        return {};
    }
    // RGBA8888 rows have no padding, which the pixel import needs.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    try {
        Magick::Image encoded;
        encoded.quiet(true);
        encoded.read(size_t(pixels.width()), size_t(pixels.height()), "RGBA", Magick::CharPixel,
                     pixels.constBits());
        // The converted pixels always have an alpha channel, so the source image is asked whether
        // transparency is meant.
        encoded.matte(image.hasAlphaChannel());
        encoded.magick(coder.toStdString());
        // 0.856 becomes 86 and anything above 1 becomes 100; a negative quality leaves the coder's
        // default alone.
        if (quality >= 0)
            encoded.quality(size_t(qRound(qBound(0.0, quality, 1.0) * 100)));
        Magick::Blob blob;
        encoded.write(&blob);
        // The bytes are copied out, because the blob ends with this block.
        return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return {};
    }
}
