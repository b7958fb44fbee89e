/*
 * Turns an image file into a QImage that keeps to the size limits. read calls readFile, which
 * checks the file, raises Qt's allocation limit, settles the format from name and content and
 * passes on to the decoder that ImageTypes assigns to it. The helpers write their reason through
 * an unchecked pointer to a string that read owns; read logs it and copies it to a caller who
 * asked for it. fittedSize and fitted hold the scaling rule, used both to request a smaller decode
 * from Qt and to bring down a decoded picture that is still too large.
 */
#include "platform/ImageFileReader.h"

#include "platform/CameraRawDecoder.h"
#include "platform/GhostscriptRenderer.h"
#include "platform/IcnsReader.h"
#include "platform/ImageContent.h"
#include "platform/ImageOrientation.h"
#include "platform/ImageTypes.h"
#include "platform/Jpeg2000Codec.h"
#include "platform/JpegStructure.h"
#include "platform/Log.h"
#include "platform/MagickCodec.h"
#include "platform/PixelLayout.h"

#include <QFileInfo>
#include <QImageReader>

#include <mutex>

namespace {

void raiseAllocationLimit()
{
    // The limit is one setting for the whole process, and call_once keeps threads that read at the
    // same moment from setting it twice.
    static std::once_flag once;
    std::call_once(once, [] {
        // Room for the largest accepted image at 16 bits a channel, also for the
        // renderings that other decoders hand to Qt's reader.
        const qint64 megabytes = ImageFileReader::maxPixelCount * 8 / (1024 * 1024) + 1;
        // Eight bytes for each of 250,000,000 pixels make 1907 whole megabytes; the added one
        // covers the remainder the division drops, giving 1908.
        QImageReader::setAllocationLimit(int(megabytes));
    });
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Qt applies the orientation of JPEG and TIFF files itself, not the one a PNG keeps in
// its eXIf chunk.
QImage upright(const QImage &image, const QImageReader &reader, const QString &path, const QByteArray &format)
{
    // The reader's transformation is checked too, so that a PNG Qt has turned already is not
    // turned twice.
    if (format != "png" || reader.transformation() != QImageIOHandler::TransformationNone)
        return image;
    return ImageOrientation::applied(image, ImageOrientation::ofFile(path));
}

QImage readWithQt(const QString &path, const QByteArray &format, int maxPixelSize, QString *error)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        *error = QStringLiteral("not a readable %1 image: %2").arg(QString::fromLatin1(format), reader.errorString());
        return {};
    }
    const QSize size = PixelLayout::fromQtReader(reader, path, format).size;
    // A header that yields no size is let through here; readFile still checks the picture once it
    // is decoded.
    if (size.isValid() && !ImageFileReader::isWithinLimits(size)) {
        *error = QStringLiteral("the picture's size %1 is beyond the limits").arg(sizeText(size));
        return {};
    }
    // The decoder fills a cut-off JPEG with grey and calls it success.
    if (format == "jpeg" && !JpegStructure::isComplete(path)) {
        *error = QStringLiteral("the JPEG data is cut short");
        return {};
    }
    // The scaled size must be set before read, so that a decoder able to shrink while decoding can
    // do so. As the limit is on the longer side, it holds whichever way the picture is turned
    // afterwards.
    if (maxPixelSize > 0 && size.isValid())
        reader.setScaledSize(ImageFileReader::fittedSize(size, maxPixelSize));
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = QStringLiteral("the %1 data cannot be decoded: %2").arg(QString::fromLatin1(format), reader.errorString());
        return {};
    }
    // When no size was known beforehand, this is where the scaling happens; a picture that already
    // fits passes through unchanged.
    return ImageFileReader::fitted(upright(image, reader, path, format), maxPixelSize);
}

// The format is the one ImageContent settled on and may differ from the path's suffix, so the
// names for Qt and Magick are looked up from it.
QImage readAs(const QString &path, const QString &format, int maxPixelSize, QString *error)
{
    switch (ImageTypes::decoderForExtension(format)) {
    case ImageTypes::Decoder::QtReader:
        return readWithQt(path, ImageTypes::qtFormatForExtension(format), maxPixelSize, error);
    case ImageTypes::Decoder::Icns:
        return IcnsReader::read(path, maxPixelSize, error);
    case ImageTypes::Decoder::CameraRaw:
        return CameraRawDecoder::read(path, maxPixelSize, error);
    case ImageTypes::Decoder::Magick:
        return MagickCodec::read(path, ImageTypes::magickFormatForExtension(format), maxPixelSize, error);
    case ImageTypes::Decoder::Jpeg2000:
        return Jpeg2000Codec::read(path, maxPixelSize, error);
    case ImageTypes::Decoder::Ghostscript:
        return GhostscriptRenderer::render(path, maxPixelSize, error);
    case ImageTypes::Decoder::None:
        break;
    }
    *error = QStringLiteral("no decoder reads files of this kind");
    return {};
}

QImage readFile(const QString &path, int maxPixelSize, QString *error)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        *error = QStringLiteral("the file is missing or unreadable");
        return {};
    }
    if (info.size() == 0) {
        *error = QStringLiteral("the file is empty");
        return {};
    }
    raiseAllocationLimit();
    const QString absolute = info.absoluteFilePath();
    QImage image = readAs(absolute, ImageContent::readingFormat(absolute), maxPixelSize, error);
    // A null image skips this check, so that the decoder's own reason is kept and not replaced by
    // one about size.
    if (!image.isNull() && !ImageFileReader::isWithinLimits(image.size())) {
        *error = QStringLiteral("the decoded picture's size %1 is beyond the limits").arg(sizeText(image.size()));
        return {};
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

QImage ImageFileReader::read(const QString &path, int maxPixelSize, QString *error)
{
    QString reason;
    const QImage image = readFile(path, maxPixelSize, &reason);
    if (image.isNull()) {
        // Covers a decoder that gives a null image without a reason, so that the log line and the
        // caller still get a text.
        if (reason.isEmpty())
            reason = QStringLiteral("the picture cannot be decoded");
        qCWarning(lcOrvalen).noquote() << "Cannot read image" << path << "-" << reason;
        if (error)
            *error = reason;
    }
    return image;
}

bool ImageFileReader::isWithinLimits(const QSize &size)
{
    // Both limits are needed: 32767 x 32767 meets the side limit but has 1,073,676,289 pixels,
    // over four times maxPixelCount. The tests for zero and below also turn away a default QSize,
    // whose sides are -1.
    return size.width() > 0 && size.height() > 0 && size.width() <= maxSide
        && size.height() <= maxSide && qint64(size.width()) * size.height() <= maxPixelCount;
}

QSize ImageFileReader::fittedSize(const QSize &size, int maxPixelSize)
{
    if (maxPixelSize <= 0 || (size.width() <= maxPixelSize && size.height() <= maxPixelSize))
        return size;
    const QSize scaled = size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
    // Keeping the ratio can round the short side down to nothing: 5000 x 1 fitted to 100 gives 100
    // x 0, which is raised here to 100 x 1.
    return scaled.expandedTo(QSize(1, 1));
}

QImage ImageFileReader::fitted(const QImage &image, int maxPixelSize)
{
    const QSize target = fittedSize(image.size(), maxPixelSize);
    if (image.isNull() || target == image.size())
        return image;
    // The target already keeps the ratio, so Qt is told to use it exactly, including a side that
    // was raised to 1.
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
