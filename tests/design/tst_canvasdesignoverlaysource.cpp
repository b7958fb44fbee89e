/*
 * Checks that a design drawn as separate overlay pieces looks like the canvas's own full render,
 * that the pieces stay small, and that an export puts them in the right place. The helpers build
 * designs with turned, bordered objects; the source renders them to pieces for a given pixel size,
 * and composited lays those over a clear image for comparison. Expected places come from
 * drawnBounds of the scaled objects. The last test runs a whole export from a JPEG file to the
 * written result and looks at its pixels.
 */
#include "design/CanvasDesignOverlaySource.h"
#include "design/CanvasObjectGeometry.h"
#include "imaging/BatchExportRunner.h"
#include "imaging/BivoGraphic.h"
#include "imaging/ExportOverlay.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageHeaderResolution.h"
#include "support/DesignFixtures.h"
#include "support/ImageFixtures.h"
#include "support/RichTextFixtures.h"

#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

// Shared by all the designs except the one in the export test. It is 4 to 3, so 800 x 600 and 1000
// x 750 scale both directions alike.
const QSizeF canvasSize(400, 300);

// Background, border, rounded corners and an optional turn are all set, so a comparison of renders
// covers more than the letters.
CanvasObjectModel textObject(const QPointF &center, double degrees)
{
    CanvasObjectModel model;
    model.text = RichTextFixtures::textOf(QStringLiteral("Watermark"), 32);
    model.size = CanvasObjectGeometry::textObjectSize(RichTextFixtures::measured(model.text), true);
    model.imageSetting.setPointCenter(center);
    model.imageSetting.setRotateDegreeFrame(degrees);
    model.imageSetting.setColorBackground(RgbaColor(0.1, 0.2, 0.5, 0.8));
    model.imageSetting.setWidthImageFrame(10.0);
    model.imageSetting.setColorImageFrame(RgbaColor(1.0, 0.5, 0.0, 1.0));
    model.imageSetting.setRadiusPercentX(0.3);
    return model;
}

// The holder is turned inside the object, so its corners reach beyond the object's frame.
CanvasObjectModel pictureObject(const QPointF &center, const QSizeF &size, double degrees, const QImage &picture)
{
    CanvasObjectModel model;
    model.objectType = ObjectTypeImage;
    model.size = size;
    model.picture = picture;
    model.imageSetting.setPointCenter(center);
    model.imageSetting.setRotateDegreeFrame(degrees);
    model.imageSetting.setImageAlpha(0.9);
    model.imageSetting.setWidthImageFrame(8.0);
    model.pictureSetting.setImageDisplayType(ImageDisplayTypeFullfill);
    model.pictureSetting.setRotateDegreeFrame(15.0);
    return model;
}

// The two objects lie far enough apart to be rendered as two pieces, on which the expected counts
// below rely.
CanvasDesign design()
{
    return CanvasDesign(canvasSize, {textObject(QPointF(130, 200), 30.0),
                                     pictureObject(QPointF(290, 90), QSizeF(140, 90), -20.0, DesignFixtures::stripes())});
}

// Copies overlapping like a dense grid, each turned a little: their boxes hold more
// pixels than the box around them all.
CanvasDesign crowdedDesign()
{
    QList<CanvasObjectModel> objects;
    // Fifteen copies with centres 30 apart across and 20 apart up, much closer than one text is
    // wide, so that they must be joined into one piece.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column)
            objects.append(textObject(QPointF(150 + 30 * column, 150 + 20 * row), 10.0));
    }
    return CanvasDesign(canvasSize, objects);
}

// The bounds are united as fractions and widened to whole pixels once at the end. drawnBounds is
// given the picture's height because centres are measured from the bottom and pixel rows from the
// top.
QRect unitedBounds(const CanvasDesign &design, const QSize &size)
{
    QRectF united;
    const CanvasDesign scaled = design.scaledToSize(QSizeF(size));
    for (const CanvasObjectModel &object : scaled.objects())
        united |= object.drawnBounds(size.height());
    return united.toAlignedRect();
}

// Starts from a fully clear image, so what is compared is the pieces alone, with no colour of a
// picture below them.
QImage composited(const QList<ExportOverlayPiece> &pieces, const QSize &size)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    ExportOverlay(size, pieces).compositeOnto(target, 0);
    return target;
}

