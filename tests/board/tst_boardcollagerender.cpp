/*
 * Renders cells with plain coloured pictures and reads single pixels back to see what was drawn
 * where. Most cases build Cell and Board values with the helpers and pass them straight to
 * composeCollage, which makes one image of the board, or cropAllImages, which makes one image for
 * each cell. The last case starts from a live board in a scene and renders through it, the second
 * time on a thread pool. The pictures are PNG files that initTestCase writes first and the renders
 * load by path.
 */
#include "board/BoardCollageRender.h"
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "imaging/ImageMethods.h"
#include "records/ScreenScale.h"
#include "support/ImageFixtures.h"
#include "support/TestEnvironment.h"
#include "support/WorkerThread.h"

#include <QGraphicsScene>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <limits>

using FractionList = QList<double>;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Blue is not used by any picture, so it shows bare canvas. The frame's green is the same as
// Qt::green in the second picture, so these two are told apart by where a pixel lies.
const QColor kBackground(0, 0, 255);
const QColor kFrame(0, 255, 0);

QImage solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A cell whose picture fills it, rendered at the given output size.
BoardCollageRender::Cell cellOf(const QString &path, const QRectF &frame, const QSizeF &sizeOutput = QSizeF(100, 100))
{
    // The picture's path is all that is set here; the render has to load the file itself, and a
    // path without a file gives a cell that is skipped.
    BoardCollageRender::Cell cell;
    cell.imageSetting.setFileFullPath(path);
    cell.frame = frame;
    // The picture's frame is relative to the cell, so it starts at (0, 0) wherever the cell lies
    // on the board.
    cell.crop.pictureFrame = QRectF(QPointF(0, 0), frame.size());
    cell.crop.panelSize = frame.size();
    cell.crop.sizeOutput = sizeOutput;
    cell.design = CanvasDesign(frame.size(), {});
    return cell;
}

// Cell frames are measured in points of the panel, the result in pixels of the canvas: a canvas
// 2000 wide on a panel 500 wide gives 4 pixels a point. The frame gets a colour but no width here,
// so cases about the frame set the width themselves.
BoardCollageRender::Board boardOf(const QSizeF &canvas, const QSizeF &panel, double scale = 1.0)
{
    BoardCollageRender::Board board;
    board.collageBoardSetting.setSizeCanvas(canvas);
    board.collageBoardSetting.setOutputType(OutputTypeCollage);
    board.collageBoardSetting.setColorCanvasBackground(RgbaColor::fromQColor(kBackground));
    board.collageBoardSetting.setColorCanvasFrame(RgbaColor::fromQColor(kFrame));
    board.sizePanelDesign = panel;
    board.screenScale = scale;
    return board;
}

// The y-up rectangle's pixels in an image of that height.
QRect pixelsOf(const QRectF &rect, int height)
{
    // Image rows count from the top, so the top edge is the height less the rectangle's upper
    // edge: (400, 200, 200, 200) in an image 400 high starts at row 400 - 400 = 0. Fractions are
    // cut off, so this suits whole numbers.
    return QRect(int(rect.x()), height - int(rect.y() + rect.height()), int(rect.width()), int(rect.height()));
}

} // namespace

class TestBoardCollageRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void collageHasTheCanvasSize_data();
    void collageHasTheCanvasSize();
    void canvasFrameIsItsShareOfTheShorterSide_data();
    void canvasFrameIsItsShareOfTheShorterSide();
    void groupCollageCoversTheCells();
    void emptyCollages_data();
    void emptyCollages();
    void collageBeyondTheImageLimitsIsRefused_data();
    void collageBeyondTheImageLimitsIsRefused();
    void collageStopsWithoutItsFrame();
    void skippedCellsAreLoggedAndCounted();
    void perImageRenderTurnsLikeTheCell();
    void perImageRenderStopsAtTheFlag();
    void textWatermarkReadsWhatItNeeds_data();
    void textWatermarkReadsWhatItNeeds();
    void boardRendersCopiesOfItsCells();

private:
    // The folder is deleted together with this object, so the pictures last for the whole run.
    QTemporaryDir m_folder;
    QString m_red;
    QString m_green;
};

// Qt Test calls this before the first case, and a failure here keeps the cases from running
// without their pictures.
void TestBoardCollageRender::initTestCase()
{
    TestEnvironment::isolatePaths();
    QVERIFY(m_folder.isValid());
    m_red = m_folder.filePath(QStringLiteral("red.png"));
    m_green = m_folder.filePath(QStringLiteral("green.png"));
    // PNG loses nothing, so the cases may compare colours exactly.
    QVERIFY(ImageMethods::saveAsPNGWithName(solid(QSize(100, 100), Qt::red), m_red));
    QVERIFY(ImageMethods::saveAsPNGWithName(solid(QSize(100, 100), Qt::green), m_green));
}

