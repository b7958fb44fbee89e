/*
 * Checks how equal cells are laid out on a board: a grid that keeps each cell's ratio of width to
 * height, a fill that covers the panel, and a grid that takes the panel's own shape. Layouts
 * report through blocks, so a Recorder supplies those blocks, collects frames, progress and
 * completions, and is compared once the call returns. The static helpers and the whole-board grid
 * return their results directly. Frames have y counting upwards, so a row at y = 0 is the lowest.
 */
#include "board/BoardAutoLayout.h"

#include <QtTest>

#include <cmath>
#include <limits>

using RectList = QList<QRectF>;
using FractionList = QList<double>;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a layout handed its blocks, in order.
struct Recorder
{
    RectList placed;
    FractionList progress;
    int completions = 0;
    // The progress call at which the block sets the stop flag; -1 never.
    int stopAtCall = -1;

    // The block keeps a pointer to this recorder, so the recorder must outlive the layout call it
    // is handed to; the same goes for the other two blocks.
    BoardAutoLayout::PlacementBlock placement()
    {
        return [this](const CellFrameChange &change) {
            // Taken before the append, the size is the index due next, so indices must run 0, 1, 2
            // without gaps or repeats. On a mismatch the macro leaves the block early and the
            // frame is not recorded.
            QCOMPARE(change.index, placed.size());
            placed.append(change.frame);
        };
    }
    BoardAutoLayout::ProgressBlock progressBlock()
    {
        return [this](double fraction, bool *stop) {
            // The flag has to arrive cleared. This also catches a layout that calls again after
            // the flag was set and passes the same flag on.
            QVERIFY(!*stop);
            // The size before the append is the number of this call: with stopAtCall = 0 the first
            // call sets the flag, and its fraction is still recorded. A size cannot be -1, so -1
            // lets the layout run to its end.
            if (progress.size() == stopAtCall)
                *stop = true;
            progress.append(fraction);
        };
    }
    BoardAutoLayout::CompletionBlock completion()
    {
        return [this] { ++completions; };
    }
};

CollageBoardSetting canvasOf(const QSizeF &size)
{
    CollageBoardSetting setting;
    setting.setSizeCanvas(size);
    return setting;
}

// The tolerance is relative for expected values above 1 and absolute below: 600 may be off by
// 6e-7, while 0 or 0.5 may be off by 1e-9. A purely relative test would allow nothing at all
// around 0, where many frames start. A NaN in the actual value fails, as comparisons with NaN are
// false.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// The order counts too: frame i is compared with frame i, so the right cells in the wrong sequence
// fail.
bool sameRects(const RectList &actual, const RectList &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const QRectF a = actual[i];
        const QRectF e = expected[i];
        if (!near(a.x(), e.x()) || !near(a.y(), e.y()) || !near(a.width(), e.width())
            || !near(a.height(), e.height()))
            return false;
    }
    return true;
}

QByteArray describe(const RectList &rects)
{
    QByteArray text;
    for (const QRectF &r : rects)
        text += "(" + QByteArray::number(r.x(), 'g', 12) + ", " + QByteArray::number(r.y(), 'g', 12) + ", "
                + QByteArray::number(r.width(), 'g', 12) + ", " + QByteArray::number(r.height(), 'g', 12) + ") ";
    // An empty list gets a word of its own, so that a failure message does not end up blank.
    return text.isEmpty() ? QByteArray("none") : text;
}

// The progress expected from a full grid run: cell index over count. For 5 cells that is 0, 0.2,
// 0.4, 0.6, 0.8; 1 is not reported, the completion block marks the end instead.
FractionList fractions(int count)
{
    FractionList list;
    for (int k = 0; k < count; ++k)
        list.append(double(k) / count);
    return list;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data added, so a new
// case usually needs just a new row.
class TestBoardAutoLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proportionalGrid_data();
    void proportionalGrid();
    void stopFlagEndsThePlacing();
    void fill_data();
    void fill();
    void refusedLayouts_data();
    void refusedLayouts();
    void emptyListOnlyCompletes_data();
    void emptyListOnlyCompletes();
    void unknownModeCallsNoBlock();
    void gridFrames_data();
    void gridFrames();
    void wholeBoardGrid_data();
    void wholeBoardGrid();
    void smallImageRatio_data();
    void smallImageRatio();
};

