/*
 * Compares what the canvas draws on the screen with the picture made for output from a snapshot of
 * its design. The first test builds a scene with a text and a picture, renders it at 400 by 300,
 * then scales the snapshot on a worker thread and draws it there. Frames, the box around the ink
 * and the pixels themselves are then compared after bringing the output back to the screen's
 * scale. The second test starts from a screen that does show marks and requires an output without
 * ink.
 */
#include "canvas/HnTextView.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"
#include "design/CanvasDesign.h"
#include "design/CanvasObjectGeometry.h"
#include "imaging/BivoGraphic.h"
#include "support/DesignFixtures.h"
#include "support/SceneDriver.h"

#include <QtTest>

#include <QGraphicsScene>
#include <QPainter>
#include <QThread>
#include <QtConcurrent>

namespace {

// The box around every pixel that is not fully transparent.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An alpha of 32 or less does not count, so faint antialiased fringes cannot widen the
            // box.
            if (qAlpha(row[x]) > 32)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    // Without ink the rectangle stays null and isEmpty() is true, which both tests rely on.
    return bounds;
}

// The mean difference of all channels, 0 to 255, and the share of pixels whose largest
// channel difference is more than a third of the range, as image test suites compare
// renderings that may differ in antialiasing.
struct Difference
{
    double mean = 0.0;
    double strayShare = 0.0;
};

// The loops follow the size of a, so b must be at least as large, and a must have pixels because
// the sums are divided by their number.
Difference compare(const QImage &a, const QImage &b)
{
    // Premultiplied colours make fully transparent pixels equal whatever colour they held, and the
    // 32-bit format is what the casts to QRgb below need.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0.0;
    qint64 strays = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int d[] = {std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                             std::abs(qBlue(l[x]) - qBlue(r[x])), std::abs(qAlpha(l[x]) - qAlpha(r[x]))};
            total += d[0] + d[1] + d[2] + d[3];
            // 85 is a third of 255. One channel above it makes the whole pixel a stray, so a pixel
            // counts once at most.
            if (*std::max_element(std::begin(d), std::end(d)) > 85)
                ++strays;
        }
    }
    const double pixels = double(left.width()) * left.height();
    return {total / (4 * pixels), strays / pixels};
}

} // namespace

class TestCanvasOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputCopyMatchesTheScreenAtThePixelSize_data();
    void outputCopyMatchesTheScreenAtThePixelSize();
    void snapshotCarriesNoMarksOfTheScreen();
};

void TestCanvasOutput::outputCopyMatchesTheScreenAtThePixelSize_data()
{
    QTest::addColumn<QSize>("output");
    // Both sizes keep the 4:3 shape of the 400 by 300 canvas, so a single factor, 3 or 2.5, holds
    // for width and height.
    QTest::newRow("three times") << QSize(1200, 900);
    QTest::newRow("two and a half times") << QSize(1000, 750);
}