void TestBoardCollageRender::collageHasTheCanvasSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRectF>("piece");
    // A 2000 x 1500 canvas on a panel 500 points wide; the cell is (0, 0, 250, 250).
    QTest::newRow("scale 1") << 1.0 << QSize(2000, 1500) << QRectF(0, 0, 1000, 1000);
    // The same size is expected at both scales: the canvas decides a collage's pixels, and the
    // screen's scale must not double them.
    QTest::newRow("scale 2") << 2.0 << QSize(2000, 1500) << QRectF(0, 0, 1000, 1000);
}

void TestBoardCollageRender::collageHasTheCanvasSize()
{
    QFETCH(double, scale);
    QFETCH(QSize, pixels);
    QFETCH(QRectF, piece);
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage(
        {cellOf(m_red, QRectF(0, 0, 250, 250))}, boardOf(QSizeF(2000, 1500), QSizeF(500, 375), scale), true, {});
    QVERIFY(collage.reasonRefused.isEmpty());
    QCOMPARE(collage.image.size(), pixels);
    // The cell's 250 points become 1000 pixels, at columns 0 to 999 and, from the top, rows 500 to
    // 1499.
    const QRect drawn = pixelsOf(piece, pixels.height());
    QCOMPARE(collage.image.pixelColor(drawn.center()), QColor(Qt::red));
    // Samples stay 2 or 3 pixels off the edges, so that smoothing along an edge cannot decide the
    // result.
    QCOMPARE(collage.image.pixelColor(drawn.topLeft() + QPoint(2, 2)), QColor(Qt::red));
    QCOMPARE(collage.image.pixelColor(drawn.topRight() + QPoint(3, 0)), kBackground);
    QCOMPARE(collage.image.pixelColor(drawn.topLeft() - QPoint(0, 3)), kBackground);
}

void TestBoardCollageRender::canvasFrameIsItsShareOfTheShorterSide_data()
{
    QTest::addColumn<double>("widthCanvasFrame");
    QTest::addColumn<bool>("framedAt10");
    QTest::addColumn<bool>("framedAt20");
    // 10 percent of half of 750: 37.5 points, half of it inside the image.
    QTest::newRow("10 percent") << 10.0 << true << false;
    QTest::newRow("none") << 0.0 << false << false;
}

void TestBoardCollageRender::canvasFrameIsItsShareOfTheShorterSide()
{
    QFETCH(double, widthCanvasFrame);
    QFETCH(bool, framedAt10);
    QFETCH(bool, framedAt20);
    BoardCollageRender::Board board = boardOf(QSizeF(1000, 750), QSizeF(1000, 750));
    board.collageBoardSetting.setWidthCanvasFrame(widthCanvasFrame);
    // There are no cells, so what shows is just background and frame. Row 375 is halfway down,
    // where only the left side of the frame can reach columns 10 and 20: at 10 percent it covers
    // 37.5 / 2 = 18.75 of them.
    const QImage image = BoardCollageRender::composeCollage({}, board, true, {}).image;
    QCOMPARE(image.size(), QSize(1000, 750));
    QCOMPARE(image.pixelColor(10, 375) == kFrame, framedAt10);
    QCOMPARE(image.pixelColor(20, 375) == kFrame, framedAt20);
    QCOMPARE(image.pixelColor(500, 375), kBackground);
}

void TestBoardCollageRender::groupCollageCoversTheCells()
{
    BoardCollageRender::Board board = boardOf(QSizeF(2000, 1500), QSizeF(500, 375));
    board.collageBoardSetting.setOutputType(OutputTypeGroupImages);
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage(
        {cellOf(m_red, QRectF(100, 100, 50, 50)), cellOf(m_green, QRectF(200, 150, 50, 50))}, board, true, {});
    // The group (100, 100, 150, 100) at 4 pixels a point; every piece moved by its origin.
    QCOMPARE(collage.image.size(), QSize(600, 400));
    // The second cell lies 100 points right of the group's origin and 50 above it, so its piece
    // starts at (400, 200) in y-up pixels. The corner below it belongs to neither cell and shows
    // the background.
    QCOMPARE(collage.image.pixelColor(pixelsOf(QRectF(0, 0, 200, 200), 400).center()), QColor(Qt::red));
    QCOMPARE(collage.image.pixelColor(pixelsOf(QRectF(400, 200, 200, 200), 400).center()), QColor(Qt::green));
    QCOMPARE(collage.image.pixelColor(pixelsOf(QRectF(400, 0, 200, 200), 400).center()), kBackground);
}

