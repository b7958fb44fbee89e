/*
 * Checks the gradient preview: its starting colours, its refusal of lists with fewer than two
 * colours, and the picture it draws. The view keeps both a colour list and a rendered image; a
 * taken list or a new size renders the image again, and a refused list leaves both as they were.
 */
#include "colortools/HnGradientColorView.h"
#include "imaging/BivoGraphic.h"

#include <QtTest>

namespace {

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const RgbaColor kBlue(0.0, 0.0, 1.0, 1.0);

} // namespace

class TestHnGradientColorView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsRedYellowGreen();
    void refusesFewerThanTwoColours_data();
    void refusesFewerThanTwoColours();
    void drawsTheGradientAtItsSize();
};

void TestHnGradientColorView::startsRedYellowGreen()
{
    HnGradientColorView view;
    const QList<RgbaColor> expected{kRed, RgbaColor(1.0, 1.0, 0.0, 1.0), RgbaColor(0.0, 1.0, 0.0, 1.0)};
    QCOMPARE(view.arrayColors(), expected);
}

void TestHnGradientColorView::refusesFewerThanTwoColours_data()
{
    QTest::addColumn<QList<RgbaColor>>("colors");
    QTest::addColumn<bool>("taken");
    QTest::newRow("none") << QList<RgbaColor>() << false;
    QTest::newRow("one") << QList<RgbaColor>{kBlue} << false;
    QTest::newRow("two") << QList<RgbaColor>{kRed, kBlue} << true;
}

void TestHnGradientColorView::refusesFewerThanTwoColours()
{
    QFETCH(QList<RgbaColor>, colors);
    QFETCH(bool, taken);
    HnGradientColorView view;
    view.resize(100, 20);
    const QList<RgbaColor> before = view.arrayColors();
    // The cache key identifies the image's contents, so a changed key shows a new rendering and an
    // equal one shows that a refused list caused none.
    const qint64 imageBefore = view.image().cacheKey();
    view.setArrayColors(colors);
    QCOMPARE(view.arrayColors(), taken ? colors : before);
    QCOMPARE(view.image().cacheKey() != imageBefore, taken);
}

// Every frame change renders the gradient again at the new size, so the picture fills the
// view pixel for pixel.
void TestHnGradientColorView::drawsTheGradientAtItsSize()
{
    HnGradientColorView view;
    view.setArrayColors({kRed, kBlue});
    view.resize(300, 40);
    // Qt holds back the resize event of a hidden widget until it is shown, so the size is checked
    // after show().
    view.show();
    QCOMPARE(view.image().size(), QSize(300, 40));
    view.resize(200, 30);
    QCOMPARE(view.image().size(), QSize(200, 30));
    const QImage drawn = view.grab().toImage();
    const QImage gradient = BivoGraphic::gradientColorImage(QSizeF(200, 30), {kRed, kBlue});
    for (int x : {0, 50, 100, 199})
        QCOMPARE(drawn.pixelColor(x, 15), gradient.pixelColor(x, 15));
    QCOMPARE(drawn.pixelColor(0, 15), QColor(255, 0, 0));
    // The last column lies just short of the gradient's end, 255 * 199 / 200 or about 254, so pure
    // blue is not demanded.
    QVERIFY(drawn.pixelColor(199, 15).blue() > 250);
}

QTEST_MAIN(TestHnGradientColorView)
#include "tst_hngradientcolorview.moc"
