/*
 * Checks the three by three tile selector: where its grid and tiles lie, which colours they take,
 * what a click reports and which tiles count as selected. Tiles sit in one list at index col + 3 *
 * row, with row 0 at the bottom, and the tests turn rows and columns into indexes by that rule. A
 * click goes to the delegate and selects nothing by itself; selection changes through
 * selectAtRow() and unSelectAll(). Most tests use a selector without a scene, and only the click
 * test needs a SceneDriver to deliver mouse events.
 */
#include "canvas/TavViewMouseLighted.h"
#include "panels/TavViewPositionSelector.h"
#include "panels/TavViewPositionSelectorDelegate.h"
#include "records/AppGlobals.h"
#include "support/SceneDriver.h"

#include <QtTest>

#include <limits>

namespace {

struct Click
{
    TavViewPositionSelector *selector;
    TavViewMouseLighted *tile;
    qint64 row;
    qint64 col;
};

// Keeps the arguments of every report in order, so a test can check both how many clicks came and
// what they carried.
class ClickRecorder : public TavViewPositionSelectorDelegate
{
public:
    void TavViewPositionSelectorDelegateSubviewClicked(TavViewPositionSelector *selector,
                                                       TavViewMouseLighted *clickedView, qint64 row,
                                                       qint64 col) override
    {
        clicks.append(Click{selector, clickedView, row, col});
    }
    QList<Click> clicks;
};

// The indexes of the selected tiles.
QList<int> selectedTiles(const TavViewPositionSelector &selector)
{
    QList<int> selected;
    for (int i = 0; i < selector.arrayBtnViews().size(); ++i) {
        if (selector.arrayBtnViews().at(i)->bSelected())
            selected.append(i);
    }
    return selected;
}

} // namespace

class TestTavViewPositionSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void gridAndTilesFillTheLowerLeft_data();
    void gridAndTilesFillTheLowerLeft();
    void tooSmallForTilesUntilItGrows();
    void tilesTakeTheSelectorsColours();
    void clickReportsRowAndColumn_data();
    void clickReportsRowAndColumn();
    void selectsOnlyInsideTheGrid_data();
    void selectsOnlyInsideTheGrid();
    void newLayoutKeepsTheSelection();
};

// Runs once before the tests, which compare tiles with the shared accent colour.
void TestTavViewPositionSelector::initTestCase()
{
    initAppGlobals();
}

void TestTavViewPositionSelector::gridAndTilesFillTheLowerLeft_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QRectF>("grid");
    QTest::addColumn<QSizeF>("tile");
    QTest::addColumn<QList<double>>("offsets");
    // The grid is 100 - 2 * 5 = 90 wide. Three gaps of 2 leave 84, so a tile measures 28. Half a
    // gap comes first and tiles repeat every 30, giving 1, 31 and 61.
    QTest::newRow("square") << QSizeF(100, 100) << 5.0 << 2.0 << QRectF(5, 5, 90, 90) << QSizeF(28, 28)
                            << QList<double>{1, 31, 61};
    // The shorter side sets the size of the square grid, so extra width or height stays empty to
    // the right or at the top.
    QTest::newRow("wider: the right stays empty") << QSizeF(130, 100) << 5.0 << 2.0 << QRectF(5, 5, 90, 90)
                                                  << QSizeF(28, 28) << QList<double>{1, 31, 61};
    QTest::newRow("taller: the top stays empty") << QSizeF(100, 160) << 5.0 << 2.0 << QRectF(5, 5, 90, 90)
                                                 << QSizeF(28, 28) << QList<double>{1, 31, 61};
    // Without a margin the grid is 63 wide. Three gaps of 1 leave 60, so a tile measures 20, and
    // half a gap puts the first at 0.5.
    QTest::newRow("as the shadow panel sets it") << QSizeF(63, 63) << 0.0 << 1.0 << QRectF(0, 0, 63, 63)
                                                 << QSizeF(20, 20) << QList<double>{0.5, 21.5, 42.5};
}

