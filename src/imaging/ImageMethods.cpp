/*
 * Makes pictures by painting the source onto a fresh transparent canvas or a converted copy, and
 * saves them through one shared writer. Computed lengths pass through integerPart or
 * coveringLength first, so NaN, negative and huge sizes do not reach QImage. A side that comes to
 * 0 gives a null canvas, which cannot be painted on and is returned as it is.
 */
#include "imaging/ImageMethods.h"

#include "imaging/GaussianBlur.h"
#include "platform/ImageFileWriter.h"
#include "platform/Log.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Converting a double beyond int's range is undefined, hence the cap; 99.9 gives 99.
int integerPart(qreal length)
{
    if (!std::isfinite(length) || length <= 0.0)
        return 0;
    return int(std::min<qreal>(length, std::numeric_limits<int>::max()));
}

// Canvases of rotated bounds round up, so no corner of the picture is cut; the small
// allowance keeps 100.0000000001 from becoming 101.
int coveringLength(qreal length)
{
    return integerPart(std::ceil(length - 1e-6));
}

QImage transparentImage(const QSize &size)
{
    // QImage leaves new pixels unset, so they must be cleared before anything is blended over
    // them.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool writeImage(const QImage &image, const QString &path, const QString &typeIdentifier,
                const QVariantMap &properties)
{
    QString error;
    if (ImageFileWriter::write(path, image, typeIdentifier, properties, &error))
        return true;
    qCWarning(lcOrvalen) << "cannot write" << path << error;
    return false;
}

} // namespace

QImage ImageMethods::newImageWithColorSize(const RgbaColor &color, const QSizeF &targetSize)
{
    QImage image(QSize(integerPart(targetSize.width()), integerPart(targetSize.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(color.toQColor());
    return image;
}

QImage ImageMethods::imageTintedWithColor(const QImage &image, const std::optional<RgbaColor> &color)
{
    if (!color || image.isNull())
        return image;
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(1.0);
    QPainter painter(&tinted);
    // Source atop keeps the alpha already there: an opaque colour over a half transparent pixel
    // gives that colour at half alpha, and a translucent one lets the old colour show through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(tinted.rect(), color->toQColor());
    return tinted;
}

QImage ImageMethods::imageWithNewSize(const QImage &image, const QSizeF &size)
{
    QImage resized = transparentImage(QSize(integerPart(size.width()), integerPart(size.height())));
    if (resized.isNull() || image.isNull())
        return resized;
    QPainter painter(&resized);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target keeps its fraction: for a width of 99.9 the canvas has 99 columns and the last
    // 0.9 is cut off, not squeezed in.
    painter.drawImage(QRectF(QPointF(0, 0), size), image, QRectF(image.rect()));
    return resized;
}

QImage ImageMethods::imageByScalingToSize(const QImage &image, const QSizeF &size)
{
    return imageWithNewSize(image, size);
}

QImage ImageMethods::imageWithAlpha(const QImage &image, double opacity)
{
    if (image.isNull())
        return QImage();
    QImage faded = transparentImage(image.size());
    QPainter painter(&faded);
    painter.setOpacity(std::isfinite(opacity) ? opacity : 0.0);
    // Source and target match pixel for pixel, so nothing is resampled; with opacity 1 this serves
    // other methods as a plain premultiplied copy.
    painter.drawImage(QRectF(faded.rect()), image, QRectF(image.rect()));
    return faded;
}

QImage ImageMethods::gaussianBlurOfRadiusWithImage(const QImage &image, double radius)
{
    if (image.isNull())
        return QImage();
    // Negated so that NaN also takes the unblurred path; otherwise the radius is used as the
    // Gaussian's sigma.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return imageWithAlpha(image, 1.0);
    return GaussianBlur::blurred(image, radius);
}

QImage ImageMethods::imageRotatedByDegrees(const QImage &image, double degrees)
{
    if (image.isNull())
        return QImage();
    if (!std::isfinite(degrees))
        return imageWithAlpha(image, 1.0);
    const qreal w = image.width();
    const qreal h = image.height();
    const qreal radians = qDegreesToRadians(degrees);
    // The turned rectangle's extent along each axis: 100 x 50 at 45 degrees needs 106.07 both
    // ways, so the canvas is 107 x 107.
    const qreal boundsWidth = std::abs(w * std::cos(radians)) + std::abs(h * std::sin(radians));
    const qreal boundsHeight = std::abs(w * std::sin(radians)) + std::abs(h * std::cos(radians));
    QImage rotated = transparentImage(QSize(coveringLength(boundsWidth), coveringLength(boundsHeight)));
    if (rotated.isNull())
        return rotated;
    QTransform transform;
    // Points go through these steps in reverse: the picture's centre moves to the origin, the turn
    // happens there, then the centre moves to the middle of the canvas.
    transform.translate(rotated.width() / 2.0, rotated.height() / 2.0);
    // Qt's y axis points down, so a positive angle already turns clockwise.
    transform.rotate(degrees);
    transform.translate(-w / 2.0, -h / 2.0);
    QPainter painter(&rotated);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.drawImage(QRectF(0, 0, w, h), image, QRectF(image.rect()));
    return rotated;
}

bool ImageMethods::saveAsJpegWithName(const QImage &image, const QString &path)
{
    return writeImage(image, path, QStringLiteral("public.jpeg"), {{ImageFileWriter::qualityKey, 1.0}});
}

bool ImageMethods::saveAsPNGWithName(const QImage &image, const QString &path)
{
    return writeImage(image, path, QStringLiteral("public.png"), {});
}
