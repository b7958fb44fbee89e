#include "platform/ImageFileReader.h"

#include "platform/CameraRawDecoder.h"
#include "platform/GhostscriptRenderer.h"
#include "platform/ImageTypes.h"
#include "platform/JpegStructure.h"
#include "platform/Log.h"
#include "platform/MagickCodec.h"

#include <QFileInfo>
#include <QImageReader>

#include <mutex>

namespace {

void raiseAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Room for the largest accepted image at 16 bits a channel, also for the
        // renderings that other decoders hand to Qt's reader.
        const qint64 megabytes = ImageFileReader::maxPixelCount * 8 / (1024 * 1024) + 1;
        QImageReader::setAllocationLimit(int(megabytes));
    });
}

QImage readWithQt(const QString &path, const QByteArray &format, int maxPixelSize)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        qCWarning(lcOrvalen) << "Not a readable" << format << "image:" << path << reader.errorString();
        return {};
    }
    const QSize size = reader.size();
    if (size.isValid() && !ImageFileReader::isWithinLimits(size)) {
        qCWarning(lcOrvalen) << "Image too large to read:" << path << size;
        return {};
    }
    if (format == "jpeg" && !JpegStructure::isComplete(path)) {
        qCWarning(lcOrvalen) << "Truncated JPEG:" << path;
        return {};
    }
    if (maxPixelSize > 0 && size.isValid())
        reader.setScaledSize(ImageFileReader::fittedSize(size, maxPixelSize));
    const QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcOrvalen) << "Cannot read image:" << path << reader.errorString();
    return ImageFileReader::fitted(image, maxPixelSize);
}

QImage readByDecoder(const QString &path, const QString &extension, int maxPixelSize)
{
    switch (ImageTypes::decoderForExtension(extension)) {
    case ImageTypes::Decoder::QtReader:
        return readWithQt(path, ImageTypes::qtFormatForExtension(extension), maxPixelSize);
    case ImageTypes::Decoder::CameraRaw:
        return CameraRawDecoder::read(path, maxPixelSize);
    case ImageTypes::Decoder::Magick:
        return MagickCodec::read(path, ImageTypes::magickFormatForExtension(extension), maxPixelSize);
    case ImageTypes::Decoder::Ghostscript:
        return GhostscriptRenderer::render(path, maxPixelSize);
    case ImageTypes::Decoder::None:
        break;
    }
    qCWarning(lcOrvalen) << "No decoder for this type of file:" << path;
    return {};
}

} // namespace

QImage ImageFileReader::read(const QString &path, int maxPixelSize)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        qCWarning(lcOrvalen) << "Image file missing or unreadable:" << path;
        return {};
    }
    if (info.size() == 0) {
        qCWarning(lcOrvalen) << "Empty image file:" << path;
        return {};
    }
    raiseAllocationLimit();
    QImage image = readByDecoder(info.absoluteFilePath(), info.suffix(), maxPixelSize);
    image.setDevicePixelRatio(1.0);
    return image;
}

bool ImageFileReader::isWithinLimits(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= maxSide
        && size.height() <= maxSide && qint64(size.width()) * size.height() <= maxPixelCount;
}

QSize ImageFileReader::fittedSize(const QSize &size, int maxPixelSize)
{
    if (maxPixelSize <= 0 || (size.width() <= maxPixelSize && size.height() <= maxPixelSize))
        return size;
    const QSize scaled = size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
    return scaled.expandedTo(QSize(1, 1));
}

QImage ImageFileReader::fitted(const QImage &image, int maxPixelSize)
{
    const QSize target = fittedSize(image.size(), maxPixelSize);
    if (image.isNull() || target == image.size())
        return image;
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
