/*
 * Builds strips of colour tiles and checks how adding, deleting, clearing, randomizing and
 * dragging change the tiles, their frames and the lists sent to the delegate. Tiles are named by
 * letter through a fixed colour list, so an order such as BCAD can be compared as text. The
 * fixture supplies a filled strip, a recorder and a simulated drag. Frames count y upwards from
 * the strip's bottom, while widget geometry counts it downwards from the top.
 */
#include "colortools/HnColorTileView.h"
#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/HnGradientColorElementSelectorViewDelegate.h"
#include "controls/SharedColorPanel.h"

#include <QColorDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QtTest>

namespace {

class ListRecorder : public HnGradientColorElementSelectorViewDelegate
{
public:
    void HnGradientColorElementSelectorViewDelegateColorChanged(const QList<RgbaColor> &colors) override
    {
        lists.append(colors);
    }
    QList<QList<RgbaColor>> lists;
};

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const RgbaColor kYellow(1.0, 1.0, 0.0, 1.0);
const RgbaColor kGreen(0.0, 1.0, 0.0, 1.0);
const RgbaColor kBlue(0.0, 0.0, 1.0, 1.0);
const RgbaColor kWhite(1.0, 1.0, 1.0, 1.0);

// Tiles A, B, C, D, E by colour.
const QList<RgbaColor> kLettered{kRed, kYellow, kGreen, kBlue, kWhite};

QList<RgbaColor> lettered(int count)
{
    return kLettered.mid(0, count);
}

// A colour outside the list has index -1 and shows as '@', the character before 'A', so it cannot
// pass for a letter.
QString letters(const QList<RgbaColor> &colors)
{
    QString text;
    for (const RgbaColor &color : colors)
        text.append(QChar(char16_t(u'A' + kLettered.indexOf(color))));
    return text;
}

// A strip 60 points high, 400 wide unless given, in a shown window.
class StripFixture
{
public:
    explicit StripFixture(int tiles, int width = 400)
    {
        window.resize(width, 60);
        strip = new HnGradientColorElementSelectorView(&window);
        strip->setGeometry(window.rect());
        strip->setArrayColors(lettered(tiles));
        // Attached after the fill: setArrayColors() reports once for each tile it adds, and those
        // reports would spoil the counts in the tests.
        strip->setDelegate(&recorder);
        window.show();
    }

    HnColorTileView *tile(int index) const { return strip->arrayColorsView().at(index); }

    // Drags a tile by the offset, given y up, with the pointer held below the badge.
    void drag(HnColorTileView *tile, const QPointF &offset)
    {
        QWidget *panel = strip->viewBasePanel();
        const QPoint start = tile->mapTo(panel, QPoint(50, 45));
        // Qt's y grows downwards, so the offset's y is negated: (10, 30) from (150, 45) ends at
        // (160, 15).
        const QPoint end = start + QPoint(qRound(offset.x()), -qRound(offset.y()));
        QTest::mousePress(tile, Qt::LeftButton, {}, start - tile->pos());
        // Mouse events take positions local to the tile, which may move during the drag, so its
        // current pos() is subtracted anew for each event. If A has followed the pointer to x 100,
        // an end of (250, 45) is sent as (150, 45).
        QTest::mouseMove(tile, (start + end) / 2 - tile->pos());
        QTest::mouseMove(tile, end - tile->pos());
        // The last child is the topmost one in Qt's stacking order. It is read before the release,
        // while the drag is still on.
        topmostWhileDragged = panel->children().constLast() == tile;
        QTest::mouseRelease(tile, Qt::LeftButton, {}, end - tile->pos());
    }

    QWidget window;
    HnGradientColorElementSelectorView *strip = nullptr;
    ListRecorder recorder;
    bool topmostWhileDragged = false;
};

void clickBadge(HnColorTileView *tile)
{
    // The badge takes clicks only on a hovered tile, so the pointer must enter first.
    QEnterEvent enter(QPointF(5, 5), tile->mapToGlobal(QPointF(5, 5)), tile->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(tile, &enter);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->imageViewDel()->geometry().center());
}

// Each lettered colour has a component of 1.0, so with red, green and blue below 1.0 none of them
// passes; this tells replaced tiles from kept ones.
bool isRandomOpaque(const RgbaColor &color)
{
    return color.redComponent() < 1.0 && color.greenComponent() < 1.0 && color.blueComponent() < 1.0
        && color.redComponent() >= 0.0 && color.alphaComponent() == 1.0;
}

} // namespace

class TestHnGradientColorElementSelectorView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fillingReportsTheGrowingList();
    void tilesShareTheWidth_data();
    void tilesShareTheWidth();
    void deletingStopsAtTwo_data();
    void deletingStopsAtTwo();
    void clearingKeepsTheFirstTwo_data();
    void clearingKeepsTheFirstTwo();
    void randomColoursAreOpaque();
    void draggingReordersOrSnaps_data();
    void draggingReordersOrSnaps();
    void removedTileHearsNoMoreColours();
};