void TestBoardAutoLayout::proportionalGrid_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<RectList>("expected");

    // Three columns make a cell 600 / 3 = 200 wide and, at ratio 1, 200 high. Two such rows fill
    // the 400 exactly, so nothing is shifted, and the sixth slot stays empty.
    QTest::newRow("5 square cells on 600 x 400: 2 rows of 3")
        << QSizeF(600, 400) << QSizeF(3000, 2000) << 5 << 1.0
        << RectList{{0, 0, 200, 200}, {200, 0, 200, 200}, {400, 0, 200, 200}, {0, 200, 200, 200}, {200, 200, 200, 200}};
    QTest::newRow("4 cells of the board's shape fill it exactly")
        << QSizeF(600, 400) << QSizeF(3000, 2000) << 4 << 1.5
        << RectList{{0, 0, 300, 200}, {300, 0, 300, 200}, {0, 200, 300, 200}, {300, 200, 300, 200}};
    QTest::newRow("2 cells wider than the canvas: 2 rows fill the board exactly")
        << QSizeF(600, 400) << QSizeF(3000, 2000) << 2 << 3.0 << RectList{{0, 0, 600, 200}, {0, 200, 600, 200}};
    // With 7 rows a cell would be 300 / 7 = 42.9 high and 429 wide, too wide for 400. With 8 it is
    // 37.5 high and 375 wide, which leaves (400 - 375) / 2 = 12.5 on each side. The offset counts
    // the whole grid of 8 rows, so the one cell sits at y = 0 and not in the middle.
    QTest::newRow("1 cell of ratio 10: 8 rows, the lowest used, centred across")
        << QSizeF(400, 300) << QSizeF(4000, 3000) << 1 << 10.0 << RectList{{12.5, 0, 375, 37.5}};
    // 666666667 rows: the first count at which a 1e9-wide row fits into 600 points.
    const double thinHeight = 400.0 / 666666667.0;
    // One row fewer, 666666666, would give a width of 600.0000006, just over the panel; this count
    // gives 599.9999997. A search that steps through the counts one at a time would take very long
    // here.
    const double thinWidth = thinHeight * 1e9;
    QTest::newRow("1000000000:1 ends with 666666667 rows")
        << QSizeF(600, 400) << QSizeF(3000, 2000) << 2 << 1e9
        << RectList{{(600 - thinWidth) * 0.5, (400 - 666666667.0 * thinHeight) * 0.5, thinWidth, thinHeight},
                    {(600 - thinWidth) * 0.5, (400 - 666666667.0 * thinHeight) * 0.5 + thinHeight, thinWidth,
                     thinHeight}};
    // The mirrored case: 600 / 1.5e9 = 4e-7 wide and 4e-7 / 1e-9 = 400 high, so a column takes the
    // full height of the panel and the single cell stands in the leftmost one.
    QTest::newRow("1:1000000000 ends with 1500000000 columns")
        << QSizeF(600, 400) << QSizeF(3000, 2000) << 1 << 1e-9
        << RectList{{(600 - 1.5e9 * (600 / 1.5e9)) * 0.5, 0, 600 / 1.5e9, 600 / 1.5e9 / 1e-9}};
    // Taken as 0, the canvas ratio would stack the two cells; the board's own 1.5 sets them
    // side by side.
    QTest::newRow("a canvas with no width takes the board's ratio")
        << QSizeF(600, 400) << QSizeF(0, 2000) << 2 << 1.4
        << RectList{{0, (400 - 300 / 1.4) * 0.5, 300, 300 / 1.4}, {300, (400 - 300 / 1.4) * 0.5, 300, 300 / 1.4}};
}

void TestBoardAutoLayout::proportionalGrid()
{
    QFETCH(QSizeF, panel);
    QFETCH(QSizeF, canvas);
    QFETCH(int, count);
    QFETCH(double, ratio);
    QFETCH(RectList, expected);

    Recorder recorder;
    const BoardAutoLayout layout(panel, canvasOf(canvas));
    // This goes through the entry that picks the layout by mode; the stop case below calls the
    // grid method directly.
    QVERIFY(layout.autolayerAllImages(count, ratio, BoardAutoLayout::LayerModeProportion, recorder.placement(),
                                      recorder.progressBlock(), recorder.completion()));
    QVERIFY2(sameRects(recorder.placed, expected), describe(recorder.placed).constData());
    QCOMPARE(recorder.progress, fractions(count));
    QCOMPARE(recorder.completions, 1);
}

