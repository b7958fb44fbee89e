// Times moving one selected object across a design canvas of 100 objects (90 texts and
// 10 pictures) as a drag does it: each frame is one step of the object's pan handler
// (the layout) and a repaint of the view that shows the canvas (the paint), both of the
// region the object left and entered, as the view repaints during a drag, and of the
// whole canvas. Prints the times per frame; not a test.

#include "canvas/HnTextView.h"
#include "canvas/ViewItemHost.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds a fixed grid of objects, selects one and sends it a whole pan gesture: Began, 300 Changed
// steps, then Ended. The host is not shown and no event loop runs, so painting happens where
// render is called, which keeps layout and paint times apart. Each step adds one time to each of
// three lists, so equal indexes belong to the same frame. The lists are sorted and summarised
// after the gesture has ended.
constexpr int kObjects = 100;
constexpr int kFrames = 300;
const QSize kCanvas(1600, 1000);

QImage picture()
{
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 800, 500);
    gradient.setColorAt(0, QColor(20, 80, 160));
    gradient.setColorAt(1, QColor(240, 200, 40));
    painter.fillRect(image.rect(), gradient);
    return image;
}

void fill(WqWatermarkView &canvas)
{
    const QImage shown = picture();
    for (int i = 0; i < kObjects; ++i) {
        // Ten columns 150 apart and rows 95 apart: object 44 goes to 80 + 4 * 150 = 680 and 60 + 4
        // * 95 = 440.
        const QPointF place(80 + (i % 10) * 150, 60 + (i / 10) * 95);
        if (i % 10 == 9) {
            auto object = canvas.addText(QString(), place, ObjectTypeImage);
            object->setFrame(QRectF(0, 0, 120, 75));
            object->viewCropImage()->setImageCurrent(shown);
        } else {
            auto object = canvas.addText(QStringLiteral("Watermark %1").arg(i), place, ObjectTypeText);
            object->imageSetting().setRotateDegreeFrame(i % 7 * 5.0);
            object->imageSetting().setWidthImageFrame(5.0);
            object->initSubView();
        }
    }
    canvas.selectAll(false);
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // The position is cut to a whole index: with 300 values the median is item 149 and the 95th
    // percentile item 284. The list must not be empty. It is taken by value, so sorting leaves the
    // caller's frame order alone.
    return values[size_t(share * double(values.size() - 1))];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *canvas = new WqWatermarkView;
    ViewItemHost host(canvas);
    host.resize(kCanvas);
    fill(*canvas);
    const std::shared_ptr<HnTextView> moved = canvas->arrayTextContent().at(44);
    moved->setBSelected(true);

    QImage frame(kCanvas, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> layout;
    std::vector<double> regionPaint;
    std::vector<double> wholePaint;
    const QPointF start = moved->imageSetting().pointCenter();
    moved->handlePanGestureImageView({GestureState::Began, start, 0.0});
    QElapsedTimer timer;
    for (int i = 0; i < kFrames; ++i) {
        // The pointer moves 2 to the right each frame and falls back to the starting height every
        // 50 frames, after reaching 49 * 1.5 = 73.5.
        const QPointF pointer = start + QPointF(i * 2.0, (i % 50) * 1.5);
        // Read before the step, because afterwards the object no longer tells which place it left.
        const QRectF left = moved->sceneBoundingRect();
        timer.start();
        moved->handlePanGestureImageView({GestureState::Changed, pointer, 0.0});
        layout.push_back(timer.nsecsElapsed() / 1e6);
        // The old and new places together, in viewport pixels, with 2 pixels more on each side for
        // edges that rounding or smoothing spreads. This is worked out between the two timings and
        // counts in neither.
        const QRect dirty = host.mapFromScene(left | moved->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
        timer.start();
        host.viewport()->render(&frame, dirty.topLeft(), QRegion(dirty));
        regionPaint.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        host.viewport()->render(&frame);
        wholePaint.push_back(timer.nsecsElapsed() / 1e6);
    }
    moved->handlePanGestureImageView({GestureState::Ended, start, 0.0});

    std::printf("canvas %d x %d, %d objects, %d frames moving one selected object\n", kCanvas.width(),
                kCanvas.height(), kObjects, kFrames);
    auto report = [](const char *name, const std::vector<double> &times) {
        std::printf("%-40s median %7.3f ms   95th %7.3f ms\n", name, percentile(times, 0.5), percentile(times, 0.95));
    };
    // Layout and paint are added frame by frame, because the median of the sums need not equal the
    // sum of the medians.
    std::vector<double> frameTimes(layout.size());
    for (size_t i = 0; i < frameTimes.size(); ++i)
        frameTimes[i] = layout[i] + regionPaint[i];
    report("layout", layout);
    report("paint of the region the object crossed", regionPaint);
    report("frame (layout + that paint)", frameTimes);
    report("paint of the whole canvas", wholePaint);
    return 0;
}
