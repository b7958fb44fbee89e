/*
 * Checks how a board cell converts between its frame on the board and its output size on the
 * canvas, and how its picture and its canvas item follow the frame. The size tests build a board,
 * attach a cell to it and then compare either the size derived from the frame or the frame derived
 * from the size. The remaining tests use a cell without a board and look at the fit of the
 * picture, the record shared with the canvas item, the stacking of child items and hit testing.
 */
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/EdgeDragGeometry.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/WqWatermarkView.h"
#include "support/ImageFixtures.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Builds a board at the origin with the given canvas size. The setting is read, changed and
// installed again through the setter. The caller owns the board and hands the cell a raw pointer,
// so the tests declare the board before the cell and it is destroyed after it.
std::unique_ptr<TavViewCollageBoard> boardOf(const QSizeF &size, const QSizeF &canvas)
{
    auto board = std::make_unique<TavViewCollageBoard>(QRectF(QPointF(0, 0), size));
    CollageBoardSetting setting = board->collageBoardSetting();
    setting.setSizeCanvas(canvas);
    board->setCollageBoardSetting(setting);
    return board;
}

// Changes the type on a copy and installs that copy, so the change goes through setImageSetting
// and the picture is laid out again. The fit test reads the new picture frame straight after this
// call.
void setDisplayType(TavViewCrop &cell, ImageDisplayType type)
{
    ImageSetting setting = cell.imageSetting().copy();
    setting.setImageDisplayType(type);
    cell.setImageSetting(setting);
}

} // namespace

class TestTavViewCrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputSizeIsTheShareOfTheCanvas_data();
    void outputSizeIsTheShareOfTheCanvas();
    void frameFollowsTheOutputSize_data();
    void frameFollowsTheOutputSize();
    void withoutBoardTheOutputSizeStays();
    void pictureKeepsItsFitThroughLayouts();
    void canvasHoldsTheCellsOwnRecord();
    void canvasCoversTheCellBetweenPictureAndHandle();
    void pointerInsideReachesTheCanvas();
};

void TestTavViewCrop::outputSizeIsTheShareOfTheCanvas_data()
{
    QTest::addColumn<QRectF>("cellFrame");
    QTest::addColumn<QSizeF>("boardSize");
    QTest::addColumn<QSizeF>("canvasSize");
    QTest::addColumn<QSizeF>("expected");

    // Per axis the output is frame / board * canvas: 400 / 800 * 4000 = 2000 and 300 / 600 * 3000
    // = 1500.
    QTest::newRow("quarter") << QRectF(0, 0, 400, 300) << QSizeF(800, 600) << QSizeF(4000, 3000)
                             << QSizeF(2000, 1500);
    QTest::newRow("filling") << QRectF(0, 0, 800, 600) << QSizeF(800, 600) << QSizeF(4000, 3000)
                             << QSizeF(4000, 3000);
    // The division has no finite answer: the last finite size stays, and nothing is made
    // from an infinite one.
    QTest::newRow("board without width") << QRectF(0, 0, 400, 300) << QSizeF(0, 600) << QSizeF(4000, 3000)
                                         << QSizeF(1000, 1000);
    QTest::newRow("empty board") << QRectF(0, 0, 0, 0) << QSizeF(0, 0) << QSizeF(4000, 3000)
                                 << QSizeF(1000, 1000);
    // Half of an infinite width is infinite. The height alone would give 300 / 600 * 3000 = 1500,
    // yet 1000 is expected, so one side without a finite answer leaves the whole size as it was.
    QTest::newRow("endless canvas") << QRectF(0, 0, 400, 300) << QSizeF(800, 600) << QSizeF(kInfinity, 3000)
                                    << QSizeF(1000, 1000);
}

void TestTavViewCrop::outputSizeIsTheShareOfTheCanvas()
{
    QFETCH(QRectF, cellFrame);
    QFETCH(QSizeF, boardSize);
    QFETCH(QSizeF, canvasSize);
    QFETCH(QSizeF, expected);

    const auto board = boardOf(boardSize, canvasSize);
    TavViewCrop cell(cellFrame);
    cell.setCollageBoardParent(board.get());
    QCOMPARE(cell.imageSetting().sizeOutput(), expected);
    // Every layout pass starts from the share again.
    cell.setFrame(cellFrame);
    QCOMPARE(cell.imageSetting().sizeOutput(), expected);
}

void TestTavViewCrop::frameFollowsTheOutputSize_data()
{
    QTest::addColumn<QSizeF>("output");
    QTest::addColumn<QSizeF>("canvasSize");
    QTest::addColumn<QRectF>("expected");

    // The inverse of the share: output / canvas * board, so 2000 / 4000 * 800 = 400 and 1500 /
    // 3000 * 600 = 300. The origin (30, 40) is kept in every row.
    QTest::newRow("same share") << QSizeF(2000, 1500) << QSizeF(4000, 3000) << QRectF(30, 40, 400, 300);
    QTest::newRow("wider") << QSizeF(4000, 1500) << QSizeF(4000, 3000) << QRectF(30, 40, 800, 300);
    // 4000 / 0 has no finite answer, so the cell keeps the frame it was built with.
    QTest::newRow("canvas without width") << QSizeF(4000, 1500) << QSizeF(0, 3000) << QRectF(30, 40, 400, 300);
}

