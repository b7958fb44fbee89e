#include "platform/CameraRawDecoder.h"

#include "platform/ImageFileReader.h"
#include "platform/Log.h"

#include <QFile>
#include <QTransform>

#include <libraw/libraw.h>

#include <memory>

namespace {

struct ProcessedImageDeleter
{
    void operator()(libraw_processed_image_t *image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageDeleter>;

// LibRaw's flip code: 3 half a turn, 5 a quarter turn anticlockwise, 6 clockwise.
QImage oriented(const QImage &image, int flip)
{
    int degrees = 0;
    switch (flip) {
    case 3: degrees = 180; break;
    case 5: degrees = 270; break;
    case 6: degrees = 90; break;
    default: return image;
    }
    return image.transformed(QTransform().rotate(degrees));
}

QImage fromBitmap(const libraw_processed_image_t &bitmap)
{
    if (bitmap.bits != 8 || (bitmap.colors != 3 && bitmap.colors != 1))
        return {};
    const int bytesPerLine = bitmap.width * bitmap.colors;
    if (qint64(bytesPerLine) * bitmap.height > qint64(bitmap.data_size))
        return {};
    const QImage::Format format = bitmap.colors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
    return QImage(bitmap.data, bitmap.width, bitmap.height, bytesPerLine, format).copy();
}

QImage fromProcessed(const libraw_processed_image_t &processed)
{
    if (processed.type == LIBRAW_IMAGE_JPEG)
        return QImage::fromData(processed.data, int(processed.data_size), "JPEG");
    return fromBitmap(processed);
}

QImage embeddedPreview(LibRaw &raw, int maxPixelSize)
{
    if (raw.unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const libraw_thumbnail_t &thumb = raw.imgdata.thumbnail;
    const int thumbSide = qMax<int>(thumb.twidth, thumb.theight);
    const int sensorSide = qMax<int>(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    if (thumbSide < qMin(maxPixelSize, sensorSide))
        return {};
    int result = LIBRAW_SUCCESS;
    const ProcessedImage processed(raw.dcraw_make_mem_thumb(&result));
    if (!processed || result != LIBRAW_SUCCESS)
        return {};
    const QImage preview = fromProcessed(*processed);
    if (preview.isNull() || qMax(preview.width(), preview.height()) < qMin(maxPixelSize, sensorSide))
        return {};
    return ImageFileReader::fitted(oriented(preview, raw.imgdata.sizes.flip), maxPixelSize);
}

QImage developed(LibRaw &raw, const QString &path, int maxPixelSize)
{
    libraw_output_params_t &params = raw.imgdata.params;
    params.output_bps = 8;
    params.use_camera_wb = 1;
    const int shorterSide = qMin<int>(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    params.half_size = maxPixelSize > 0 && maxPixelSize * 2 <= shorterSide ? 1 : 0;
    int result = raw.unpack();
    if (result == LIBRAW_SUCCESS)
        result = raw.dcraw_process();
    if (result != LIBRAW_SUCCESS) {
        qCWarning(lcOrvalen) << "Cannot develop RAW image:" << path << LibRaw::strerror(result);
        return {};
    }
    const ProcessedImage processed(raw.dcraw_make_mem_image(&result));
    if (!processed || result != LIBRAW_SUCCESS) {
        qCWarning(lcOrvalen) << "Cannot develop RAW image:" << path << LibRaw::strerror(result);
        return {};
    }
    return ImageFileReader::fitted(fromBitmap(*processed), maxPixelSize);
}

QImage readOpened(LibRaw &raw, const QString &path, int maxPixelSize)
{
    const QSize size(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    if (!ImageFileReader::isWithinLimits(size)) {
        qCWarning(lcOrvalen) << "RAW image size out of range:" << path << size;
        return {};
    }
    if (maxPixelSize > 0) {
        const QImage preview = embeddedPreview(raw, maxPixelSize);
        if (!preview.isNull())
            return preview;
    }
    return developed(raw, path, maxPixelSize);
}

} // namespace

QImage CameraRawDecoder::read(const QString &path, int maxPixelSize)
{
    try {
        const auto raw = std::make_unique<LibRaw>();
        const int result = raw->open_file(QFile::encodeName(path).constData());
        if (result != LIBRAW_SUCCESS) {
            qCWarning(lcOrvalen) << "Not a readable RAW image:" << path << LibRaw::strerror(result);
            return {};
        }
        return readOpened(*raw, path, maxPixelSize);
    } catch (const std::exception &error) {
        qCWarning(lcOrvalen) << "RAW decoding failed:" << path << error.what();
        return {};
    }
}

QSize CameraRawDecoder::pixelSize(const QString &path)
{
    try {
        const auto raw = std::make_unique<LibRaw>();
        if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
            return {};
        return QSize(raw->imgdata.sizes.width, raw->imgdata.sizes.height);
    } catch (const std::exception &) {
        return {};
    }
}
