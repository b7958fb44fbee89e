/*
 * Checks turning and blurring of pictures by sampling single pixels of small inputs whose result
 * can be worked out by hand. Every slot paints its own picture, passes it to one static function
 * and looks at size, colour or alpha of the returned image. The slots share no state, so their
 * order does not matter.
 */
#include "canvas/CanvasImageOperations.h"

#include <QtTest>

class TestCanvasImageOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quarterTurnIsClockwise();
    void eighthTurnWidensTheCanvas();
    void blurSoftensEdgesAtTheSameSize();
    void zeroRadiusCopies();
};

void TestCanvasImageOperations::quarterTurnIsClockwise()
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // Only the bottom-left 50 by 50 pixels are red. A clockwise turn brings them to the top left,
    // so (10, 10) is red; a counter-clockwise one would bring them to the bottom right and fail at
    // (90, 190).
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            picture.setPixelColor(x, y, Qt::red);
    const QImage turned = CanvasImageOperations::rotatedByDegrees(picture, 90);
    QVERIFY(qAbs(turned.width() - 100) <= 1);
    QVERIFY(qAbs(turned.height() - 200) <= 1);
    // The picture's bottom-left corner comes to the top left.
    QCOMPARE(turned.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(turned.pixelColor(90, 190), QColor(Qt::white));
}

void TestCanvasImageOperations::eighthTurnWidensTheCanvas()
{
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QImage turned = CanvasImageOperations::rotatedByDegrees(picture, 45);
    // The diagonal of a 100-pixel square is 100 times the root of 2, about 141.
    QVERIFY(qAbs(turned.width() - 141) <= 2);
    QCOMPARE(turned.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(turned.pixelColor(turned.width() / 2, turned.height() / 2), QColor(Qt::blue));
}

void TestCanvasImageOperations::blurSoftensEdgesAtTheSameSize()
{
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x)
            picture.setPixelColor(x, y, Qt::white);
    const QImage blurred = CanvasImageOperations::gaussianBlur(picture, 4);
    QCOMPARE(blurred.size(), picture.size());
    const QColor left = blurred.pixelColor(28, 20);
    const QColor right = blurred.pixelColor(31, 20);
    QVERIFY(left.red() > 20);
    QVERIFY(right.red() < 235);
    QVERIFY(left.red() < right.red());
    // Column 15 lies 15 pixels from the white half, beyond three times the radius of 4, so it must
    // stay pure black.
    QCOMPARE(blurred.pixelColor(15, 20), QColor(Qt::black));
    // At the outer corner the blur mixes in transparency from outside the picture, so the alpha
    // drops.
    QVERIFY(blurred.pixelColor(59, 0).alpha() < 255);
}

void TestCanvasImageOperations::zeroRadiusCopies()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    const QImage copy = CanvasImageOperations::gaussianBlur(picture, 0);
    QCOMPARE(copy.size(), picture.size());
    QCOMPARE(copy.pixelColor(3, 3), QColor(10, 200, 30));
}

QTEST_MAIN(TestCanvasImageOperations)
#include "tst_canvasimageoperations.moc"