void TestTavViewPositionSelector::gridAndTilesFillTheLowerLeft()
{
    QFETCH(QSizeF, size);
    QFETCH(double, margin);
    QFETCH(double, gap);
    QFETCH(QRectF, grid);
    QFETCH(QSizeF, tile);
    QFETCH(QList<double>, offsets);
    TavViewPositionSelector selector(QRectF(QPointF(0, 0), size));
    // Margin and gap are set after construction, so the frames checked below also show that each
    // setter lays out the tiles anew.
    selector.setMarginPanel(margin);
    selector.setWidthGridGap(gap);
    QCOMPARE(selector.viewPanelDesign()->frame(), grid);
    QCOMPARE(selector.viewPanelDesign()->layerBackgroundColor(), RgbaColor::black());
    QCOMPARE(selector.arrayBtnViews().size(), 9);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const TavViewMouseLighted *view = selector.arrayBtnViews().at(col + 3 * row);
            QCOMPARE(view->tag(), col + 3 * row);
            QCOMPARE(view->parentItem(), selector.viewPanelDesign());
            QCOMPARE(view->frame(), QRectF(QPointF(offsets.at(col), offsets.at(row)), tile));
        }
    }
}

void TestTavViewPositionSelector::tooSmallForTilesUntilItGrows()
{
    TavViewPositionSelector selector(QRectF(0, 0, 10, 10));
    // The default margin of 5 on both sides uses up the whole 10, which leaves an empty grid and
    // no tiles to create.
    QCOMPARE(selector.viewPanelDesign()->frame(), QRectF(5, 5, 0, 0));
    QVERIFY(selector.arrayBtnViews().isEmpty());
    selector.setFrame(QRectF(0, 0, 100, 100));
    QCOMPARE(selector.arrayBtnViews().size(), 9);
    // Shrinking reuses the nine tiles. The grid is 40 - 10 = 30 wide, a tile (30 - 6) / 3 = 8, and
    // the middle one starts at 1 + 8 + 2 = 11.
    selector.setFrame(QRectF(0, 0, 40, 40));
    QCOMPARE(selector.arrayBtnViews().size(), 9);
    QCOMPARE(selector.arrayBtnViews().at(4)->frame(), QRectF(11, 11, 8, 8));
}

void TestTavViewPositionSelector::tilesTakeTheSelectorsColours()
{
    TavViewPositionSelector selector(QRectF(0, 0, 100, 100));
    // The pointer is kept across the setters below, so they have to change the existing tiles.
    // Replacing the tiles would leave it dangling.
    const TavViewMouseLighted *tile = selector.arrayBtnViews().at(3);
    QCOMPARE(tile->colorMouseIn(), colorAccentPink());
    QCOMPARE(tile->colorMouseOut(), RgbaColor::white());
    QCOMPARE(tile->colorSelected(), colorAccentPink());
    QVERIFY(tile->bEnableChangeColorWhenMouseInOut());
    QVERIFY(tile->masksToBounds());
    selector.setColorTile(RgbaColor::black());
    selector.setBEnableChangeColorWhenMouseInOut(false);
    QCOMPARE(tile->colorMouseIn(), RgbaColor::black());
    QVERIFY(!tile->bEnableChangeColorWhenMouseInOut());
}

void TestTavViewPositionSelector::clickReportsRowAndColumn_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("col");
    QTest::newRow("bottom left") << 0 << qint64(0) << qint64(0);
    // Tag 5 splits into row 5 / 3 = 1 and column 5 % 3 = 2.
    QTest::newRow("right of the middle row") << 5 << qint64(1) << qint64(2);
    QTest::newRow("left of the top row") << 6 << qint64(2) << qint64(0);
    QTest::newRow("top right") << 8 << qint64(2) << qint64(2);
}

