#include "imaging/PixelWorkBuffers.h"

#include <QtTest>

#include <limits>

class TestPixelWorkBuffers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingIsTakenBeforeFirstUse();
    void growsOnlyAndKeepsItsMemory();
    void refusesBeyondTheLimit();
    void acceptsImagesWithinTheLimit_data();
    void acceptsImagesWithinTheLimit();
};

void TestPixelWorkBuffers::nothingIsTakenBeforeFirstUse()
{
    PixelWorkBuffers buffers;
    QCOMPARE(buffers.capacity(), 0);
    QVERIFY(buffers.pixelWorkDoubles() == nullptr);
    QVERIFY(buffers.pixelWorkBytes() == nullptr);
    QCOMPARE(PixelWorkBuffers::shared().capacity(), 0);
}

void TestPixelWorkBuffers::growsOnlyAndKeepsItsMemory()
{
    PixelWorkBuffers buffers;
    QVERIFY(buffers.allocatePixelWorkBuffers(400));
    QCOMPARE(buffers.capacity(), 400);
    double *doubles = buffers.pixelWorkDoubles();
    quint8 *bytes = buffers.pixelWorkBytes();
    doubles[399] = 1.5;
    bytes[399] = 7;
    QVERIFY(buffers.allocatePixelWorkBuffers(16));
    QCOMPARE(buffers.capacity(), 400);
    QCOMPARE(buffers.pixelWorkDoubles(), doubles);
    QCOMPARE(buffers.pixelWorkBytes(), bytes);
    QVERIFY(buffers.allocatePixelWorkBuffers(800));
    QCOMPARE(buffers.capacity(), 800);
}

void TestPixelWorkBuffers::refusesBeyondTheLimit()
{
    PixelWorkBuffers buffers;
    QVERIFY(buffers.allocatePixelWorkBuffers(64));
    QVERIFY(!buffers.allocatePixelWorkBuffers(PixelWorkBuffers::maxEntryCount + 1));
    QVERIFY(!buffers.allocatePixelWorkBuffers(-1));
    QCOMPARE(buffers.capacity(), 64);
}

void TestPixelWorkBuffers::acceptsImagesWithinTheLimit_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("bytesPerPixel");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("largest square") << qint64(10240) << qint64(10240) << qint64(4) << true;
    QTest::newRow("one column more") << qint64(10241) << qint64(10240) << qint64(4) << false;
    QTest::newRow("wide and flat") << qint64(104857600) << qint64(1) << qint64(4) << true;
    QTest::newRow("three bytes, more pixels") << qint64(11000) << qint64(11000) << qint64(3) << true;
    QTest::newRow("empty") << qint64(0) << qint64(10) << qint64(4) << false;
    QTest::newRow("negative") << qint64(-4) << qint64(10) << qint64(4) << false;
    QTest::newRow("overflowing product") << std::numeric_limits<qint64>::max()
                                         << std::numeric_limits<qint64>::max() << qint64(4) << false;
}

void TestPixelWorkBuffers::acceptsImagesWithinTheLimit()
{
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(qint64, bytesPerPixel);
    QFETCH(bool, accepted);
    QCOMPARE(PixelWorkBuffers::accepts(width, height, bytesPerPixel), accepted);
}

QTEST_GUILESS_MAIN(TestPixelWorkBuffers)
#include "tst_pixelworkbuffers.moc"