void TestHnGradientColorElementSelectorView::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestHnGradientColorElementSelectorView::fillingReportsTheGrowingList()
{
    HnGradientColorElementSelectorView strip;
    strip.resize(300, 40);
    ListRecorder recorder;
    strip.setDelegate(&recorder);
    strip.setArrayColors({kRed, kYellow, kGreen});
    // Tiles are added one by one, each with its own report of the list so far.
    const QList<QList<RgbaColor>> expected{{kRed}, {kRed, kYellow}, {kRed, kYellow, kGreen}};
    QCOMPARE(recorder.lists, expected);
    QCOMPARE(strip.arrayColors(), (QList<RgbaColor>{kRed, kYellow, kGreen}));

    strip.addColor(kBlue);
    QCOMPARE(recorder.lists.last(), (QList<RgbaColor>{kRed, kYellow, kGreen, kBlue}));
    // arrayColors() still gives the list that was set, without the added tile; tileColors() is the
    // one that follows the tiles.
    QCOMPARE(strip.arrayColors().size(), 3);
}

void TestHnGradientColorElementSelectorView::tilesShareTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::newRow("four in 400") << 400 << 4;
    // 200 / 3 gives edges at 66.67 and 133.33, which have to land on whole pixels without a gap or
    // overlap.
    QTest::newRow("three in 200") << 200 << 3;
    QTest::newRow("seven in 301") << 301 << 7;
}

void TestHnGradientColorElementSelectorView::tilesShareTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, count);
    HnGradientColorElementSelectorView strip;
    strip.resize(width, 60);
    strip.setArrayColors(lettered(5).mid(0, 2) + QList<RgbaColor>(count - 2, kWhite));
    const double tileWidth = double(width) / count;
    int nextLeft = 0;
    for (int i = 0; i < count; ++i) {
        const HnColorTileView *tile = strip.arrayColorsView().at(i);
        QCOMPARE(tile->frame(), QRectF(i * tileWidth, 0, tileWidth, 60));
        QCOMPARE(tile->geometry().left(), nextLeft);
        QCOMPARE(tile->height(), 60);
        nextLeft = tile->geometry().right() + 1;
    }
    QCOMPARE(nextLeft, width);
}

void TestHnGradientColorElementSelectorView::deletingStopsAtTwo_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("reports");
    QTest::newRow("three") << 3 << "AC" << 1;
    // At two tiles the deletion is refused and nothing is reported.
    QTest::newRow("two") << 2 << "AB" << 0;
}

void TestHnGradientColorElementSelectorView::deletingStopsAtTwo()
{
    QFETCH(int, tiles);
    QFETCH(QString, left);
    QFETCH(int, reports);
    StripFixture fixture(tiles);
    clickBadge(fixture.tile(1));
    QCOMPARE(letters(fixture.strip->tileColors()), left);
    QCOMPARE(fixture.recorder.lists.size(), reports);
    if (reports > 0)
        QCOMPARE(letters(fixture.recorder.lists.last()), left);
    QCOMPARE(fixture.tile(1)->frame(), QRectF(200, 0, 200, 60));
}

void TestHnGradientColorElementSelectorView::clearingKeepsTheFirstTwo_data()
{
    QTest::addColumn<int>("tiles");
    QTest::newRow("five") << 5;
    QTest::newRow("two") << 2;
}

void TestHnGradientColorElementSelectorView::clearingKeepsTheFirstTwo()
{
    QFETCH(int, tiles);
    StripFixture fixture(tiles);
    fixture.strip->clearColors();
    QCOMPARE(letters(fixture.strip->tileColors()), QString("AB"));
    // Clearing reports once even when there were just two tiles and nothing was removed.
    QCOMPARE(fixture.recorder.lists.size(), 1);
    QCOMPARE(letters(fixture.recorder.lists.first()), QString("AB"));
    QCOMPARE(fixture.tile(1)->frame(), QRectF(200, 0, 200, 60));
}

void TestHnGradientColorElementSelectorView::randomColoursAreOpaque()
{
    StripFixture fixture(2);
    for (int round = 0; round < 20; ++round)
        fixture.strip->addRandomColor();
    QCOMPARE(fixture.strip->arrayColorsView().size(), 22);
    QCOMPARE(fixture.recorder.lists.size(), 20);
    QCOMPARE(fixture.recorder.lists.last(), fixture.strip->tileColors());
    // The frame keeps the fraction: 400 / 22 is about 18.18 points.
    QCOMPARE(fixture.tile(21)->frame().width(), 400.0 / 22);
    const QList<RgbaColor> added = fixture.strip->tileColors().mid(2);
    QVERIFY(std::all_of(added.begin(), added.end(), isRandomOpaque));

    fixture.strip->randomAllColors();
    // One report for the whole strip, not one for each of the 22 tiles: 20 + 1 = 21.
    QCOMPARE(fixture.recorder.lists.size(), 21);
    const QList<RgbaColor> all = fixture.strip->tileColors();
    QVERIFY(std::all_of(all.begin(), all.end(), isRandomOpaque));
    QCOMPARE(fixture.recorder.lists.last(), all);
}