// Stopping is not a failure: the call still returns true and completes once. The flag is heeded
// after the cell it was raised for, so of the 5 cells the first is placed and the second is not.
void TestBoardAutoLayout::stopFlagEndsThePlacing()
{
    Recorder recorder;
    recorder.stopAtCall = 0;
    const BoardAutoLayout layout(QSizeF(600, 400), canvasOf(QSizeF(3000, 2000)));
    QVERIFY(layout.autolayerAllImagesProportion(5, 1.0, recorder.placement(), recorder.progressBlock(),
                                                recorder.completion()));
    QCOMPARE(recorder.placed, RectList{QRectF(0, 0, 200, 200)});
    QCOMPARE(recorder.progress, FractionList{0.0});
    QCOMPARE(recorder.completions, 1);
}

void TestBoardAutoLayout::fill_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<RectList>("expected");

    // Two columns of 500 give rows of 500 / 2 = 250. The last row gives up the ratio and takes
    // what is left, 1000 - 250 = 750, so no strip of the panel stays bare.
    QTest::newRow("4 flat pictures tile the panel")
        << QSizeF(1000, 1000) << 4 << 2.0
        << RectList{{0, 0, 500, 250}, {500, 0, 500, 250}, {0, 250, 500, 750}, {500, 250, 500, 750}};
    QTest::newRow("1 picture fills the panel") << QSizeF(1000, 500) << 1 << 1.0 << RectList{{0, 0, 1000, 500}};
    // By its ratio a cell 300 wide would be 3e-7 high. The single row is also the last one, so it
    // is stretched to the full 400.
    QTest::newRow("1000000000:1 still tiles the panel")
        << QSizeF(600, 400) << 2 << 1e9 << RectList{{0, 0, 300, 400}, {300, 0, 300, 400}};
}

void TestBoardAutoLayout::fill()
{
    QFETCH(QSizeF, panel);
    QFETCH(int, count);
    QFETCH(double, ratio);
    QFETCH(RectList, expected);

    Recorder recorder;
    const BoardAutoLayout layout(panel, canvasOf(QSizeF(2000, 2000)));
    QVERIFY(layout.autolayerAllImages(count, ratio, BoardAutoLayout::LayerModeFullfill, recorder.placement(),
                                      recorder.progressBlock(), recorder.completion()));
    QVERIFY2(sameRects(recorder.placed, expected), describe(recorder.placed).constData());
    // This mode makes no progress calls, so a caller has no flag with which to stop it.
    QVERIFY(recorder.progress.isEmpty());
    QCOMPARE(recorder.completions, 1);
}

// A layout that cannot place its cells still completes once, so the window's busy flag is
// cleared, and tells the caller it placed nothing.
void TestBoardAutoLayout::refusedLayouts_data()
{
    // The enumerators are cast below because a value's type has to match the column's type, and
    // QFETCH has to name that same type.
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<double>("ratio");

    const struct
    {
        const char *name;
        QSizeF panel;
        double ratio;
    } rows[] = {
        {"ratio 0", {600, 400}, 0.0},
        {"negative ratio", {600, 400}, -1.5},
        {"ratio of 1:0", {600, 400}, kInfinity},
        {"ratio not a number", {600, 400}, kNaN},
        {"panel without width", {0, 400}, 1.0},
        {"panel without height", {600, 0}, 1.0},
        {"panel of no number", {kNaN, 400}, 1.0},
        {"panel of infinite height", {600, kInfinity}, 1.0},
    };
    // Each shape is tried in both modes, so the 8 entries above become 16 rows.
    for (const auto &row : rows) {
        QTest::addRow("grid, %s", row.name) << quint32(BoardAutoLayout::LayerModeProportion) << row.panel << row.ratio;
        QTest::addRow("fill, %s", row.name) << quint32(BoardAutoLayout::LayerModeFullfill) << row.panel << row.ratio;
    }
    // 1e300 is finite and above 0, so the ratio alone gives no ground for refusal; the grid it
    // calls for does, with about 400 x 1e300 / 600 = 6.7e299 rows. The next row asks for about
    // 1.5e300 columns in the same way.
    QTest::newRow("grid, more rows than a grid may have")
        << quint32(BoardAutoLayout::LayerModeProportion) << QSizeF(600, 400) << 1e300;
    QTest::newRow("grid, more columns than a grid may have")
        << quint32(BoardAutoLayout::LayerModeProportion) << QSizeF(600, 400) << 1e-300;
}