void TestBoardCollageRender::emptyCollages_data()
{
    QTest::addColumn<OutputType>("outputType");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("canvas") << OutputTypeCollage << QSize(800, 600);
    QTest::newRow("group") << OutputTypeGroupImages << QSize(0, 0);
}

void TestBoardCollageRender::emptyCollages()
{
    QFETCH(OutputType, outputType);
    QFETCH(QSize, pixels);
    BoardCollageRender::Board board = boardOf(QSizeF(800, 600), QSizeF(400, 300));
    board.collageBoardSetting.setOutputType(outputType);
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage({}, board, true, {});
    // An empty group gives a null image but no reason, so a null image alone does not mean a
    // refusal; the reason has to be read as well.
    QVERIFY(collage.reasonRefused.isEmpty());
    QCOMPARE(collage.image.size(), pixels);
    QCOMPARE(collage.image.isNull(), pixels.isEmpty());
    // Without the group crop the collage is the whole canvas whatever the output type.
    QCOMPARE(BoardCollageRender::composeCollage({}, board, false, {}).image.size(), QSize(800, 600));
}

void TestBoardCollageRender::collageBeyondTheImageLimitsIsRefused_data()
{
    QTest::addColumn<QSizeF>("canvas");
    QTest::newRow("too wide") << QSizeF(32768, 10);
    // Each side is well below 32767 here, yet 20000 x 20000 makes 400 million pixels, so checking
    // the sides alone is not enough.
    QTest::newRow("too many pixels") << QSizeF(20000, 20000);
    QTest::newRow("endless") << QSizeF(kInfinity, 100);
    QTest::newRow("negative") << QSizeF(-100, 100);
    QTest::newRow("nothing") << QSizeF(0, 0);
}

void TestBoardCollageRender::collageBeyondTheImageLimitsIsRefused()
{
    QFETCH(QSizeF, canvas);
    // This has to come before the call that logs. It also works as a check, since Qt Test fails
    // the case if the expected warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be made")));
    int progress = 0;
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage(
        {cellOf(m_red, QRectF(0, 0, 10, 10))}, boardOf(canvas, QSizeF(500, 500)), true,
        [&](double, bool *) { ++progress; });
    QVERIFY(collage.image.isNull());
    QVERIFY(collage.reasonRefused.contains(QStringLiteral("32767")));
    // The refusal comes before the first cell: no progress is reported for a collage that cannot
    // be made.
    QCOMPARE(progress, 0);
}

void TestBoardCollageRender::collageStopsWithoutItsFrame()
{
    BoardCollageRender::Board board = boardOf(QSizeF(400, 400), QSizeF(400, 400));
    board.collageBoardSetting.setWidthCanvasFrame(10);
    FractionList fractions;
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage(
        {cellOf(m_red, QRectF(100, 100, 50, 50)), cellOf(m_green, QRectF(200, 200, 50, 50))}, board, true,
        [&](double fraction, bool *stop) {
            fractions.append(fraction);
            *stop = true;
        });
    // The flag is heeded after the cell it was raised for: the red cell is drawn, the green one is
    // not, and no second fraction is reported.
    QCOMPARE(fractions, FractionList{0.0});
    QCOMPARE(collage.image.pixelColor(125, 400 - 125), QColor(Qt::red));
    QCOMPARE(collage.image.pixelColor(225, 400 - 225), kBackground);
    // A finished frame would cover this spot: 10 percent of half of 400 is 20, of which 10 pixels
    // fall inside the image. Background here shows that a stopped collage leaves the frame out.
    QCOMPARE(collage.image.pixelColor(2, 200), kBackground);
}