void TestTavViewCrop::frameFollowsTheOutputSize()
{
    QFETCH(QSizeF, output);
    QFETCH(QSizeF, canvasSize);
    QFETCH(QRectF, expected);

    const auto board = boardOf(QSizeF(800, 600), canvasSize);
    TavViewCrop cell(QRectF(30, 40, 400, 300));
    cell.setCollageBoardParent(board.get());
    // Must come after the board is attached, because attaching derives an output size from the
    // frame and would replace this one.
    cell.imageSetting().setSizeOutput(output);
    cell.updateImageFrameByOutputSize();
    QCOMPARE(cell.frame(), expected);
}

// With no board there is nothing to take a share of: neither a new frame nor an explicit update
// changes the other value, and the size keeps its initial 1000 x 1000.
void TestTavViewCrop::withoutBoardTheOutputSizeStays()
{
    TavViewCrop cell(QRectF(0, 0, 400, 300));
    cell.setFrame(QRectF(0, 0, 200, 100));
    cell.updateImageFrameByOutputSize();
    QCOMPARE(cell.imageSetting().sizeOutput(), QSizeF(1000, 1000));
    QCOMPARE(cell.frame(), QRectF(0, 0, 200, 100));
}

void TestTavViewCrop::pictureKeepsItsFitThroughLayouts()
{
    TavViewCrop cell(QRectF(0, 0, 100, 100));
    setDisplayType(cell, ImageDisplayTypeCrop);
    cell.setImageCurrent(ImageFixtures::pattern(QSize(400, 200)));
    // Cropping scales by the larger ratio, max(100 / 400, 100 / 200) = 0.5. The picture becomes
    // 200 x 100 and is centred, so x = (100 - 200) / 2 = -50.
    const QRectF cropped(-50, 0, 200, 100);
    QCOMPARE(cell.imageViewToCrop()->frame(), cropped);
    cell.setFrame(QRectF(0, 0, 100, 100));
    QCOMPARE(cell.imageViewToCrop()->frame(), cropped);
    cell.setImageSetting(cell.imageSetting().copy());
    QCOMPARE(cell.imageViewToCrop()->frame(), cropped);

    setDisplayType(cell, ImageDisplayTypeProportion);
    // Proportion takes the smaller ratio, 0.25: the picture is 100 x 50 with y = (100 - 50) / 2 =
    // 25. Fullfill then stretches both sides to the cell and gives up the aspect ratio.
    QCOMPARE(cell.imageViewToCrop()->frame(), QRectF(0, 25, 100, 50));
    setDisplayType(cell, ImageDisplayTypeFullfill);
    QCOMPARE(cell.imageViewToCrop()->frame(), QRectF(0, 0, 100, 100));
}

void TestTavViewCrop::canvasHoldsTheCellsOwnRecord()
{
    TavViewCrop cell(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setFileFullPath(QStringLiteral("/nowhere/picture.png"));
    setting.setWidthImageFrame(7);
    cell.setImageSetting(setting);
    WqWatermarkView *canvas = cell.viewWatermark();
    // Compares addresses: the canvas must point at the record inside the cell, not at a copy or at
    // the local setting, or later changes to the cell's record would not reach it.
    QCOMPARE(canvas->imageSettingOfParentView().get(), &cell.imageSetting());
    QCOMPARE(canvas->imageSettingOfParentView()->fileFullPath(), setting.fileFullPath());

    // A new picture clears the record's caches, which the canvas sees at once.
    cell.imageSetting().setDictMetadata(QVariantMap{{QStringLiteral("PixelWidth"), 1}});
    cell.setImageCurrent(ImageFixtures::pattern(QSize(40, 40)));
    QCOMPARE(canvas->imageSettingOfParentView().get(), &cell.imageSetting());
    QVERIFY(!canvas->imageSettingOfParentView()->dictMetadata());
}

void TestTavViewCrop::canvasCoversTheCellBetweenPictureAndHandle()
{
    TavViewCrop cell(QRectF(10, 20, 100, 80));
    for (const QRectF &frame : {QRectF(10, 20, 300, 200), QRectF(-5, 0, 40, 60), QRectF(0, 0, 0, 0)}) {
        cell.setFrame(frame);
        // The canvas frame is in the cell's own coordinates, so its origin stays at 0, 0 wherever
        // the cell moves, even for an empty cell.
        QCOMPARE(cell.viewWatermark()->frame(), QRectF(QPointF(0, 0), frame.size()));
    }
    // childItems lists children in stacking order, so a larger index is drawn on top. indexOf
    // gives -1 for an item that is not a child, hence the check before the order is compared.
    const QList<QGraphicsItem *> children = cell.childItems();
    const qsizetype panel = children.indexOf(cell.viewPanelDesign());
    const qsizetype canvas = children.indexOf(cell.viewWatermark());
    const qsizetype corner = children.indexOf(cell.handle(EdgeDragGeometry::CornerRightTop));
    QVERIFY(panel >= 0 && canvas >= 0 && corner >= 0);
    QVERIFY(panel < canvas);
    QVERIFY(canvas < corner);
}

void TestTavViewCrop::pointerInsideReachesTheCanvas()
{
    TavViewCrop cell(QRectF(0, 0, 100, 100));
    cell.setImageCurrent(ImageFixtures::pattern(QSize(50, 50)));
    // The cell sits at the origin, so these points read the same in cell and parent coordinates.
    // The canvas lies over the picture and is the item found; a point beyond the right edge finds
    // nothing.
    QCOMPARE(cell.hitTest(QPointF(50, 50)), cell.viewWatermark());
    QCOMPARE(cell.hitTest(QPointF(150, 50)), nullptr);
}

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestTavViewCrop)
#include "tst_tavviewcrop.moc"
