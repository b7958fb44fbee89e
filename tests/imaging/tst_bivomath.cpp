/*
 * Checks BivoMath's layout, rotation, grouping, font size, random and date functions, mostly
 * through tables of inputs and hand-computed results. A _data slot supplies the rows and the slot
 * of the same name runs once for each. Rectangles are compared field by field with a small
 * tolerance, and a mismatch prints the rectangle received. The rotation tables build on one
 * another: the rotated bounds of a group supply the centre about which the whole group is then
 * turned.
 */
#include "imaging/BivoMath.h"
#include "records/TextMeasure.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

using RectList = QList<QRectF>;
using ViewFrameList = QList<ViewFrame>;
// Lets a list of ViewFrame serve as a data column. RectList needs no such line, as Qt already
// handles lists of its own value types.
Q_DECLARE_METATYPE(ViewFrameList)

namespace {

bool near(double a, double b)
{
    // The tolerance is absolute and absorbs the rounding of sines and cosines. A NaN on either
    // side makes the comparison false, so an unexpected NaN fails the test.
    return std::abs(a - b) < 1e-9;
}

bool nearRect(const QRectF &a, const QRectF &b)
{
    // Compares width and height with their signs, without normalising, which the negative size of
    // an empty group depends on.
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

ViewFrame view(const QRectF &frame, double rotation = 0.0)
{
    ViewFrame v;
    v.frame = frame;
    v.frameCenterRotation = rotation;
    return v;
}

} // namespace

class TestBivoMath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillLayout_data();
    void fillLayout();
    void rotatedFrame_data();
    void rotatedFrame();
    void rotatedPoint_data();
    void rotatedPoint();
    void groupUnion_data();
    void groupUnion();
    void rotatedGroupUnion_data();
    void rotatedGroupUnion();
    void groupRotationMovesOrigins_data();
    void groupRotationMovesOrigins();
    void fontSizeForHeight_data();
    void fontSizeForHeight();
    void randomColourNeverReachesOne();
    void randomNumberInZone_data();
    void randomNumberInZone();
    void dateStringUsesColonBeforeMilliseconds();
};

void TestBivoMath::fillLayout_data()
{
    QTest::addColumn<QRectF>("board");
    QTest::addColumn<quint64>("count");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<RectList>("expected");
    // The ratio is cell width to cell height. Expected cells are listed row by row, and their
    // order is part of the check.
    QTest::newRow("one picture, column mode") << QRectF(0, 0, 1000, 500) << quint64(1) << 1.0
                                              << RectList{{0, 0, 1000, 500}};
    // Two columns of 500 give a cell height of 500 / 2 = 250. The bottom cells are stretched to
    // the board's edge: 1000 - 250 = 750.
    QTest::newRow("four flat pictures, row mode")
        << QRectF(0, 0, 1000, 1000) << quint64(4) << 2.0
        << RectList{{0, 0, 500, 250}, {500, 0, 500, 250}, {0, 250, 500, 750}, {500, 250, 500, 750}};
    QTest::newRow("none") << QRectF(0, 0, 1000, 1000) << quint64(0) << 2.0 << RectList{};
    QTest::newRow("two, row mode, full height")
        << QRectF(0, 0, 1000, 1000) << quint64(2) << 2.0 << RectList{{0, 0, 500, 1000}, {500, 0, 500, 1000}};
    // Three columns of 300 give a height of 150. The second row has two cells, so the third column
    // has nothing below its first cell, which takes the full 900.
    QTest::newRow("five, row mode")
        << QRectF(0, 0, 900, 900) << quint64(5) << 2.0
        << RectList{{0, 0, 300, 150}, {300, 0, 300, 150}, {600, 0, 300, 900}, {0, 150, 300, 750}, {300, 150, 300, 750}};
    // The same rule turned on its side: three rows of 300 give a width of 150, and the last cell
    // of each row stretches to the right edge, 750 wide after a neighbour and 900 when alone.
    QTest::newRow("five, column mode")
        << QRectF(0, 0, 900, 900) << quint64(5) << 0.5
        << RectList{{0, 0, 150, 300}, {150, 0, 750, 300}, {0, 300, 150, 300}, {150, 300, 750, 300}, {0, 600, 900, 300}};
    // Cells are relative to the board, so its origin must not shift them.
    QTest::newRow("board origin unused") << QRectF(40, -70, 1000, 500) << quint64(1) << 1.0
                                         << RectList{{0, 0, 1000, 500}};
}

void TestBivoMath::fillLayout()
{
    QFETCH(QRectF, board);
    QFETCH(quint64, count);
    QFETCH(double, ratio);
    QFETCH(RectList, expected);
    const QList<BivoRect> cells = BivoMath::arrayAutoFullFillRectangle(board, count, ratio);
    // The sizes must agree before the loop, which indexes expected by the position in cells.
    QCOMPARE(cells.size(), expected.size());
    for (int i = 0; i < cells.size(); ++i)
        QVERIFY2(nearRect(cells.at(i).rect(), expected.at(i)), qPrintable(describe(cells.at(i).rect())));
}