void TestBoardCollageRender::skippedCellsAreLoggedAndCounted()
{
    const QString missing = m_folder.filePath(QStringLiteral("missing.png"));
    // The missing file stands in the middle, so the case also shows that the render goes on to the
    // cell after it.
    const QList<BoardCollageRender::Cell> cells{cellOf(m_red, QRectF(0, 0, 50, 50)),
                                                cellOf(missing, QRectF(50, 0, 50, 50)),
                                                cellOf(m_green, QRectF(100, 0, 50, 50))};
    const QRegularExpression logged(QStringLiteral("skips .*missing\\.png"));

    QTest::ignoreMessage(QtWarningMsg, logged);
    FractionList fractions;
    QList<QColor> colors;
    const qsizetype skipped = BoardCollageRender::cropAllImages(
        cells, 1.0, [&](double fraction, const QImage &image, const ImageSetting &, bool *) {
            fractions.append(fraction);
            colors.append(image.pixelColor(50, 50));
        });
    QCOMPARE(skipped, 1);
    // The fraction is images done so far over all cells, skipped ones included in the 3. Green
    // comes third but is the second image made, so it reports 1/3 and not 2/3. The extra brackets
    // keep the macro from splitting the list at its comma.
    QCOMPARE(fractions, (FractionList{0.0, 1.0 / 3}));
    QCOMPARE(colors, (QList<QColor>{Qt::red, Qt::green}));

    // An expected message is used up once it has been logged, so the second render needs its own.
    QTest::ignoreMessage(QtWarningMsg, logged);
    fractions.clear();
    const BoardCollageRender::Collage collage = BoardCollageRender::composeCollage(
        cells, boardOf(QSizeF(150, 50), QSizeF(150, 50)), true,
        [&](double fraction, bool *) { fractions.append(fraction); });
    QCOMPARE(collage.skipped, 1);
    QCOMPARE(fractions, (FractionList{0.0, 1.0 / 3}));
    // At one pixel a point, column 75 is the middle of the missing cell: its place stays bare, and
    // the green cell does not move up to fill it.
    QCOMPARE(collage.image.pixelColor(75, 25), kBackground);
    QCOMPARE(collage.image.pixelColor(125, 25), QColor(Qt::green));
}

void TestBoardCollageRender::perImageRenderTurnsLikeTheCell()
{
    BoardCollageRender::Cell cell = cellOf(m_red, QRectF(0, 0, 200, 100), QSizeF(200, 100));
    QSize size;
    BoardCollageRender::cropAllImages({cell}, 1.0, [&](double, const QImage &image, const ImageSetting &, bool *) {
        size = image.size();
    });
    QCOMPARE(size, QSize(200, 100));
    cell.frameCenterRotation = 30;
    BoardCollageRender::cropAllImages({cell}, 1.0, [&](double, const QImage &image, const ImageSetting &, bool *) {
        size = image.size();
    });
    // The image helper is given -30 for the cell's 30, as the two count angles in opposite
    // directions. Taking the expected size from the helper carries its rounding of the turned
    // bounds along.
    QCOMPARE(size, ImageMethods::imageRotatedByDegrees(solid(QSize(200, 100), Qt::red), -30).size());
}

void TestBoardCollageRender::perImageRenderStopsAtTheFlag()
{
    FractionList fractions;
    const qsizetype skipped = BoardCollageRender::cropAllImages(
        {cellOf(m_red, QRectF(0, 0, 50, 50)), cellOf(m_green, QRectF(0, 0, 50, 50))}, 1.0,
        [&](double fraction, const QImage &, const ImageSetting &, bool *stop) {
            fractions.append(fraction);
            *stop = true;
        });
    QCOMPARE(fractions, FractionList{0.0});
    // The cell that the stop left undone does not count as skipped; that number is for cells that
    // could not be rendered.
    QCOMPARE(skipped, 0);
}

void TestBoardCollageRender::textWatermarkReadsWhatItNeeds_data()
{
    QTest::addColumn<TavWatermarkTextContentType>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("user text without text") << TavWatermarkTextContentTypeUserText << QString() << false;
    QTest::newRow("user text") << TavWatermarkTextContentTypeUserText << QStringLiteral("Mine") << true;
    // The content is empty here too, as in the first row, but the text comes from the file's name,
    // so there is something to draw.
    QTest::newRow("file name") << TavWatermarkTextContentTypeFileName << QString() << true;
}

void TestBoardCollageRender::textWatermarkReadsWhatItNeeds()
{
    QFETCH(TavWatermarkTextContentType, type);
    QFETCH(QString, content);
    QFETCH(bool, drawn);
    // The plain cell goes through the same call as a control: same picture and size, so a
    // difference between the two images can only come from the watermark settings.
    const BoardCollageRender::Cell plain = cellOf(m_red, QRectF(0, 0, 200, 200), QSizeF(400, 400));
    BoardCollageRender::Cell cell = plain;
    cell.watermarkProperty.setTavWatermarkTextContentType(type);
    cell.watermarkProperty.setWatermarkContent(content);
    QList<ImageSetting> reported;
    QList<QImage> images;
    const BoardCollageRender::ImageProgressBlock keep = [&](double, const QImage &done, const ImageSetting &setting,
                                                            bool *) {
        // The setting handed to the block carries what the render read for that cell. File
        // attributes and metadata are filled in when a text is drawn and left out otherwise, which
        // spares the reading.
        reported.append(setting);
        images.append(done);
    };
    BoardCollageRender::cropAllImages({plain, cell}, 1.0, keep);
    QCOMPARE(images.size(), 2);
    QVERIFY(!reported.first().dictFileAttr());
    QCOMPARE(reported.last().dictFileAttr().has_value(), drawn);
    QCOMPARE(reported.last().dictMetadata().has_value(), drawn);
    QCOMPARE(images.last() != images.first(), drawn);
}

