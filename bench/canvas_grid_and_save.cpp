// Times the two canvas commands that can make or write much at once: a grid of the largest
// size offered (kMatrixDuplicateMaximum rows and columns) of a text object and of an image
// object on a shown canvas, and saving a design with a 24-megapixel picture, split into
// the GUI thread's share (freezing the design) and the whole save until it is reported.
// Prints the times; not a test.

#include "canvas/HnTextView.h"
#include "canvas/ViewItemHost.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QSize kCanvas(1600, 1000);

QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 80, 160));
    gradient.setColorAt(1, QColor(240, 200, 40));
    painter.fillRect(image.rect(), gradient);
    return image;
}

double timeGrid(WqWatermarkView &canvas, const std::shared_ptr<HnTextView> &object)
{
    const int side = WqWatermarkView::kMatrixDuplicateMaximum;
    QElapsedTimer timer;
    timer.start();
    canvas.matrixDuplicateObject(object, side, side);
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    {
        auto *canvas = new WqWatermarkView;
        ViewItemHost host(canvas);
        host.resize(kCanvas);
        host.show();
        auto text = canvas->addText(QStringLiteral("Watermark"), QPointF(700, 480), ObjectTypeText);
        std::printf("grid of %d x %d text copies: %.0f ms\n", WqWatermarkView::kMatrixDuplicateMaximum,
                    WqWatermarkView::kMatrixDuplicateMaximum, timeGrid(*canvas, text));
    }
    {
        auto *canvas = new WqWatermarkView;
        ViewItemHost host(canvas);
        host.resize(kCanvas);
        host.show();
        auto image = canvas->addText(QString(), QPointF(800, 500), ObjectTypeImage);
        image->setFrame(QRectF(0, 0, 400, 250));
        image->viewCropImage()->setImageCurrent(picture(QSize(800, 500)));
        std::printf("grid of %d x %d image copies: %.0f ms\n", WqWatermarkView::kMatrixDuplicateMaximum,
                    WqWatermarkView::kMatrixDuplicateMaximum, timeGrid(*canvas, image));
    }
    {
        auto *canvas = new WqWatermarkView;
        ViewItemHost host(canvas);
        host.resize(kCanvas);
        auto image = canvas->addText(QString(), QPointF(800, 500), ObjectTypeImage);
        image->setFrame(QRectF(0, 0, 400, 250));
        image->viewCropImage()->setImageCurrent(picture(QSize(6000, 4000)));
        canvas->addText(QStringLiteral("Watermark"), QPointF(100, 100), ObjectTypeText);
        QEventLoop loop;
        QObject::connect(canvas, &WqWatermarkView::designSaved, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        canvas->saveViewsToDictSetting();
        const double gui = double(timer.nsecsElapsed()) / 1e6;
        loop.exec();
        std::printf("saving a design with a 6000 x 4000 picture: %.1f ms on the GUI thread, %.0f ms in all\n", gui,
                    double(timer.nsecsElapsed()) / 1e6);
    }
    return 0;
}
