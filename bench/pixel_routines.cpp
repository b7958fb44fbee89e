// Times the Gaussian blur, the exposure mask and the colour chain on a 24-megapixel
// picture (6000 x 4000). Prints one line per run; not a test.

#include "imaging/ImageMethods.h"
#include "imaging/PixelRoutines.h"
#include "imaging/WqEffectExposure.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

// Both end colours are opaque, so alpha stays at 255 throughout and the premultiplied channels
// equal the plain ones. The gradient runs corner to corner, which makes values change along rows
// and columns alike.
QImage photoSizedPicture()
{
    QImage image(6000, 4000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(20, 80, 160));
    gradient.setColorAt(1, QColor(240, 200, 40));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Runs the work once, with no warm-up or averaging, and reports wall time in whole milliseconds:
// anything shorter than 1 ms prints as 0.
void time(const char *name, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    std::printf("%-34s %8lld ms\n", name, static_cast<long long>(timer.elapsed()));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QImage picture = photoSizedPicture();
    std::printf("picture %d x %d\n", picture.width(), picture.height());
    for (double radius : {2.0, 10.0, 50.0}) {
        const QByteArray name = "gaussian blur, radius " + QByteArray::number(radius);
        time(name.constData(), [&] { ImageMethods::gaussianBlurOfRadiusWithImage(picture, radius); });
    }
    ExposureSetting exposure;
    exposure.setExposureMode(ExposureModePositive);
    exposure.setExposureValue(0.8);
    time("exposure mask", [&] { WqEffectExposure::exposureImage(picture, exposure); });
    // The colour routine gets a writable pointer, so it works on this converted copy and not on
    // the picture. At four bytes a pixel a row takes 24000 bytes, a multiple of four, so QImage
    // adds no padding and the pixels lie in one unbroken run.
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    time("colour replacement", [&] {
        PixelRoutines::swapRGBForPixels(rgba.bits(), rgba.width(), rgba.height(), 4, RgbaColor(1, 0, 0, 1),
                                        RgbaColor(0, 0, 1, 1), 1.0, 0.5, 1.0, 0.5);
    });
    // Uses the same buffer again, so it starts from whatever the replacement run left there.
    time("tint", [&] {
        PixelRoutines::swapRGBForPixels(rgba.bits(), rgba.width(), rgba.height(), 4, RgbaColor(1, 0, 0, 1),
                                        std::nullopt, 0.5, 0.5, 1.0, 0.5);
    });
    return 0;
}