void TestBoardCollageRender::boardRendersCopiesOfItsCells()
{
    // The scene takes over the board with addItem and deletes it when the case ends, so the board
    // must not be deleted here.
    QGraphicsScene scene(QRectF(0, 0, 500, 375));
    auto *board = new TavViewCollageBoard(QRectF(0, 0, 500, 375));
    scene.addItem(board);
    CollageBoardSetting setting = board->collageBoardSetting();
    // The setting is a copy: changes to it reach the board only through setCollageBoardSetting.
    setting.setSizeCanvas(QSizeF(2000, 1500));
    setting.setOutputType(OutputTypeCollage);
    board->setCollageBoardSetting(setting);
    const QImage picture = ImageFixtures::pattern(QSize(100, 100));
    // The cell gets a patterned picture in memory, but its path leads to the plain red file.
    TavViewCrop *cell = board->addImageFile(picture, m_red, QSizeF(100, 100));
    cell->setFrame(QRectF(0, 0, 250, 250));
    WqWatermarkView *canvas = cell->viewWatermark();
    const std::shared_ptr<HnTextView> text = canvas->addText(QStringLiteral("Mark"), QPointF(20, 20), ObjectTypeText);
    const QRectF textFrame = text->frame();

    BoardCollageRender::Collage collage;
    int completions = 0;
    qsizetype skipped = -1;
    QList<QSize> sizes;
    QImage rendered;
    // The lambda writes to locals of this method, and they are read right after the call, so both
    // renders must have finished by the time runWhileSpinning returns.
    WorkerThread::runWhileSpinning([&] {
        collage = board->composeCollage(board->arrayObjects(), {}, [&](const BoardCollageRender::Collage &) {
            ++completions;
        });
        board->cropAllImagesFromCollage(
            board->arrayObjects(),
            [&](double, const QImage &image, const ImageSetting &, bool *) {
                sizes.append(image.size());
                rendered = image;
            },
            [&](qsizetype count) { skipped = count; });
    });
    QCOMPARE(completions, 1);
    const double scale = maxScreenBackingScaleFactor();
    QCOMPARE(collage.image.size(), QSize(2000, 1500));
    // The cell's 250 points at 2000 / 500 = 4 pixels a point give 1000 pixels a side.
    QCOMPARE(sizes, QList<QSize>{QSize(1000, 1000)});
    QCOMPARE(skipped, 0);
    QCOMPARE(scale, 1.0);
    // The design is drawn over the picture, scaled to the image, from a copy: the user's
    // design is never resized for the render.
    int marked = 0;
    // The file behind the cell is plain red, so a pixel of another colour counts as part of the
    // drawn design. One is enough, as fonts differ between machines.
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            marked += rendered.pixelColor(x, y) != QColor(Qt::red);
    QVERIFY(marked > 0);
    // The image is four times the size of the cell, yet the live design must still have the cell's
    // size and the text its old frame.
    QCOMPARE(canvas->frame(), QRectF(0, 0, 250, 250));
    QCOMPARE(text->frame(), textFrame);

    // A pool of its own makes waitForDone below wait for this render alone, not for work that
    // others put into the global pool.
    QThreadPool pool;
    // Both results are reset, since the new blocks write to the same variables and old values
    // would pass the checks.
    sizes.clear();
    skipped = -1;
    board->cropAllImagesFromCollage_thread(
        board->arrayObjects(), &pool,
        [&](double, const QImage &image, const ImageSetting &, bool *) { sizes.append(image.size()); },
        [&](qsizetype count) { skipped = count; });
    // The blocks write to locals here, so nothing may be read and the method may not return before
    // the pool is done. No events are processed in between, so the blocks must have run by then
    // and not wait in this thread's event queue.
    pool.waitForDone();
    QCOMPARE(sizes, QList<QSize>{QSize(1000, 1000)});
    QCOMPARE(skipped, 0);
}

QTEST_MAIN(TestBoardCollageRender)
#include "tst_boardcollagerender.moc"