// Brings the reference into the format composited uses, so that the two can be compared pixel
// value by pixel value.
QImage fullRender(const CanvasDesign &design, const QSize &size)
{
    const CanvasDesign scaled = design.scaledToSize(QSizeF(size));
    return BivoGraphic::imageOfView(&scaled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    // Both images must have the same size and 32-bit pixels, since the loops run over the first
    // one's bounds and read both rows as QRgb. The values are premultiplied, so a colour
    // difference weighs less where a pixel is nearly clear.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                                std::abs(qBlue(l[x]) - qBlue(r[x])), std::abs(qAlpha(l[x]) - qAlpha(r[x]))});
        }
    }
    return largest;
}

QRect pieceRect(const ExportOverlayPiece &piece)
{
    return QRect(piece.position, piece.image.size());
}

// Guards the comparisons: two blank images would agree perfectly, and a blank piece could still
// have the right place.
bool holdsInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestCanvasDesignOverlaySource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void piecesMatchTheFullRender_data();
    void piecesMatchTheFullRender();
    void piecesCoverOnlyTheTurnedBounds_data();
    void piecesCoverOnlyTheTurnedBounds();
    void nothingToDrawGivesNoPieces_data();
    void nothingToDrawGivesNoPieces();
    void rendersOnSeveralThreadsAtOnce();
    void exportDrawsTheDesignAtTheSourcesPixelSize_data();
    void exportDrawsTheDesignAtTheSourcesPixelSize();
};

// The pieces laid over a clear picture give what the canvas's own full render at that
// size gives: the same objects at the same places.
void TestCanvasDesignOverlaySource::piecesMatchTheFullRender_data()
{
    QTest::addColumn<CanvasDesign>("design");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pieceCount");
    QTest::newRow("the canvas's own size") << design() << canvasSize.toSize() << 2;
    // 1000 / 400 = 2.5 in both directions. The row after it stretches unevenly, 1200 / 400 = 3
    // across and 450 / 300 = 1.5 up, so turned objects must follow two different ratios.
    QTest::newRow("two and a half times") << design() << QSize(1000, 750) << 2;
    QTest::newRow("another aspect") << design() << QSize(1200, 450) << 2;
    QTest::newRow("smaller") << design() << QSize(160, 120) << 2;
    QTest::newRow("crowded copies in one piece") << crowdedDesign() << QSize(1000, 750) << 1;
}

void TestCanvasDesignOverlaySource::piecesMatchTheFullRender()
{
    QFETCH(CanvasDesign, design);
    QFETCH(QSize, size);
    QFETCH(int, pieceCount);
    const CanvasDesignOverlaySource source(design);
    const QList<ExportOverlayPiece> pieces = source.renderOverlay(size);
    QCOMPARE(pieces.size(), pieceCount);
    const QImage reference = fullRender(source.design(), size);
    QVERIFY(holdsInk(reference));
    const int difference = largestDifference(composited(pieces, size), reference);
    // Two steps out of 255 are allowed, for the rounding that differs when objects are blended
    // through a piece instead of straight onto the canvas.
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
}

void TestCanvasDesignOverlaySource::piecesCoverOnlyTheTurnedBounds_data()
{
    QTest::addColumn<CanvasDesign>("design");
    QTest::addColumn<QList<QRect>>("expected");
    const QSize size(800, 600);
    const double height = size.height();
    const CanvasDesign scaled = design().scaledToSize(QSizeF(size));
    QList<QRect> turned;
    // The bounds are listed in the design's object order, because the test compares pieces and
    // expectations by index.
    for (const CanvasObjectModel &object : scaled.objects())
        turned.append(object.drawnBounds(height).toAlignedRect());
    QTest::newRow("turned text and picture") << design() << turned;

    // Half off the left edge: the piece starts at the picture's edge.
    const CanvasDesign offEdge(canvasSize, {pictureObject(QPointF(0, 150), QSizeF(100, 60), 0.0, DesignFixtures::stripes())});
    // The object is centred on x 0 and 100 wide, so at twice the size its frame runs from -100 to
    // 100. The expected box begins at 0 and keeps the right edge.
    const QRectF leftHalf = offEdge.scaledToSize(QSizeF(size)).objects().constFirst().drawnBounds(height);
    QTest::newRow("half off the picture")
        << offEdge << QList<QRect>{QRectF(0, leftHalf.top(), leftHalf.right(), leftHalf.height()).toAlignedRect()};

    // At twice the size the first text is centred 1000 pixels left of the picture and must give no
    // piece at all, not an empty one. The single expected box is the second object's, index 1.
    const CanvasDesign oneOff(canvasSize, {textObject(QPointF(-500, 150), 0.0), textObject(QPointF(200, 150), 0.0)});
    QTest::newRow("one object off the picture")
        << oneOff
        << QList<QRect>{oneOff.scaledToSize(QSizeF(size)).objects().at(1).drawnBounds(height).toAlignedRect()};

    QTest::newRow("crowded copies share their box") << crowdedDesign()
                                                    << QList<QRect>{unitedBounds(crowdedDesign(), size)};
}

