/*
 * Table-driven checks of what edge snapping does to a list of cell frames. Each row supplies the
 * cells, the index of the one being snapped, the panel size and a word that picks the moving or
 * the resizing call; the test body makes that call and compares the returned changes with the
 * expected list. Frames count y upwards, so a rectangle's y is its bottom edge and y plus height
 * its top. An empty expected list means that nothing may change, and the snapped cell comes before
 * the cells that follow it.
 */
#include "board/BoardEdgeSnapping.h"

#include <QtTest>

#include <cmath>
#include <limits>

using CellList = QList<BoardEdgeSnapping::Cell>;
using ChangeList = QList<CellFrameChange>;
// addColumn and QFETCH carry these lists as meta-types, so the declarations must stand outside any
// namespace and before the first column that uses them.
Q_DECLARE_METATYPE(CellList)
Q_DECLARE_METATYPE(ChangeList)

namespace {

// Large enough that only the rows about the panel bring an edge within snapping distance of 0 or
// 1000.
const QSizeF kPanel(1000, 1000);
// The target of the edge-pair rows: left 400, right 600, bottom 400, top 600.
const QRectF kTarget(400, 400, 200, 200);

// Unselected by default, so a row mentions selection only where it matters.
BoardEdgeSnapping::Cell cell(const QRectF &frame, bool selected = false)
{
    return BoardEdgeSnapping::Cell{frame, selected};
}

// The tolerance is relative to the expected value b, but not below 1e-9: at 400 it allows 4e-7. A
// NaN on either side compares as false, so it counts as a difference.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// Compares position by position, so the order of the changes is part of the result.
bool sameChanges(const ChangeList &actual, const ChangeList &expected)
{
    // Must come first: the loop indexes both lists by the length of actual.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const QRectF a = actual[i].frame;
        const QRectF e = expected[i].frame;
        if (actual[i].index != expected[i].index || !near(a.x(), e.x()) || !near(a.y(), e.y())
            || !near(a.width(), e.width()) || !near(a.height(), e.height()))
            return false;
    }
    return true;
}

// Numbers are printed with six significant digits, so 400 and 400.0001 read alike in a failure
// message although near() tells them apart.
QByteArray describe(const ChangeList &changes)
{
    QByteArray text;
    for (const CellFrameChange &change : changes)
        text += QByteArray::number(change.index) + ": (" + QByteArray::number(change.frame.x()) + ", "
                + QByteArray::number(change.frame.y()) + ", " + QByteArray::number(change.frame.width()) + ", "
                + QByteArray::number(change.frame.height()) + ") ";
    return text.isEmpty() ? QByteArray("no change") : text;
}

} // namespace

// QtTest runs the private slots and takes the one ending in _data as the table of the slot with
// the same name.
class TestBoardEdgeSnapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snapping_data();
    void snapping();
};