void TestHnGradientColorElementSelectorView::draggingReordersOrSnaps_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QRectF>("frame");
    // Four tiles 100 wide in a strip 60 high; offsets in points, y up; the frame is the
    // dragged tile's at the end.
    QTest::newRow("A onto C") << 4 << 400 << 0 << QPointF(200, 0) << "BCAD" << QRectF(200, 0, 100, 60);
    QTest::newRow("D onto B") << 4 << 400 << 3 << QPointF(-200, 0) << "ADBC" << QRectF(100, 0, 100, 60);
    // 20 points is a fifth of the tile's width and snaps back; the 30 of the next two rows is
    // enough to reorder, to either side.
    QTest::newRow("A a fifth right") << 4 << 400 << 0 << QPointF(20, 0) << "ABCD" << QRectF(0, 0, 100, 60);
    QTest::newRow("A 0.3 right") << 4 << 400 << 0 << QPointF(30, 0) << "BACD" << QRectF(100, 0, 100, 60);
    QTest::newRow("A 0.3 left") << 4 << 400 << 0 << QPointF(-30, 0) << "BACD" << QRectF(100, 0, 100, 60);
    QTest::newRow("B slightly off") << 4 << 400 << 1 << QPointF(15, -10) << "ABCD" << QRectF(100, 0, 100, 60);
    // The 10 points in x snap back to 100, but 30 in y is too far and stays.
    QTest::newRow("B half up") << 4 << 400 << 1 << QPointF(10, 30) << "ABCD" << QRectF(100, 30, 100, 60);
    // B's lower edge at 58 is 2 points from the strip's top at 60; aligning them would put B
    // outside the strip, so it stays at 100 + 10 = 110.
    QTest::newRow("B a height up") << 4 << 400 << 1 << QPointF(10, 58) << "ABCD" << QRectF(110, 58, 100, 60);
    QTest::newRow("B a height down") << 4 << 400 << 1 << QPointF(-10, -57) << "ABCD" << QRectF(90, -57, 100, 60);
    // Two tiles 400 wide snap within 80 points: half a strip height up, the tile's bottom is
    // as near the strip's top as its top is to the strip's top, the last alignment wins and
    // the tile would land just above the strip, so it stays where it was dropped.
    QTest::newRow("wide B half up") << 2 << 800 << 1 << QPointF(10, 30) << "AB" << QRectF(410, 30, 400, 60);
}

void TestHnGradientColorElementSelectorView::draggingReordersOrSnaps()
{
    QFETCH(int, tiles);
    QFETCH(int, width);
    QFETCH(int, dragged);
    QFETCH(QPointF, offset);
    QFETCH(QString, order);
    QFETCH(QRectF, frame);
    StripFixture fixture(tiles, width);
    const QString unchanged = letters(lettered(tiles));
    // Fetched before the drag, because a reorder can change which tile the index gives.
    HnColorTileView *tile = fixture.tile(dragged);
    fixture.drag(tile, offset);
    QVERIFY(fixture.topmostWhileDragged);
    QCOMPARE(letters(fixture.strip->tileColors()), order);
    const bool reordered = order != unchanged;
    QCOMPARE(fixture.recorder.lists.size(), reordered ? 1 : 0);
    if (reordered)
        QCOMPARE(letters(fixture.recorder.lists.first()), order);
    QCOMPARE(tile->frame(), frame);
    // With y up, bottom() is the tile's upper edge. For B half up it is 30 + 60 = 90, and 60 - 90
    // = -30, so the widget starts 30 pixels above the strip.
    QCOMPARE(tile->geometry(), QRect(qRound(frame.x()), qRound(60 - frame.bottom()), int(frame.width()), 60));
}

void TestHnGradientColorElementSelectorView::removedTileHearsNoMoreColours()
{
    StripFixture fixture(4);
    HnColorTileView *third = fixture.tile(2);
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(50, 45));
    SharedColorPanel &panel = SharedColorPanel::shared();
    QVERIFY(panel.serves(third));
    fixture.strip->clearColors();
    // Clearing removes the third tile, which still held the panel, so the panel has to let go of
    // it.
    QVERIFY(!panel.serves(third));
    // Counted after clearColors(), which sends a report of its own; the black set next must add
    // none.
    const int reports = int(fixture.recorder.lists.size());
    panel.dialog()->setCurrentColor(Qt::black);
    QCOMPARE(fixture.recorder.lists.size(), reports);
    QCOMPARE(letters(fixture.strip->tileColors()), QString("AB"));
}

QTEST_MAIN(TestHnGradientColorElementSelectorView)
#include "tst_hngradientcolorelementselectorview.moc"