void TestBoardAutoLayout::refusedLayouts()
{
    QFETCH(quint32, mode);
    QFETCH(QSizeF, panel);
    QFETCH(double, ratio);

    Recorder recorder;
    const BoardAutoLayout layout(panel, canvasOf(QSizeF(3000, 2000)));
    // The refusal has to come before the first block call: a cell placed and then given up would
    // show up in the lists below.
    QVERIFY(!layout.autolayerAllImages(3, ratio, mode, recorder.placement(), recorder.progressBlock(),
                                       recorder.completion()));
    QVERIFY(recorder.placed.isEmpty());
    QVERIFY(recorder.progress.isEmpty());
    QCOMPARE(recorder.completions, 1);
}

void TestBoardAutoLayout::emptyListOnlyCompletes_data()
{
    QTest::addColumn<quint32>("mode");
    QTest::newRow("grid") << quint32(BoardAutoLayout::LayerModeProportion);
    QTest::newRow("fill") << quint32(BoardAutoLayout::LayerModeFullfill);
}

// No cells is a success, unlike a refused layout: the call returns true, and the completion still
// runs once although nothing was placed.
void TestBoardAutoLayout::emptyListOnlyCompletes()
{
    QFETCH(quint32, mode);

    Recorder recorder;
    const BoardAutoLayout layout(QSizeF(600, 400), canvasOf(QSizeF(3000, 2000)));
    QVERIFY(layout.autolayerAllImages(0, 1.0, mode, recorder.placement(), recorder.progressBlock(),
                                      recorder.completion()));
    QVERIFY(recorder.placed.isEmpty());
    QVERIFY(recorder.progress.isEmpty());
    QCOMPARE(recorder.completions, 1);
}

// Here the completion does not run, unlike in a refused layout, although both return false. A
// caller that clears its busy state in the completion block cannot count on that block for a mode
// the layout does not know.
void TestBoardAutoLayout::unknownModeCallsNoBlock()
{
    Recorder recorder;
    const BoardAutoLayout layout(QSizeF(600, 400), canvasOf(QSizeF(3000, 2000)));
    QVERIFY(!layout.autolayerAllImages(5, 1.0, 2, recorder.placement(), recorder.progressBlock(),
                                       recorder.completion()));
    QVERIFY(recorder.placed.isEmpty());
    QVERIFY(recorder.progress.isEmpty());
    QCOMPARE(recorder.completions, 0);
}

void TestBoardAutoLayout::gridFrames_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("count");
    QTest::addColumn<RectList>("expected");

    // The size 600 x 400 decides the grid; the origin (50, 50) is left out, so a caller that wants
    // the cells inside the rectangle has to shift them.
    QTest::newRow("5 square cells from the origin, not from the rectangle's")
        << QRectF(50, 50, 600, 400) << 1.0 << 5
        << RectList{{0, 0, 200, 200}, {200, 0, 200, 200}, {400, 0, 200, 200}, {0, 200, 200, 200}, {200, 200, 200, 200}};
    QTest::newRow("no cells") << QRectF(50, 50, 600, 400) << 1.0 << 0 << RectList{};
    // Bad input of each kind below gives an empty list; there is no other sign of refusal.
    QTest::newRow("a count below 0") << QRectF(50, 50, 600, 400) << 1.0 << -3 << RectList{};
    QTest::newRow("ratio 0") << QRectF(50, 50, 600, 400) << 0.0 << 5 << RectList{};
    QTest::newRow("ratio not a number") << QRectF(50, 50, 600, 400) << kNaN << 5 << RectList{};
    QTest::newRow("rectangle without height") << QRectF(50, 50, 600, 0) << 1.0 << 5 << RectList{};
}

void TestBoardAutoLayout::gridFrames()
{
    QFETCH(QRectF, rect);
    QFETCH(double, ratio);
    QFETCH(int, count);
    QFETCH(RectList, expected);

    RectList frames;
    for (const TavViewFrame &frame : BoardAutoLayout::calculateImagesFrame(rect, ratio, count))
        frames.append(frame.frame());
    QVERIFY2(sameRects(frames, expected), describe(frames).constData());
}

