/*
 * Checks when PixelWorkBuffers takes, keeps, gives back and refuses work memory. The lease cases
 * build their own object, let a lease end inside the test and then read capacity(), which shows
 * what stays behind for the next lease. The static accepts() holds no memory and is checked
 * separately against a table of image sizes.
 */
#include "imaging/PixelWorkBuffers.h"

#include <QtTest>

#include <limits>

class TestPixelWorkBuffers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingIsTakenBeforeFirstUse();
    void modestMemoryIsKeptForTheNextLease();
    void largeMemoryIsGivenBackAfterUse();
    void refusesBeyondTheLimit();
    void acceptsImagesWithinTheLimit_data();
    void acceptsImagesWithinTheLimit();
};

void TestPixelWorkBuffers::nothingIsTakenBeforeFirstUse()
{
    PixelWorkBuffers buffers;
    QCOMPARE(buffers.capacity(), 0);
    // The shared object must start out empty too; none of the cases here leases from it.
    QCOMPARE(PixelWorkBuffers::shared().capacity(), 0);
}

void TestPixelWorkBuffers::modestMemoryIsKeptForTheNextLease()
{
    PixelWorkBuffers buffers;
    double *doubles = nullptr;
    quint8 *bytes = nullptr;
    {
        const PixelWorkBuffers::Lease lease = buffers.lease(400);
        QVERIFY(lease.isValid());
        doubles = lease.pixelWorkDoubles();
        bytes = lease.pixelWorkBytes();
        // Index 399 is the last of the 400 entries, so both arrays must be writable to their full
        // length.
        doubles[399] = 1.5;
        bytes[399] = 7;
    }
    QCOMPARE(buffers.capacity(), 400);
    {
        // 16 entries fit in the 400 already held, so the same addresses must come back and the
        // capacity must not shrink.
        const PixelWorkBuffers::Lease lease = buffers.lease(16);
        QVERIFY(lease.isValid());
        QCOMPARE(lease.pixelWorkDoubles(), doubles);
        QCOMPARE(lease.pixelWorkBytes(), bytes);
    }
    QCOMPARE(buffers.capacity(), 400);
    // This lease is a temporary that ends with the statement, so the capacity read next is what
    // remains after growing.
    QVERIFY(buffers.lease(800).isValid());
    QCOMPARE(buffers.capacity(), 800);
}

// One large picture must not hold its work memory for the rest of the run.
void TestPixelWorkBuffers::largeMemoryIsGivenBackAfterUse()
{
    PixelWorkBuffers buffers;
    QVERIFY(buffers.lease(64).isValid());
    {
        const PixelWorkBuffers::Lease lease = buffers.lease(PixelWorkBuffers::keptEntryCount + 4);
        QVERIFY(lease.isValid());
        lease.pixelWorkDoubles()[PixelWorkBuffers::keptEntryCount + 3] = 2.0;
    }
    // Nothing remains, not even the 64 entries held before; a lease of exactly keptEntryCount is
    // still kept.
    QCOMPARE(buffers.capacity(), 0);
    QVERIFY(buffers.lease(PixelWorkBuffers::keptEntryCount).isValid());
    QCOMPARE(buffers.capacity(), PixelWorkBuffers::keptEntryCount);
}

void TestPixelWorkBuffers::refusesBeyondTheLimit()
{
    PixelWorkBuffers buffers;
    QVERIFY(buffers.lease(64).isValid());
    QVERIFY(!buffers.lease(PixelWorkBuffers::maxEntryCount + 1).isValid());
    QVERIFY(!buffers.lease(-1).isValid());
    // Both refusals leave the 64 entries from the first lease in place.
    QCOMPARE(buffers.capacity(), 64);
}

void TestPixelWorkBuffers::acceptsImagesWithinTheLimit_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("bytesPerPixel");
    QTest::addColumn<bool>("accepted");
    // 10240 x 10240 x 4 is 419430400 bytes, the same total as the wide and flat row; one more
    // column adds 40960 bytes and is refused.
    QTest::newRow("largest square") << qint64(10240) << qint64(10240) << qint64(4) << true;
    QTest::newRow("one column more") << qint64(10241) << qint64(10240) << qint64(4) << false;
    QTest::newRow("wide and flat") << qint64(104857600) << qint64(1) << qint64(4) << true;
    // 121000000 pixels are more than the 104857600 of the largest square, but at three bytes each
    // they take 363000000 bytes: bytes decide, not pixels.
    QTest::newRow("three bytes, more pixels") << qint64(11000) << qint64(11000) << qint64(3) << true;
    QTest::newRow("empty") << qint64(0) << qint64(10) << qint64(4) << false;
    QTest::newRow("negative") << qint64(-4) << qint64(10) << qint64(4) << false;
    // This product does not fit in a qint64, so the answer must not depend on multiplying it out.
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
