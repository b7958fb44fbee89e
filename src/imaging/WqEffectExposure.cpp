/*
 * Turns brightness into opacity: the image is converted to four straight bytes a pixel, and each
 * pixel's alpha is rewritten from the mean of its three colours. Rows are handled one at a time
 * from their own start addresses, so the pixel loop does not depend on the image's row stride.
 */
#include "imaging/WqEffectExposure.h"

#include "imaging/PixelByte.h"
#include "platform/Log.h"

#include <cmath>

QImage WqEffectExposure::exposureImage(const QImage &image, const ExposureSetting &exposureSetting)
{
    qCDebug(lcOrvalen, "image size:%f,%f", double(image.width()), double(image.height()));
    QImage result = image.convertToFormat(QImage::Format_RGBA8888);
    if (result.isNull())
        return result;
    result.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < result.height(); ++y)
        exposureBytes(result.scanLine(y), result.width(), 1, 4, exposureSetting);
    return result;
}

void WqEffectExposure::exposureBytes(quint8 *bytes, int width, int height, int bytesPerPixel,
                                     const ExposureSetting &exposureSetting)
{
    if (bytes == nullptr || width <= 0 || height <= 0 || bytesPerPixel < 4)
        return;
    const double value = std::isfinite(exposureSetting.exposureValue()) ? exposureSetting.exposureValue() : 0.0;
    const bool positive = exposureSetting.exposureMode() != ExposureModeNegative;
    const qint64 count = qint64(width) * height;
    for (qint64 p = 0; p < count; ++p) {
        quint8 *pixel = bytes + p * bytesPerPixel;
        const double gray = (pixel[0] + pixel[1] + pixel[2]) / 3.0;
        // Colours 30, 60 and 90 average 60; with a value of 0.4 the product is 24, or 195 x 0.4 =
        // 78 in the negative mode.
        pixel[3] = PixelByte::wholeByte((positive ? gray : 255.0 - gray) * value);
    }
}