void TestBivoMath::rotatedFrame_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("unturned") << QRectF(10, 20, 100, 50) << 0.0 << QRectF(10, 20, 100, 50);
    // A positive angle takes the corner (100, 0) to (0, -100), the opposite direction to
    // rotatePointAroundPoint, where 90 degrees takes (1, 0) to (0, 1).
    QTest::newRow("quarter turn") << QRectF(0, 0, 100, 50) << 90.0 << QRectF(0, -100, 50, 100);
    QTest::newRow("half turn") << QRectF(0, 0, 100, 50) << 180.0 << QRectF(-100, -50, 100, 50);
    // The turned square is as wide and high as its diagonal, 100 * sqrt(2), about 141.4, and
    // reaches equally far above and below y = 0.
    const double side = 100.0 * std::sqrt(2.0);
    QTest::newRow("square at 45") << QRectF(0, 0, 100, 100) << 45.0
                                  << QRectF(0, -side / 2, side, side);
}

void TestBivoMath::rotatedFrame()
{
    QFETCH(QRectF, frame);
    QFETCH(double, degrees);
    QFETCH(QRectF, expected);
    const QRectF box = BivoMath::rotateFrame(frame, degrees);
    QVERIFY2(nearRect(box, expected), qPrintable(describe(box)));
}

void TestBivoMath::rotatedPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("quarter counter-clockwise") << QPointF(1, 0) << QPointF(0, 0) << 90.0 << QPointF(0, 1);
    QTest::newRow("quarter clockwise") << QPointF(1, 0) << QPointF(0, 0) << -90.0 << QPointF(0, -1);
    // The offset from the centre is (-5, -5); a quarter turn makes it (5, -5), and adding the
    // centre gives (10, 0).
    QTest::newRow("about another centre") << QPointF(0, 0) << QPointF(5, 5) << 90.0 << QPointF(10, 0);
    QTest::newRow("full turn") << QPointF(3, 4) << QPointF(1, 1) << 360.0 << QPointF(3, 4);
}

void TestBivoMath::rotatedPoint()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, centre);
    QFETCH(double, degrees);
    QFETCH(QPointF, expected);
    const QPointF turned = BivoMath::rotatePointAroundPoint(point, centre, degrees);
    QVERIFY(near(turned.x(), expected.x()) && near(turned.y(), expected.y()));
}

void TestBivoMath::groupUnion_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<ViewFrameList>("views");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("two frames") << ViewFrameList{view({0, 0, 10, 10}), view({20, 5, 10, 10})} << QRectF(0, 0, 30, 15);
    // With no views the result is inside out: an origin of 100000000 and a size of -200000000, as
    // if the smallest edge started at the first value and the largest at its negative. Callers
    // can't take the size as non-negative.
    QTest::newRow("empty") << ViewFrameList{} << QRectF(100000000.0, 100000000.0, -200000000.0, -200000000.0);
    // The frame runs from 10 back to 0 and from 10 back to 5, so the union has to use the true
    // left and top edges.
    QTest::newRow("negative size") << ViewFrameList{view({10, 10, -10, -5})} << QRectF(0, 5, 10, 5);
    QTest::newRow("rotation ignored") << ViewFrameList{view({0, 0, 100, 50}, 90.0)} << QRectF(0, 0, 100, 50);
    // Only the bad coordinate is skipped, not the whole view: x stays at 0 to 10, while y still
    // grows to 20 + 10 = 30.
    QTest::newRow("not a number passed over")
        << ViewFrameList{view({0, 0, 10, 10}), view({nan, 20, 10, 10})} << QRectF(0, 0, 10, 30);
}

void TestBivoMath::groupUnion()
{
    QFETCH(ViewFrameList, views);
    QFETCH(QRectF, expected);
    const QRectF group = BivoMath::getOriginRectOfImagesGroup(views);
    QVERIFY2(nearRect(group, expected), qPrintable(describe(group)));
}

void TestBivoMath::rotatedGroupUnion_data()
{
    QTest::addColumn<ViewFrameList>("views");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("unturned") << ViewFrameList{view({0, 0, 10, 10}), view({20, 5, 10, 10})} << QRectF(0, 0, 30, 15);
    // Here -90 gives the same box as rotateFrame gives for +90, so the view's rotation has the
    // opposite sign to that function's angle.
    QTest::newRow("turned a quarter clockwise")
        << ViewFrameList{view({0, 0, 100, 50}, -90.0)} << QRectF(0, -100, 50, 100);
    // The turned view covers y from -100 to 0 and the other y from 0 to 10, hence 110; in x they
    // reach from 0 to 110.
    QTest::newRow("turned and unturned")
        << ViewFrameList{view({0, 0, 100, 50}, -90.0), view({100, 0, 10, 10})} << QRectF(0, -100, 110, 110);
}

void TestBivoMath::rotatedGroupUnion()
{
    QFETCH(ViewFrameList, views);
    QFETCH(QRectF, expected);
    const QRectF group = BivoMath::getRectOfImagesGroup(views);
    QVERIFY2(nearRect(group, expected), qPrintable(describe(group)));
}