void TestCanvasOutput::outputCopyMatchesTheScreenAtThePixelSize()
{
    QFETCH(QSize, output);
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    QCOMPARE(canvas->frame().size(), QSizeF(400, 300));

    auto text = canvas->addText(QStringLiteral("Watermark"), QPointF(60, 150), ObjectTypeText);
    text->scaleWholeText(1.6);
    text->imageSetting().setRotateDegreeFrame(30.0);
    text->imageSetting().setColorBackground(RgbaColor(0.1, 0.2, 0.5, 0.8));
    text->imageSetting().setWidthImageFrame(10.0);
    text->imageSetting().setColorImageFrame(RgbaColor(1.0, 0.5, 0.0, 1.0));
    text->imageSetting().setRadiusPercentX(0.3);
    text->initSubView();
    auto picture = canvas->addText(QString(), QPointF(290, 90), ObjectTypeImage);
    picture->setFrame(QRectF(0, 0, 140, 90));
    picture->viewCropImage()->setImageCurrent(DesignFixtures::stripes());
    picture->imageSetting().setWidthImageFrame(8.0);
    picture->imageSetting().setImageAlpha(0.9);
    picture->initSubView();
    // The output carries no selection marks, so the screen is drawn with nothing selected;
    // otherwise the marks would count as differences.
    canvas->selectAll(false);

    QImage screen(400, 300, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    {
        QPainter painter(&screen);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The canvas's own rectangle is mapped onto the whole image, which gives one pixel for
        // each canvas unit.
        canvas->scene()->render(&painter, QRectF(0, 0, 400, 300), canvas->sceneBoundingRect());
    }

    const CanvasDesign snapshot = canvas->designSnapshot();
    QThread *drawnOn = nullptr;
    CanvasDesign scaled;
    // Waiting on the future could run the task on this thread; the watcher lets it run
    // where the export's would.
    QFutureWatcher<QImage> watcher;
    // The spy is attached before the future is set, so that even a task that ends at once is
    // noticed.
    QSignalSpy finished(&watcher, &QFutureWatcher<QImage>::finished);
    // The snapshot and the size are copied into the task, while drawnOn and scaled are written
    // through references. This thread must therefore not read those two before the finished signal
    // has arrived.
    watcher.setFuture(QtConcurrent::run([snapshot, output, &drawnOn, &scaled] {
        drawnOn = QThread::currentThread();
        scaled = snapshot.scaledToSize(QSizeF(output));
        return BivoGraphic::imageOfView(&scaled);
    }));
    QVERIFY(finished.wait());
    const QImage rendered = watcher.result();
    QVERIFY(drawnOn != QThread::currentThread());
    QCOMPARE(rendered.size(), output);

    // Centres and pictures scale exactly; a text object's width is its text's, which
    // scales with the font, plus a padding of fixed width.
    const double k = output.width() / 400.0;
    QCOMPARE(scaled.objects().size(), 2);
    // The padding is taken off both widths before they are compared. With a text 100 wide and a
    // total padding of p, the screen has 100 + p and the threefold output 300 + p, not 300 + 3p.
    const double padding = 2 * CanvasObjectGeometry::kTextPadding;
    const QRectF screenText = text->frame();
    const QRectF outputText = scaled.objects().at(0).frame();
    QVERIFY((outputText.center() - screenText.center() * k).manhattanLength() < 1e-6);
    QVERIFY(std::abs((outputText.width() - padding) - (screenText.width() - padding) * k) < 0.01 * outputText.width());
    QVERIFY(std::abs(outputText.height() - screenText.height() * k) < 0.03 * outputText.height());
    QCOMPARE(scaled.objects().at(1).frame(), QRectF(picture->frame().topLeft() * k, picture->frame().size() * k));

    const QRect screenInk = inkBounds(screen);
    const QRect outputInk = inkBounds(rendered);
    QVERIFY(!screenInk.isEmpty());
    // The slack is in screen pixels, since the output's edges are divided by k first: 4 of them
    // are 12 output pixels at three times the size.
    const double slack = 4.0;
    QVERIFY2(std::abs(outputInk.left() / k - screenInk.left()) < slack
                 && std::abs(outputInk.top() / k - screenInk.top()) < slack
                 && std::abs(outputInk.right() / k - screenInk.right()) < slack
                 && std::abs(outputInk.bottom() / k - screenInk.bottom()) < slack,
             qPrintable(QStringLiteral("screen %1,%2 %3x%4, output %5,%6 %7x%8")
                            .arg(screenInk.x()).arg(screenInk.y()).arg(screenInk.width()).arg(screenInk.height())
                            .arg(outputInk.x()).arg(outputInk.y()).arg(outputInk.width()).arg(outputInk.height())));

    // compare() pairs pixels by position, so the output is first reduced to the size of the screen
    // image.
    const QImage reduced = rendered.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference difference = compare(screen, reduced);
    // Of the 120,000 pixels fewer than 2,400 may be strays, and the mean may not reach 4 of 255.
    QVERIFY2(difference.mean < 4.0 && difference.strayShare < 0.02,
             qPrintable(QStringLiteral("mean %1, strays %2").arg(difference.mean).arg(difference.strayShare)));
}

// Selection, remove buttons and the empty place of a picture are the screen's, never the
// output's.
void TestCanvasOutput::snapshotCarriesNoMarksOfTheScreen()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(200, 200), canvas);
    auto empty = canvas->addText(QString(), QPointF(100, 100), ObjectTypeImage);
    canvas->setModeOperation(WatermarkViewModeRemove);
    QVERIFY(empty->bSelected());
    QImage screen(200, 200, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    {
        QPainter painter(&screen);
        canvas->scene()->render(&painter, QRectF(0, 0, 200, 200), canvas->sceneBoundingRect());
    }
    // The screen must show ink here, or the empty output checked below would prove nothing.
    QVERIFY(!inkBounds(screen).isEmpty());
    const CanvasDesign snapshot = canvas->designSnapshot();
    const QImage rendered = BivoGraphic::imageOfView(&snapshot);
    QCOMPARE(rendered.size(), QSize(200, 200));
    QVERIFY(inkBounds(rendered).isEmpty());
}

QTEST_MAIN(TestCanvasOutput)
#include "tst_canvasoutput.moc"
