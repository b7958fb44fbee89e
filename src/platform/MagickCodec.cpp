#include "platform/MagickCodec.h"

#include "platform/ImageFileReader.h"
#include "platform/Log.h"

#include <QFile>

#include <Magick++.h>

#include <mutex>

namespace {

constexpr qint64 maxFileBytes = qint64(1) << 31;

void initializeMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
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
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    blob->update(bytes.constData(), size_t(bytes.size()));
    return true;
}

QImage toQImage(Magick::Image &image)
{
    const QSize size(int(image.columns()), int(image.rows()));
    if (!ImageFileReader::isWithinLimits(size))
        return {};
    QImage result(size, QImage::Format_RGBA8888);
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
    image->quiet(true);
    image->magick(coder.toStdString());
    // The first frame is the flattened picture; layers and further frames stay unread.
    image->subImage(0);
    image->subRange(1);
}

bool isCoder(const Magick::Image &image, const QByteArray &coder)
{
    return QByteArray::fromStdString(image.magick()) == coder;
}

QImage decode(const Magick::Blob &blob, const QByteArray &coder)
{
    Magick::Image image;
    prepareFirstFrame(&image, coder);
    image.read(blob);
    return isCoder(image, coder) ? toQImage(image) : QImage();
}

} // namespace

QImage MagickCodec::read(const QString &path, const QByteArray &coder, int maxPixelSize)
{
    initializeMagick();
    Magick::Blob blob;
    if (!readBlob(path, &blob)) {
        qCWarning(lcOrvalen) << "Cannot read image file:" << path;
        return {};
    }
    try {
        const QImage image = decode(blob, coder);
        if (image.isNull())
            qCWarning(lcOrvalen) << "Not a readable" << coder << "image:" << path;
        return ImageFileReader::fitted(image, maxPixelSize);
    } catch (const std::exception &error) {
        qCWarning(lcOrvalen) << "Cannot read" << coder << "image:" << path << error.what();
        return {};
    }
}

QSize MagickCodec::pixelSize(const QString &path, const QByteArray &coder)
{
    initializeMagick();
    Magick::Blob blob;
    if (!readBlob(path, &blob))
        return {};
    try {
        Magick::Image image;
        prepareFirstFrame(&image, coder);
        image.ping(blob);
        return isCoder(image, coder) ? QSize(int(image.columns()), int(image.rows())) : QSize();
    } catch (const std::exception &) {
        return {};
    }
}

QByteArray MagickCodec::encode(const QImage &image, const QByteArray &coder, double quality,
                               QString *error)
{
    initializeMagick();
    // RGBA8888 rows have no padding, which the pixel import needs.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    try {
        Magick::Image encoded;
        encoded.quiet(true);
        encoded.read(size_t(pixels.width()), size_t(pixels.height()), "RGBA", Magick::CharPixel,
                     pixels.constBits());
        encoded.matte(image.hasAlphaChannel());
        encoded.magick(coder.toStdString());
        if (quality >= 0)
            encoded.quality(size_t(qRound(qBound(0.0, quality, 1.0) * 100)));
        Magick::Blob blob;
        encoded.write(&blob);
        return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return {};
    }
}
