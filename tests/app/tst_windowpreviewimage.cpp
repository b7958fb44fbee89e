/*
 * Checks how a preview window sizes a picture, lays a design over it and shows the result. One
 * table covers the static size arithmetic alone. The other cases drive a real window with
 * showPreview, and those that read a result first wait for previewShown, which comes after
 * showPreview has returned. They share a red block and a plain grey picture, so a single pixel
 * tells whether the design covers that spot.
 */
#include "app/WindowPreviewImage.h"
#include "support/DesignFixtures.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A red block on a canvas of 400 x 300: centre (100, 75) from the bottom left, 80 x 60.
CanvasDesign blockDesign()
{
    // Counted from the top, as image rows are, the block covers columns 60 to 140 and rows 195 to
    // 255 of 300; the pixel checks below rest on these edges.
    return CanvasDesign(QSizeF(400, 300), {DesignFixtures::solidBlock(QPointF(100, 75), QSizeF(80, 60))});
}

QImage grey(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

bool isRed(const QImage &image, double x, double y)
{
    const QRgb pixel = image.pixel(int(x), int(y));
    return qRed(pixel) > 240 && qGreen(pixel) < 20 && qBlue(pixel) < 20;
}

} // namespace

class TestWindowPreviewImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composedAtTheSizeItIsShown_data();
    void composedAtTheSizeItIsShown();
    void showsTheImageWithTheDesignAtDisplaySize();
    void resizingComposesTheSnapshotAgain();
    void aNewPreviewReplacesTheOld();
    void windowGoneMidCompositionLetsItGo();
};

void TestWindowPreviewImage::composedAtTheSizeItIsShown_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("shown");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("fits") << QSize(300, 200) << QSizeF(800, 600) << 1.0 << QSizeF(300, 200) << QSize(300, 200);
    // Scale 2 asks for 600 x 400 pixels, but the picture has 300 x 200, which is the cap.
    QTest::newRow("fits, never more than its own pixels")
        << QSize(300, 200) << QSizeF(800, 600) << 2.0 << QSizeF(300, 200) << QSize(300, 200);
    QTest::newRow("wide photograph") << QSize(6000, 4000) << QSizeF(800, 600) << 1.0 << QSizeF(800, 533.3333333333333)
                                     << QSize(800, 533);
    // The scale applies before rounding: 533.33 x 2 = 1066.67 gives 1067, where rounding first
    // would give 1066.
    QTest::newRow("wide photograph, double scale")
        << QSize(6000, 4000) << QSizeF(800, 600) << 2.0 << QSizeF(800, 533.3333333333333) << QSize(1600, 1067);
    QTest::newRow("double scale beyond its pixels")
        << QSize(1000, 500) << QSizeF(800, 600) << 2.0 << QSizeF(800, 400) << QSize(1000, 500);
    QTest::newRow("tall") << QSize(1000, 4000) << QSizeF(800, 600) << 1.0 << QSizeF(150, 600) << QSize(150, 600);
    // 10 x 100 / 20000 = 0.05 would round to no row at all, so a side keeps at least 1 pixel.
    QTest::newRow("a sliver keeps a pixel") << QSize(20000, 10) << QSizeF(100, 100) << 1.0 << QSizeF(100, 0.05)
                                            << QSize(100, 1);
    // QSizeF() and QSize() are -1 x -1, so the expected answer is the invalid size, not 0 x 0.
    QTest::newRow("no view") << QSize(300, 200) << QSizeF(0, 600) << 1.0 << QSizeF() << QSize();
    QTest::newRow("no picture") << QSize() << QSizeF(800, 600) << 1.0 << QSizeF() << QSize();
}

