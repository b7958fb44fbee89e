/*
 * Reads a camera RAW file with LibRaw, either as a picture or as a description of its stored
 * pixels. A picture request opens the file, checks the sensor and stretched sizes, tries the
 * embedded preview if a size was asked for, and develops the sensor data when no preview will do.
 * Each stage checks dimensions before the step that would allocate for them. The images handed
 * back own their pixels, because the LibRaw object and its buffers are gone once the call returns.
 */
#include "platform/CameraRawDecoder.h"

#include "platform/ImageFileReader.h"
#include "platform/ImageOrientation.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <libraw/libraw.h>

#include <cmath>
#include <memory>

namespace {

// Memory from LibRaw's dcraw_make_mem calls has to go back through dcraw_clear_mem, not delete;
// this lets a unique_ptr do it on every return path.
struct ProcessedImageDeleter
{
    void operator()(libraw_processed_image_t *image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageDeleter>;

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The developed picture's size: LibRaw stretches the shorter way by the pixel aspect.
QSize developedSize(const libraw_image_sizes_t &sizes)
{
    double width = sizes.width;
    double height = sizes.height;
    // An aspect of 2 turns 4000 x 3000 into 8000 x 3000, and 0.5 turns it into 4000 x 6000. Zero
    // or a negative aspect leaves the size alone, which also avoids dividing by zero.
    if (sizes.pixel_aspect > 1)
        width *= sizes.pixel_aspect;
    else if (sizes.pixel_aspect > 0 && sizes.pixel_aspect < 1)
        height /= sizes.pixel_aspect;
    // Capped while still a double, since converting a value beyond int's range is undefined.
    return QSize(int(std::min(std::round(width), double(INT_MAX))), int(std::min(std::round(height), double(INT_MAX))));
}

// Accepts 8-bit RGB or grey only; anything else, or a buffer shorter than its rows need, gives a
// null image.
QImage fromBitmap(const libraw_processed_image_t &bitmap)
{
    if (bitmap.bits != 8 || (bitmap.colors != 3 && bitmap.colors != 1))
        return {};
    const int bytesPerLine = bitmap.width * bitmap.colors;
    if (qint64(bytesPerLine) * bitmap.height > qint64(bitmap.data_size))
        return {};
    const QImage::Format format = bitmap.colors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
    // The QImage constructor only wraps the LibRaw buffer, whose owner frees it soon after, so
    // copy() is needed to detach the pixels. The explicit row length matters because these rows
    // are packed, while QImage would otherwise assume rows padded to four bytes.
    return QImage(bitmap.data, bitmap.width, bitmap.height, bytesPerLine, format).copy();
}

// A JPEG preview claims a size of its own, which is checked before anything is decoded;
// it is decoded straight at the size asked for.
QImage jpegPreview(const libraw_thumbnail_t &thumb, int maxPixelSize)
{
    QBuffer buffer;
    // fromRawData does not copy, so the thumbnail memory must stay in place until the read below
    // has finished.
    buffer.setData(QByteArray::fromRawData(thumb.thumb, int(thumb.tlength)));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!ImageFileReader::isWithinLimits(size))
        return {};
    reader.setScaledSize(ImageFileReader::fittedSize(size, maxPixelSize));
    return reader.read();
}

QImage bitmapPreview(LibRaw &raw)
{
    const libraw_thumbnail_t &thumb = raw.imgdata.thumbnail;
    // Checked first because dcraw_make_mem_thumb allocates a copy of the bitmap.
    if (!ImageFileReader::isWithinLimits(QSize(thumb.twidth, thumb.theight)))
        return {};
    int result = LIBRAW_SUCCESS;
    const ProcessedImage processed(raw.dcraw_make_mem_thumb(&result));
    return processed && result == LIBRAW_SUCCESS ? fromBitmap(*processed) : QImage();
}

// Returns null whenever the preview is unusable or too small, which sends readOpened on to full
// development.
QImage embeddedPreview(LibRaw &raw, int maxPixelSize)
{
    if (raw.unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const libraw_thumbnail_t &thumb = raw.imgdata.thumbnail;
    // For a 6000 x 4000 sensor and a limit of 1024, the longer side must reach 1024; for an 800 x
    // 600 sensor, 800 is enough.
    const int wanted = qMin<int>(maxPixelSize, qMax<int>(raw.imgdata.sizes.width, raw.imgdata.sizes.height));
    if (qMax<int>(thumb.twidth, thumb.theight) < wanted)
        return {};
    QImage preview;
    if (thumb.tformat == LIBRAW_THUMBNAIL_JPEG && thumb.thumb && thumb.tlength > 0 && thumb.tlength <= INT_MAX)
        preview = jpegPreview(thumb, maxPixelSize);
    else if (thumb.tformat == LIBRAW_THUMBNAIL_BITMAP)
        preview = bitmapPreview(raw);
    // Measured again on the decoded image, because the JPEG's real size can differ from the one
    // the RAW file's header gave for it.
    if (preview.isNull() || qMax(preview.width(), preview.height()) < qMin(wanted, maxPixelSize))
        return {};
    const int orientation = ImageOrientation::ofLibRawFlip(raw.imgdata.sizes.flip);
    return ImageFileReader::fitted(ImageOrientation::applied(preview, orientation), maxPixelSize);
}

// Unlike the preview path, no orientation is applied here: LibRaw already turns the picture it
// produces.
QImage developed(LibRaw &raw, int maxPixelSize, QString *error)
{
    libraw_output_params_t &params = raw.imgdata.params;
    params.output_bps = 8;
    params.use_camera_wb = 1;
    const int shorterSide = qMin<int>(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    // Half size makes one pixel from each 2 x 2 sensor block and is much faster. It is chosen only
    // if the halved shorter side still reaches the limit: with 6000 x 4000, a limit of 2000 gives
    // 3000 x 2000, while 2500 develops in full.
    params.half_size = maxPixelSize > 0 && maxPixelSize * 2 <= shorterSide ? 1 : 0;
    int result = raw.unpack();
    if (result == LIBRAW_SUCCESS)
        result = raw.dcraw_process();
    if (result != LIBRAW_SUCCESS) {
        *error = QStringLiteral("the RAW data cannot be developed: %1").arg(QString::fromLocal8Bit(LibRaw::strerror(result)));
        return {};
    }
    int width = 0;
    int height = 0;
    int colours = 0;
    int bits = 0;
    // Asks for the final dimensions after processing but before dcraw_make_mem_image allocates the
    // output.
    raw.get_mem_image_format(&width, &height, &colours, &bits);
    if (!ImageFileReader::isWithinLimits(QSize(width, height))) {
        *error = QStringLiteral("the developed picture's size %1 is beyond the limits").arg(sizeText(QSize(width, height)));
        return {};
    }
    const ProcessedImage processed(raw.dcraw_make_mem_image(&result));
    if (!processed || result != LIBRAW_SUCCESS) {
        *error = QStringLiteral("the RAW data cannot be developed: %1").arg(QString::fromLocal8Bit(LibRaw::strerror(result)));
        return {};
    }
    return ImageFileReader::fitted(fromBitmap(*processed), maxPixelSize);
}

QImage readOpened(LibRaw &raw, int maxPixelSize, QString *error)
{
    const libraw_image_sizes_t &sizes = raw.imgdata.sizes;
    const QSize sensor(sizes.width, sizes.height);
    const QSize stretched = developedSize(sizes);
    if (!ImageFileReader::isWithinLimits(sensor) || !ImageFileReader::isWithinLimits(stretched)) {
        *error = QStringLiteral("the RAW picture's size %1 (%2 developed) is beyond the limits")
                     .arg(sizeText(sensor), sizeText(stretched));
        return {};
    }
    if (maxPixelSize > 0) {
        const QImage preview = embeddedPreview(raw, maxPixelSize);
        if (!preview.isNull())
            return preview;
    }
    return developed(raw, maxPixelSize, error);
}

} // namespace

// LibRaw reports most failures as codes, but exceptions such as a failed allocation are turned
// into an error text here too. The error pointer is written without a test, so it must not be
// null.
QImage CameraRawDecoder::read(const QString &path, int maxPixelSize, QString *error)
{
    try {
        // Kept on the heap because a LibRaw object is too large to place comfortably on a thread's
        // stack.
        const auto raw = std::make_unique<LibRaw>();
        const int result = raw->open_file(QFile::encodeName(path).constData());
        if (result != LIBRAW_SUCCESS) {
            *error = QStringLiteral("not a readable RAW file: %1").arg(QString::fromLocal8Bit(LibRaw::strerror(result)));
            return {};
        }
        return readOpened(*raw, maxPixelSize, error);
    } catch (const std::exception &failure) {
        *error = QStringLiteral("RAW decoding failed: %1").arg(QString::fromLocal8Bit(failure.what()));
        return {};
    }
}

PixelLayout CameraRawDecoder::layout(const QString &path)
{
    PixelLayout layout;
    try {
        const auto raw = std::make_unique<LibRaw>();
        if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
            return layout;
        layout.size = QSize(raw->imgdata.sizes.width, raw->imgdata.sizes.height);
        layout.colorModel = QStringLiteral("RGB");
        layout.hasAlpha = false;
        // The sensor's bits, from the largest value it records.
        const unsigned maximum = raw->imgdata.color.maximum;
        // A maximum of 16383 has a log2 just under 14, so floor gives 13 and the depth is 14. Zero
        // has no logarithm, so the depth then keeps its default.
        if (maximum > 0)
            layout.depth = int(std::floor(std::log2(double(maximum)))) + 1;
        return layout;
    } catch (const std::exception &) {
        return layout;
    }
}