// Each piece is its object's turned bounds (or crowded objects' shared box) within the
// picture and a pixel of smoothing around them, never a full-frame layer.
void TestCanvasDesignOverlaySource::piecesCoverOnlyTheTurnedBounds()
{
    QFETCH(CanvasDesign, design);
    QFETCH(QList<QRect>, expected);
    const QSize size(800, 600);
    const QList<ExportOverlayPiece> pieces = CanvasDesignOverlaySource(design).renderOverlay(size);
    // The counts must agree before the loop, which uses one index for both lists.
    QCOMPARE(pieces.size(), expected.size());
    qint64 covered = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QRect rect = pieceRect(pieces.at(i));
        // The expected bounds are cut to the picture, as an object may reach over its edge but a
        // piece may not be required to.
        const QRect bounds = expected.at(i).intersected(QRect(QPoint(0, 0), size));
        // The piece has to hold the whole bounds and may be at most two pixels larger on each
        // side, which leaves room for smoothing and rounding.
        QVERIFY2(rect.contains(bounds) && bounds.adjusted(-2, -2, 2, 2).contains(rect),
                 qPrintable(QStringLiteral("piece %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
        QVERIFY(holdsInk(pieces.at(i).image));
        covered += qint64(rect.width()) * rect.height();
    }
    // The areas are added up, overlaps counted twice, and must stay below half of 800 x 600, which
    // is 240000 pixels. A single full-frame layer would already break this.
    QVERIFY(covered < qint64(size.width()) * size.height() / 2);
}

void TestCanvasDesignOverlaySource::nothingToDrawGivesNoPieces_data()
{
    QTest::addColumn<CanvasDesign>("design");
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty design") << CanvasDesign(canvasSize, {}) << QSize(800, 600);
    // A width of 0 is enough to give no pieces, even though the design has objects and the height
    // is usable.
    QTest::newRow("empty picture") << design() << QSize(0, 600);
    // One text lies far to the left; the other is centred at 900 on a canvas 300 high, far above
    // the top edge.
    QTest::newRow("every object off the picture")
        << CanvasDesign(canvasSize, {textObject(QPointF(-400, 150), 45.0), textObject(QPointF(200, 900), 0.0)})
        << QSize(800, 600);
}

void TestCanvasDesignOverlaySource::nothingToDrawGivesNoPieces()
{
    QFETCH(CanvasDesign, design);
    QFETCH(QSize, size);
    QVERIFY(CanvasDesignOverlaySource(design).renderOverlay(size).isEmpty());
}

// Workers of an export render at once, for the same and for different sizes, and get
// what one worker alone gets. (Qt draws large glyphs a little differently on the GUI
// thread, so the comparison is between workers.)
void TestCanvasDesignOverlaySource::rendersOnSeveralThreadsAtOnce()
{
    // One source is shared by all the workers, so renderOverlay must not keep changing state in it
    // without protection. The lambdas hold it by reference, which works because both runs are
    // waited for before it goes.
    const CanvasDesignOverlaySource source(design());
    const QList<QSize> sizes{QSize(1000, 750), QSize(600, 450)};
    QThreadPool pool;
    // result() blocks until the single worker is done, so the reference images are complete before
    // the parallel run begins.
    const QList<QImage> alone = QtConcurrent::run(&pool, [&] {
        QList<QImage> images;
        for (const QSize &size : sizes)
            images.append(composited(source.renderOverlay(size), size));
        return images;
    }).result();
    // Up to eight workers share sixteen tasks, so several of them render at once, and each size is
    // asked for eight times.
    pool.setMaxThreadCount(8);
    QList<int> tasks(16);
    std::iota(tasks.begin(), tasks.end(), 0);
    const QList<QImage> together = QtConcurrent::blockingMapped<QList<QImage>>(&pool, tasks, [&](int task) {
        // Even tasks take 1000 x 750 and odd ones 600 x 450, so neighbouring tasks differ in size.
        // The check at the end uses the same remainder to find its reference.
        const QSize size = sizes.at(task % 2);
        return composited(source.renderOverlay(size), size);
    });
    // The results come in the order of the tasks, so the index fits. Here the images must be equal
    // to the last bit, with no tolerance.
    for (int task : tasks)
        QCOMPARE(together.at(task), alone.at(task % 2));
}

// A 300-dpi picture is 2.5 times larger in pixels than in points; the design is drawn at
// its pixels, so the object lands at twice its place on a canvas of half the pixel size.
void TestCanvasDesignOverlaySource::exportDrawsTheDesignAtTheSourcesPixelSize_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("tolerance");
    // JPEG changes colours a little when it compresses, hence 40 steps of tolerance. PNG loses
    // nothing and the block is opaque, so there the red must be exact.
    QTest::newRow("jpeg to jpeg, in bands") << "ORIGIN" << 40;
    QTest::newRow("jpeg to png, whole") << "PNG" << 0;
}

void TestCanvasDesignOverlaySource::exportDrawsTheDesignAtTheSourcesPixelSize()
{
    QFETCH(QString, extension);
    QFETCH(int, tolerance);
    QTemporaryDir in;
    QTemporaryDir out;
    const QString path = in.filePath("print.jpg");
    QVERIFY(ImageFixtures::writeJpegWithDpi(path, QSize(600, 400), 300));
    // Makes sure the file really carries 300 dpi; otherwise the export would pass without having
    // met such a picture.
    QCOMPARE(ImageHeaderResolution::read(path).width(), 300.0);
    // On a canvas of 300 x 200: centre (75, 150) from the bottom left, 60 x 40.
    const CanvasObjectModel block = DesignFixtures::solidBlock(QPointF(75, 150), QSizeF(60, 40));
    ImageSetting setting;
    setting.setFileExtension(extension);
    setting.setImageQuality(1.0);
    BatchExportRunner runner;
    // The spy is connected before the start, so it cannot miss the signal.
    QSignalSpy finished(&runner, &BatchExportRunner::finished);
    QVERIFY(runner.start(setting, {path}, out.path(),
                         std::make_shared<CanvasDesignOverlaySource>(CanvasDesign(QSizeF(300, 200), {block}))));
    // Waiting runs the event loop, which lets signals from other threads arrive, and gives up
    // after 30 seconds.
    QVERIFY(finished.wait(30000));
    const ExportRunResult result = finished.constFirst().constFirst().value<ExportRunResult>();
    QVERIFY(result.succeeded());
    // The path is taken from the result, since the runner chooses the name of the file it writes.
    const QImage written = ImageFileReader::read(result.files.constFirst().outputPath);
    QCOMPARE(written.size(), QSize(600, 400));
    // Twice (75, 150) from the bottom left is (150, 100) from the top left; 120 x 80.
    const auto isRed = [&](int x, int y) {
        const QRgb pixel = written.pixel(x, y);
        // With tolerance 40 red must be at least 215 and the others at most 40; with 0 only pure
        // red passes.
        return qRed(pixel) >= 255 - tolerance && qGreen(pixel) <= tolerance && qBlue(pixel) <= tolerance;
    };
    // The block covers x 90 to 210 and y 60 to 140. The points are its centre and two places about
    // three pixels in from opposite corners, so a small shift or a wrong size shows.
    for (const QPoint &inside : {QPoint(150, 100), QPoint(93, 63), QPoint(206, 136)})
        QVERIFY2(isRed(inside.x(), inside.y()), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    // The first four points lie about four pixels beyond the left, right, top and bottom sides,
    // far enough for JPEG's blurred edges. The fifth is well away towards the top left.
    for (const QPoint &outside : {QPoint(86, 100), QPoint(214, 100), QPoint(150, 56), QPoint(150, 144), QPoint(37, 25)})
        QVERIFY2(!isRed(outside.x(), outside.y()), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
}

QTEST_MAIN(TestCanvasDesignOverlaySource)
#include "tst_canvasdesignoverlaysource.moc"