void TestWindowPreviewImage::composedAtTheSizeItIsShown()
{
    QFETCH(QSize, picture);
    QFETCH(QSizeF, view);
    QFETCH(double, scale);
    QFETCH(QSizeF, shown);
    QFETCH(QSize, pixels);
    const QSizeF size = WindowPreviewImage::shownSize(picture, view);
    QVERIFY2(std::abs(size.width() - shown.width()) < 1e-9 && std::abs(size.height() - shown.height()) < 1e-9,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QCOMPARE(WindowPreviewImage::compositePixelSize(picture, view, scale), pixels);
}

// A 24-megapixel picture is composed at the window's size, the design stretched over it
// as the canvas stretches it over the picture.
void TestWindowPreviewImage::showsTheImageWithTheDesignAtDisplaySize()
{
    WindowPreviewImage window;
    window.resize(400, 400);
    window.show();
    QSignalSpy shown(&window, &WindowPreviewImage::previewShown);
    window.showPreview(grey(QSize(6000, 4000)), blockDesign());
    QVERIFY(shown.wait());
    const QImage preview = window.previewImage();
    // 4000 x 400 / 6000 = 266.67 rows, rounded up; the view itself keeps its full 400 x 400.
    QCOMPARE(preview.size(), QSize(400, 267));
    QCOMPARE(window.imageViewPreview()->size(), QSize(400, 400));
    QVERIFY(!window.imageViewPreview()->pixmap().isNull());
    // The block's centre is a quarter across and three quarters down; it is a fifth wide.
    const double sx = preview.width() / 400.0;
    const double sy = preview.height() / 300.0;
    QVERIFY(isRed(preview, 100 * sx, 225 * sy));
    // Two points inside the top left corner at (60, 195); the next two checks lie 5 points past
    // the right edge and 5 above the top.
    QVERIFY(isRed(preview, 62 * sx, 197 * sy));
    QVERIFY(!isRed(preview, 145 * sx, 225 * sy));
    QVERIFY(!isRed(preview, 100 * sx, 190 * sy));
    QCOMPARE(preview.pixel(preview.width() - 1, 0), qRgb(128, 128, 128));
}

void TestWindowPreviewImage::resizingComposesTheSnapshotAgain()
{
    WindowPreviewImage window;
    window.resize(400, 300);
    window.show();
    QSignalSpy shown(&window, &WindowPreviewImage::previewShown);
    window.showPreview(grey(QSize(4000, 3000)), blockDesign());
    QVERIFY(shown.wait());
    QCOMPARE(window.previewImage().size(), QSize(400, 300));
    shown.clear();
    // There is no second showPreview: the window must have kept picture and design to compose them
    // anew at 200 x 150.
    window.resize(200, 300);
    QVERIFY(shown.wait());
    const QImage preview = window.previewImage();
    QCOMPARE(preview.size(), QSize(200, 150));
    // At half size the block covers columns 30 to 70, so 50 is its middle and 75 lies outside.
    QVERIFY(isRed(preview, 50, 112));
    QVERIFY(!isRed(preview, 75, 112));
}

void TestWindowPreviewImage::aNewPreviewReplacesTheOld()
{
    WindowPreviewImage window;
    window.resize(400, 300);
    window.show();
    QSignalSpy shown(&window, &WindowPreviewImage::previewShown);
    window.showPreview(grey(QSize(800, 600)), blockDesign());
    // Asked again before the first is done: only the second is shown.
    window.showPreview(grey(QSize(800, 600)), CanvasDesign(QSizeF(400, 300), {}));
    QVERIFY(shown.wait());
    QCOMPARE(shown.count(), 1);
    const QImage preview = window.previewImage();
    QCOMPARE(preview.size(), QSize(400, 300));
    // Both requests give 400 x 300, so this spot, the middle of the first design's block, is what
    // tells them apart.
    QVERIFY(!isRed(preview, 100, 225));
}

// The window may go while a composition runs; the result then reaches no one.
void TestWindowPreviewImage::windowGoneMidCompositionLetsItGo()
{
    auto *window = new WindowPreviewImage;
    window->resize(400, 300);
    window->show();
    window->showPreview(grey(QSize(6000, 4000)), blockDesign());
    delete window;
    // The pool has to finish first, so that processEvents can then deliver whatever it queued for
    // the deleted window. Nothing is compared: the case passes by getting through this.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestWindowPreviewImage)
#include "tst_windowpreviewimage.moc"