void TestBivoMath::groupRotationMovesOrigins_data()
{
    QTest::addColumn<ViewFrameList>("views");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<RectList>("expected");
    QTest::newRow("one view, quarter turn") << ViewFrameList{view({0, 0, 10, 10})} << 90.0
                                            << RectList{{10, 0, 10, 10}};
    // At 30 degrees the bounds run from -5 to 8.66 in x and from 0 to 13.66 in y, with the centre
    // at (1.83, 6.83). Turning the origin (0, 0) a quarter about it gives (8.66, 5). The centre of
    // the unturned frame would give (10, 0).
    QTest::newRow("turned view, about its rotated bounds") << ViewFrameList{view({0, 0, 10, 10}, 30.0)} << 90.0
                                                           << RectList{{5.0 * std::sqrt(3.0), 5, 10, 10}};
    // The union is 30 x 10 with its centre at (15, 5), so (0, 0) goes to (30, 10) and (20, 0) to
    // (10, 10).
    QTest::newRow("two views, half turn") << ViewFrameList{view({0, 0, 10, 10}), view({20, 0, 10, 10})} << 180.0
                                          << RectList{{30, 10, 10, 10}, {10, 10, 10, 10}};
    QTest::newRow("none") << ViewFrameList{} << 45.0 << RectList{};
}

void TestBivoMath::groupRotationMovesOrigins()
{
    QFETCH(ViewFrameList, views);
    QFETCH(double, degrees);
    QFETCH(RectList, expected);
    // rotateGroupView changes the list in place, so the earlier rotations are kept for comparison.
    // It moves origins and leaves each view's size and own rotation alone.
    const ViewFrameList before = views;
    BivoMath::rotateGroupView(views, degrees);
    QCOMPARE(views.size(), expected.size());
    for (int i = 0; i < views.size(); ++i) {
        QVERIFY2(nearRect(views.at(i).frame, expected.at(i)), qPrintable(describe(views.at(i).frame)));
        QCOMPARE(views.at(i).frameCenterRotation, before.at(i).frameCenterRotation);
    }
}

void TestBivoMath::fontSizeForHeight_data()
{
    const QFont size40 = fontWithPointSize(TestEnvironment::pinnedFontFamily(), 40);
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::newRow("zero height") << 0.0 << 1.0;
    // The height is measured, not written as a number, so it follows the pinned font's metrics. A
    // height that size 40 fits exactly gives 41, one above the matching size.
    QTest::newRow("line of size 40") << textLineBoundingRect(QStringLiteral("Orvalen"), size40).height() << 41.0;
}

void TestBivoMath::fontSizeForHeight()
{
    QFETCH(double, height);
    QFETCH(double, expected);
    QRectF rect;
    const double size = BivoMath::getFontDrawingSizeByDesiredHeight(height, TestEnvironment::pinnedFontFamily(),
                                                                    QStringLiteral("Orvalen"), &rect);
    QCOMPARE(size, expected);
    // The rectangle has the requested height even though the returned size is one larger. The zero
    // row makes no claim about it.
    if (height > 0.0)
        QCOMPARE(rect.height(), height);
}

void TestBivoMath::randomColourNeverReachesOne()
{
    for (int i = 0; i < 1000; ++i) {
        const RgbaColor color = BivoMath::colorGetRandomColor();
        for (double component : {color.redComponent(), color.greenComponent(), color.blueComponent(),
                                 color.alphaComponent()}) {
            // Components are whole steps of 1/255 from 0 to 254, alpha included, so full intensity
            // and full opacity do not occur. With 4000 components drawn, a generator that could
            // also give 255 would almost surely be caught.
            QVERIFY(component >= 0.0 && component <= 254.0 / 255.0);
            QVERIFY(near(component * 255.0, std::round(component * 255.0)));
        }
    }
}

void TestBivoMath::randomNumberInZone_data()
{
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    // Equal bounds leave a single possible value, so a range of width zero has to work. Both ends
    // are allowed results.
    QTest::newRow("1000") << qint64(1000) << qint64(1000);
    QTest::newRow("zero") << qint64(0) << qint64(0);
    QTest::newRow("-5 to 5") << qint64(-5) << qint64(5);
}

void TestBivoMath::randomNumberInZone()
{
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    for (int i = 0; i < 500; ++i) {
        const qint64 value = BivoMath::getRandomNumberInZone(lower, upper);
        QVERIFY(value >= lower && value <= upper);
    }
}

void TestBivoMath::dateStringUsesColonBeforeMilliseconds()
{
    const QDateTime date(QDate(2024, 3, 3), QTime(9, 5, 7, 4));
    // Each part is padded with zeros, so 4 milliseconds become 004.
    QCOMPARE(BivoMath::getDateString(date), QStringLiteral("2024-03-03 09:05:07:004"));
    // An invalid date gives empty text. QString treats null and empty as equal, so either one
    // passes.
    QCOMPARE(BivoMath::getDateString(QDateTime()), QString());
}

// The font measurements, including those in the _data slot, need the GUI application that this
// macro creates before any slot runs.
QTEST_MAIN(TestBivoMath)
#include "tst_bivomath.moc"