void TestTavViewPositionSelector::clickReportsRowAndColumn()
{
    QFETCH(int, tag);
    QFETCH(qint64, row);
    QFETCH(qint64, col);
    SceneDriver driver(QSize(100, 100));
    auto *selector = new TavViewPositionSelector(QRectF(0, 0, 100, 100));
    driver.addView(selector);
    ClickRecorder recorder;
    selector->setDelegate(&recorder);
    TavViewMouseLighted *tile = selector->arrayBtnViews().at(tag);
    // The point is given in the tile's own coordinates. With the default margin and gap a tile is
    // 28 wide, so 14, 14 is its centre.
    driver.click(driver.viewportPoint(tile, QPointF(14, 14)));
    QCOMPARE(recorder.clicks.size(), 1);
    QCOMPARE(recorder.clicks.at(0).selector, selector);
    QCOMPARE(recorder.clicks.at(0).tile, tile);
    QCOMPARE(recorder.clicks.at(0).row, row);
    QCOMPARE(recorder.clicks.at(0).col, col);
    // The selector leaves the choice to its delegate, and this recorder selects nothing, so no
    // tile may be marked after the click.
    QVERIFY(selectedTiles(*selector).isEmpty());
}

void TestTavViewPositionSelector::selectsOnlyInsideTheGrid_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("col");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("inside") << qint64(1) << qint64(2) << QList<int>{5};
    QTest::newRow("last tile") << qint64(2) << qint64(2) << QList<int>{8};
    QTest::newRow("row above the grid") << qint64(3) << qint64(0) << QList<int>{};
    // Row and column have to be checked separately. The index here would be 3 + 3 * 0 = 3, a valid
    // index that belongs to the left tile of the middle row.
    QTest::newRow("column past the last") << qint64(0) << qint64(3) << QList<int>{};
    QTest::newRow("negative row") << qint64(-1) << qint64(2) << QList<int>{};
    // The index would be -1 + 3 * 1 = 2, again a real tile, so testing the index alone would
    // select the bottom right one.
    QTest::newRow("negative column") << qint64(1) << qint64(-1) << QList<int>{};
    // Multiplying this row by 3 would overflow qint64, so the range check has to come before the
    // index is computed.
    QTest::newRow("far outside") << std::numeric_limits<qint64>::max() << qint64(1) << QList<int>{};
}

void TestTavViewPositionSelector::selectsOnlyInsideTheGrid()
{
    QFETCH(qint64, row);
    QFETCH(qint64, col);
    QFETCH(QList<int>, selected);
    TavViewPositionSelector selector(QRectF(0, 0, 100, 100));
    selector.selectAtRow(row, col, true);
    QCOMPARE(selectedTiles(selector), selected);
}

void TestTavViewPositionSelector::newLayoutKeepsTheSelection()
{
    TavViewPositionSelector selector(QRectF(0, 0, 100, 100));
    selector.selectAtRow(1, 1, true);
    // A second call adds to the selection and does not clear the first tile, so indexes 2 and 4
    // are both selected.
    selector.selectAtRow(0, 2, true);
    selector.setFrame(QRectF(0, 0, 70, 50));
    // Frame and margin each cause a new layout, and the selection has to survive both.
    selector.setMarginPanel(0);
    QCOMPARE(selectedTiles(selector), (QList<int>{2, 4}));
    // The colour is checked too, because a tile could keep its selected flag and still be painted
    // as unselected.
    QCOMPARE(selector.arrayBtnViews().at(4)->layerBackgroundColor(), colorAccentPink());
    selector.unSelectAll();
    QVERIFY(selectedTiles(selector).isEmpty());
    QCOMPARE(selector.arrayBtnViews().at(4)->layerBackgroundColor(), RgbaColor::white());
}

QTEST_MAIN(TestTavViewPositionSelector)
#include "tst_tavviewpositionselector.moc"