// "dragged" names the edges of a handle drag (l, r, t, b) for the resizing snap; "move" asks
// for the moving snap.
void TestBoardEdgeSnapping::snapping_data()
{
    // Columns must exist before the first row, and every row streams its values in this order with
    // exactly these types, hence qsizetype(1) and QString("move") instead of a plain 1 or a
    // literal.
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<ChangeList>("expected");

    // Each of the eight edge pairs, 3 points off the target, as a move and as a drag.
    struct PairRow
    {
        // Names the snapping cell's edge first, then the target's edge.
        const char *name;
        QRectF start;
        // The letter of the edge named first, the only one dragged.
        QString dragged;
        // Result of the move: the position shifts and the size stays.
        QRectF moved;
        // Result of the drag: the opposite edge stays, so the size grows by 3.
        QRectF resized;
    };
    // On the other axis every cell spans 100 to 200, far from the target, so just one pair is in
    // reach. In "right to right" the right edge is 497 + 100 = 597 and goes to 600: a move gives x
    // 500, a drag keeps x 497 and gives width 103.
    const PairRow pairs[] = {
        {"left to left", {403, 100, 100, 100}, "l", {400, 100, 100, 100}, {400, 100, 103, 100}},
        {"left to right", {603, 100, 100, 100}, "l", {600, 100, 100, 100}, {600, 100, 103, 100}},
        {"right to right", {497, 100, 100, 100}, "r", {500, 100, 100, 100}, {497, 100, 103, 100}},
        {"right to left", {297, 100, 100, 100}, "r", {300, 100, 100, 100}, {297, 100, 103, 100}},
        {"top to top", {100, 497, 100, 100}, "t", {100, 500, 100, 100}, {100, 497, 100, 103}},
        {"top to bottom", {100, 297, 100, 100}, "t", {100, 300, 100, 100}, {100, 297, 100, 103}},
        {"bottom to bottom", {100, 403, 100, 100}, "b", {100, 400, 100, 100}, {100, 400, 100, 103}},
        {"bottom to top", {100, 603, 100, 100}, "b", {100, 600, 100, 100}, {100, 600, 100, 103}},
    };
    for (const PairRow &pair : pairs) {
        const CellList cells{cell(kTarget), cell(pair.start)};
        QTest::addRow("move, %s", pair.name) << cells << qsizetype(1) << kPanel << QString("move")
                                             << ChangeList{{1, pair.moved}};
        QTest::addRow("drag, %s", pair.name) << cells << qsizetype(1) << kPanel << pair.dragged
                                             << ChangeList{{1, pair.resized}};
    }
    // Left 403 is 3 from the target's 400, but only the right edge at 503 is dragged and nothing
    // lies near it.
    QTest::newRow("drag of another edge: cells are not searched for the left edge")
        << CellList{cell(kTarget), cell({403, 100, 100, 100})} << qsizetype(1) << kPanel << QString("r")
        << ChangeList{};

    // A cell 3 points right of its neighbour's right edge.
    const CellList besideNeighbour{cell({100, 100, 100, 100}), cell({203, 300, 100, 100})};
    // The left edge goes from 203 to 200 while the right stays at 303, hence width 103.
    QTest::newRow("dragged left edge lands on the neighbour, right edge stays")
        << besideNeighbour << qsizetype(1) << kPanel << QString("l") << ChangeList{{1, {200, 300, 103, 100}}};
    QTest::newRow("moved cell shifts 3 points left and keeps its size")
        << besideNeighbour << qsizetype(1) << kPanel << QString("move") << ChangeList{{1, {200, 300, 100, 100}}};

    // The dragged letters do not limit the panel: the top, 500 + 496 = 996, is 4 from 1000 and
    // snaps although the bottom is dragged.
    QTest::newRow("every edge snaps to the panel: a bottom drag pulls the top up 4 points")
        << CellList{cell({400, 500, 100, 496})} << qsizetype(0) << kPanel << QString("b")
        << ChangeList{{0, {400, 500, 100, 500}}};

    // The distance limit is inclusive: 205 is exactly 5 from the right edge at 200.
    QTest::newRow("5.0 points away snaps") << CellList{cell({100, 100, 100, 100}), cell({205, 300, 100, 100})}
                                           << qsizetype(1) << kPanel << QString("move")
                                           << ChangeList{{1, {200, 300, 100, 100}}};
    QTest::newRow("5.01 points away does not") << CellList{cell({100, 100, 100, 100}), cell({205.01, 300, 100, 100})}
                                               << qsizetype(1) << kPanel << QString("l") << ChangeList{};

    // Left 200 is 3 from the right edges at 197 and at 203, so list order alone decides; the next
    // row swaps the two cells and gets 203.
    QTest::newRow("equal distances: the earlier cell is the target")
        << CellList{cell({97, 100, 100, 100}), cell({103, 600, 100, 100}), cell({200, 300, 100, 100})}
        << qsizetype(2) << kPanel << QString("move") << ChangeList{{2, {197, 300, 100, 100}}};
    QTest::newRow("equal distances, order swapped")
        << CellList{cell({103, 600, 100, 100}), cell({97, 100, 100, 100}), cell({200, 300, 100, 100})}
        << qsizetype(2) << kPanel << QString("move") << ChangeList{{2, {203, 300, 100, 100}}};

    // Left 400 lies 3 from a left edge at 403 and 3 from a right edge at 397.
    const CellList betweenTwoEdges{cell({297, 700, 100, 100}), cell({403, 800, 100, 100}),
                                   cell({400, 100, 150, 100})};
    // The right edge stays at 550, so landing on 403 leaves 550 - 403 = 147.
    QTest::newRow("drag: both pairs of the left edge nearest, it moves once, onto the left edge")
        << betweenTwoEdges << qsizetype(2) << kPanel << QString("l") << ChangeList{{2, {403, 100, 147, 100}}};
    QTest::newRow("move: both pairs of the left edge nearest, the later pair decides")
        << betweenTwoEdges << qsizetype(2) << kPanel << QString("move") << ChangeList{{2, {397, 100, 150, 100}}};
    // Left goes from 403 to 400 and right from 597 to 600, so the width is 200.
    QTest::newRow("drag of both sides: each lands on its target")
        << CellList{cell(kTarget), cell({403, 100, 194, 100})} << qsizetype(1) << kPanel << QString("lr")
        << ChangeList{{1, {400, 100, 200, 100}}};

    // The snapped cell and the cell at 148 are selected; the unselected cell's right edge is 196.
    const CellList selection{cell({96, 100, 100, 100}), cell({148, 600, 50, 50}, true),
                             cell({200, 300, 100, 100}, true)};
    // The selected cell's right edge at 198 is nearer, but is skipped for 196. The shift of -4
    // also takes the follower from 148 to 144.
    QTest::newRow("move: selected cells are not targets, the selection follows")
        << selection << qsizetype(2) << kPanel << QString("move")
        << ChangeList{{2, {196, 300, 100, 100}}, {1, {144, 600, 50, 50}}};
    // The width grows from 100 to 104, a factor of 1.04, so the follower's 50 becomes 52.
    QTest::newRow("drag: the selection shifts and scales with the snapped cell")
        << selection << qsizetype(2) << kPanel << QString("l")
        << ChangeList{{2, {196, 300, 104, 100}}, {1, {144, 600, 52, 50}}};
    // With the snapped cell unselected, 198 is a valid target and wins over 196, being 2 away
    // instead of 4.
    QTest::newRow("an unselected cell snaps to a selected one, which stays")
        << CellList{cell({96, 100, 100, 100}), cell({148, 600, 50, 50}, true), cell({200, 300, 100, 100})}
        << qsizetype(2) << kPanel << QString("move") << ChangeList{{2, {198, 300, 100, 100}}};
    // There is no ratio from a width of 0 to one of 3, so the follower only shifts by -3.
    QTest::newRow("a cell that started with no width leaves the followers' widths")
        << CellList{cell(kTarget), cell({403, 100, 0, 100}, true), cell({700, 700, 50, 50}, true)} << qsizetype(1)
        << kPanel << QString("l") << ChangeList{{1, {400, 100, 3, 100}}, {2, {697, 700, 50, 50}}};

    // The right edge at -3 is 3 from the panel's left edge, but landing there would leave the cell
    // from -100 to 0, wholly outside.
    QTest::newRow("snap onto the panel's left edge from outside is not applied, nor followed")
        << CellList{cell({-103, 300, 100, 100}, true), cell({500, 500, 50, 50}, true)} << qsizetype(0) << kPanel
        << QString("move") << ChangeList{};
    // Left would go to 600 with the right edge at 599, a width of -1.
    QTest::newRow("a snap that leaves the width below 0 is not applied")
        << CellList{cell(kTarget), cell({597, 100, 2, 100})} << qsizetype(1) << kPanel << QString("l")
        << ChangeList{};
    QTest::newRow("a snap that leaves the width at 0 is not applied")
        << CellList{cell(kTarget), cell({597, 100, 3, 100})} << qsizetype(1) << kPanel << QString("l")
        << ChangeList{};
    // On x, left 600 would meet right 600, so x and width stay; the bottom still goes from 403 to
    // 400 under a fixed top at 503.
    QTest::newRow("the other axis still snaps when one would collapse")
        << CellList{cell(kTarget), cell({597, 403, 3, 100})} << qsizetype(1) << kPanel << QString("lb")
        << ChangeList{{1, {597, 400, 3, 103}}};
    // The skipped cell keeps its place in the list, so the snapped cell is still index 2.
    QTest::newRow("a cell without a number in its frame is passed over")
        << CellList{cell({std::numeric_limits<double>::quiet_NaN(), 800, 100, 100}), cell(kTarget),
                    cell({403, 100, 100, 100})}
        << qsizetype(2) << kPanel << QString("move") << ChangeList{{2, {400, 100, 100, 100}}};
    // The neighbour's edge, 3 away, is not used either.
    QTest::newRow("a panel without a size takes no snap")
        << CellList{cell(kTarget), cell({403, 100, 100, 100})} << qsizetype(1) << QSizeF(0, 0) << QString("move")
        << ChangeList{};
    // Index 2 is one past the last of two cells.
    QTest::newRow("an index outside the list changes nothing")
        << CellList{cell(kTarget), cell({403, 100, 100, 100})} << qsizetype(2) << kPanel << QString("move")
        << ChangeList{};
}

void TestBoardEdgeSnapping::snapping()
{
    QFETCH(CellList, cells);
    QFETCH(qsizetype, index);
    QFETCH(QSizeF, panel);
    QFETCH(QString, dragged);
    QFETCH(ChangeList, expected);

    // The whole word is tested first; any other text is read as a set of letters, so "lr" drags
    // two edges at once.
    const ChangeList actual = dragged == QLatin1String("move")
        ? BoardEdgeSnapping::autoAlighEdge(cells, index, panel)
        : BoardEdgeSnapping::autoAlighEdgeForDragingEdge(cells, index, panel, dragged.contains('l'),
                                                         dragged.contains('r'), dragged.contains('t'),
                                                         dragged.contains('b'));
    // Kept in a variable so that the characters passed to QVERIFY2 outlive the expression that
    // builds them.
    const QByteArray failure = describe(actual) + " instead of " + describe(expected);
    QVERIFY2(sameChanges(actual, expected), failure.constData());
}

// Only plain values are involved, so no application object is created. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestBoardEdgeSnapping)
#include "tst_boardedgesnapping.moc"