void TestBoardAutoLayout::wholeBoardGrid_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<int>("count");
    QTest::addColumn<RectList>("expected");

    // Cells take the panel's 2:1 shape: 800 / 4 = 200 wide and 100 high. Two rows need 200 of the
    // 400, which leaves (400 - 200) / 2 = 100 below and above.
    QTest::newRow("8 cells on a 2:1 panel: 2 rows of 4, centred up and down")
        << QSizeF(800, 400) << 8
        << RectList{{0, 100, 200, 100},   {200, 100, 200, 100}, {400, 100, 200, 100}, {600, 100, 200, 100},
                    {0, 200, 200, 100},   {200, 200, 200, 100}, {400, 200, 200, 100}, {600, 200, 200, 100}};
    QTest::newRow("3 cells count as 4: 2 x 2, the last slot empty")
        << QSizeF(400, 400) << 3 << RectList{{0, 0, 200, 200}, {200, 0, 200, 200}, {0, 200, 200, 200}};
    // 4 on 2:1 gives 1.41 rows and 2.83 columns: one whole row of four.
    QTest::newRow("4 cells on a 2:1 panel: one row of four")
        << QSizeF(400, 200) << 4
        << RectList{{0, 75, 100, 50}, {100, 75, 100, 50}, {200, 75, 100, 50}, {300, 75, 100, 50}};
    // 6 on a square gives 2.45 rows: 2 rows of 3, each cell in a slot of its own.
    QTest::newRow("6 cells on a square: 2 rows of 3")
        << QSizeF(600, 600) << 6
        << RectList{{0, 100, 200, 200}, {200, 100, 200, 200}, {400, 100, 200, 200},
                    {0, 300, 200, 200}, {200, 300, 200, 200}, {400, 300, 200, 200}};
    QTest::newRow("no cells") << QSizeF(600, 600) << 0 << RectList{};
    QTest::newRow("a panel without width") << QSizeF(0, 600) << 4 << RectList{};
}

void TestBoardAutoLayout::wholeBoardGrid()
{
    QFETCH(QSizeF, panel);
    QFETCH(int, count);
    QFETCH(RectList, expected);

    // The canvas is square in these rows while cells on a 2:1 panel come out 2:1, so the shape is
    // seen to follow the panel and not the canvas.
    const QList<CellFrameChange> changes =
        BoardAutoLayout(panel, canvasOf(QSizeF(2000, 2000))).autolayerAllImagesProportion_back(count);
    RectList frames;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // The changes must be numbered by their place in the list, since a caller uses the index
        // to find the cell.
        QCOMPARE(changes[i].index, i);
        frames.append(changes[i].frame);
    }
    QVERIFY2(sameRects(frames, expected), describe(frames).constData());
}

// An accepted size yields width over height; a refused one yields 0 plus a flag for the side at
// fault, so that a window can mark the right field.
void TestBoardAutoLayout::smallImageRatio_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("widthRefused");
    QTest::addColumn<bool>("heightRefused");

    QTest::newRow("16:9") << QSizeF(16, 9) << 16.0 / 9.0 << false << false;
    QTest::newRow("1000000000:1") << QSizeF(1e9, 1) << 1e9 << false << false;
    QTest::newRow("1:0") << QSizeF(1, 0) << 0.0 << false << true;
    QTest::newRow("0:1") << QSizeF(0, 1) << 0.0 << true << false;
    QTest::newRow("empty fields") << QSizeF(0, 0) << 0.0 << true << true;
    QTest::newRow("negative width") << QSizeF(-2, 1) << 0.0 << true << false;
    QTest::newRow("width not a number") << QSizeF(kNaN, 1) << 0.0 << true << false;
    QTest::newRow("infinite height") << QSizeF(1, kInfinity) << 0.0 << false << true;
    // Both sides are finite and above 0, but 1e300 / 1e-300 = 1e600 does not fit into a double.
    // Neither side alone is to blame, so both are flagged.
    QTest::newRow("quotient beyond a double") << QSizeF(1e300, 1e-300) << 0.0 << true << true;
}

void TestBoardAutoLayout::smallImageRatio()
{
    QFETCH(QSizeF, size);
    QFETCH(double, ratio);
    QFETCH(bool, widthRefused);
    QFETCH(bool, heightRefused);

    const BoardAutoLayout::SmallImageRatio checked = BoardAutoLayout::smallImageRatio(size);
    QCOMPARE(checked.isAccepted(), !widthRefused && !heightRefused);
    // The reason is filled exactly when the size is refused, so a caller may show it without
    // looking at the flags.
    QCOMPARE(checked.reasonRefused.isEmpty(), checked.isAccepted());
    QCOMPARE(checked.bWidthRefused, widthRefused);
    QCOMPARE(checked.bHeightRefused, heightRefused);
    QCOMPARE(checked.smallImageWH, ratio);
}

// No application object is created: the layouts work on plain values and call their blocks before
// they return, so no event loop is needed.
QTEST_APPLESS_MAIN(TestBoardAutoLayout)
#include "tst_boardautolayout.moc"
