/*
 * Checks small helpers: which paths count as supported images or folders, integers within a range,
 * a timestamp text, the centre of a rectangle and the pixel ratio of an image. initTestCase runs
 * before the other slots, sets up the application globals and fills a temporary directory that the
 * path test reads. The arithmetic behind the random integers is tested with fixed draws, apart
 * from the random source, so its results can be stated exactly.
 */
#include "records/AppGlobals.h"
#include "records/Utilities.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

class TestUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void supportedFileOrFolder_data();
    void supportedFileOrFolder();
    void integerForDraw_data();
    void integerForDraw();
    void randomIntegerStaysInRange_data();
    void randomIntegerStaysInRange();
    void timestampHasCompactGmtForm();
    void rectCentre_data();
    void rectCentre();
    void onePixelPerPoint_data();
    void onePixelPerPoint();

private:
    // Lives as long as the test object; the directory and its contents are removed when it is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestUtilities::initTestCase()
{
    initAppGlobals();
    QVERIFY(m_dir.isValid());
    for (const QString &name : {QStringLiteral("photo.nef"), QStringLiteral("photo.Jpeg"),
                                QStringLiteral("notes.txt"), QStringLiteral("noextension")}) {
        // Opening for writing creates an empty file, and the destructor closes it at the end of
        // the pass. The files have no content, so the path test can rest on names and kinds alone.
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder with the extension of a text file, to be told apart from the real file notes.txt.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("holiday.txt")));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("plain")));
}

void TestUtilities::supportedFileOrFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("supported");
    QTest::newRow("raw nef") << QStringLiteral("photo.nef") << true;
    QTest::newRow("mixed-case Jpeg") << QStringLiteral("photo.Jpeg") << true;
    QTest::newRow("text file") << QStringLiteral("notes.txt") << false;
    QTest::newRow("no extension") << QStringLiteral("noextension") << false;
    QTest::newRow("folder") << QStringLiteral("plain") << true;
    // Being a folder decides before the extension does: the same .txt is refused for a file.
    QTest::newRow("folder named like text") << QStringLiteral("holiday.txt") << true;
    // The extension is enough in this case, in capitals too; the file need not exist. The missing
    // name without an extension in the next row is refused.
    QTest::newRow("missing file with image extension") << QStringLiteral("absent.PNG") << true;
    QTest::newRow("missing folder") << QStringLiteral("absent") << false;
}

void TestUtilities::supportedFileOrFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, supported);
    QCOMPARE(isSupportedImageFileOrFolder(m_dir.filePath(name)), supported);
}

// The result is a plus the draw modulo the number of values from a to b. The rows at the limits
// cover counts that do not fit into 64 bits.
void TestUtilities::integerForDraw_data()
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<quint32>("draw");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("a equals b") << qint64(1000) << qint64(1000) << quint32(123456) << qint64(1000);
    QTest::newRow("zero") << qint64(0) << qint64(0) << quint32(0xFFFFFFFF) << qint64(0);
    // -5 to 5 are 11 values; 13 % 11 = 2, and -5 + 2 = -3.
    QTest::newRow("symmetric") << qint64(-5) << qint64(5) << quint32(13) << qint64(-3);
    QTest::newRow("largest draw") << qint64(-5) << qint64(5) << quint32(0xFFFFFFFF) << qint64(-5 + 0xFFFFFFFFLL % 11);
    // The range has 2^64 values, a count that wraps to 0 in 64 bits. A remainder by 0 is
    // impossible, so the draw is added as it is.
    QTest::newRow("full range") << lowest << highest << quint32(7) << lowest + 7;
    // 2^63 values are more than a 32-bit draw can reach, so the remainder is the draw itself.
    QTest::newRow("lower half") << lowest << qint64(-1) << quint32(0xFFFFFFFF) << lowest + 0xFFFFFFFFLL;
    QTest::newRow("top end") << highest - 1 << highest << quint32(3) << highest;
    // The count is 0 here as well, but the result must be a, without the draw. The two cases
    // therefore cannot be told apart by the count alone.
    QTest::newRow("b one below a") << qint64(5) << qint64(4) << quint32(99) << qint64(5);
    // The count is 0 - 5 + 1 = -4, and 6 % -4 is 2 in signed arithmetic, hence 5 + 2 = 7. With an
    // unsigned count the remainder would be 6 and the result 11.
    QTest::newRow("reversed keeps signed remainder") << qint64(5) << qint64(0) << quint32(6) << qint64(7);
}

void TestUtilities::integerForDraw()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(quint32, draw);
    QFETCH(qint64, expected);
    QCOMPARE(integerInRangeForDraw(a, b, draw), expected);
}

void TestUtilities::randomIntegerStaysInRange_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::newRow("one value") << qint64(1000) << qint64(1000);
    QTest::newRow("symmetric") << qint64(-5) << qint64(5);
    QTest::newRow("full range") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max();
}

void TestUtilities::randomIntegerStaysInRange()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    // The draws are random, so just the bounds can be checked. In the full range any value passes,
    // and the row shows that the call copes with such limits.
    for (int i = 0; i < 500; ++i) {
        const qint64 value = randomIntegerInRange(a, b);
        QVERIFY(value >= a && value <= b);
    }
}

void TestUtilities::timestampHasCompactGmtForm()
{
    // Month and milliseconds have fixed widths, while day, hour, minute and second may have a
    // single digit: 2024-03-3 9:5:7.042 fits.
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2}\\.\\d{3}$"));
    const QString text = currentTimestampString();
    QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
}

void TestUtilities::rectCentre_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("origin") << QRectF(0, 0, 10, 20) << QPointF(5, 10);
    QTest::newRow("offset") << QRectF(-10, 4, 6, 2) << QPointF(-7, 5);
    // Half of a negative size is added like any other: 10 - 2 = 8 and 10 - 1 = 9, the same centre
    // as for the rectangle turned the right way round.
    QTest::newRow("negative size") << QRectF(10, 10, -4, -2) << QPointF(8, 9);
}

void TestUtilities::rectCentre()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, centre);
    QCOMPARE(rectCenterPoint(rect), centre);
}

void TestUtilities::onePixelPerPoint_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("expected");
    QTest::newRow("one") << qreal(1.0) << true;
    QTest::newRow("retina") << qreal(2.0) << false;
}

void TestUtilities::onePixelPerPoint()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, expected);
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    // The ratio is a mark on the image and leaves its 40 by 30 pixels alone, so the two rows
    // differ in nothing else. The pixels are not filled, as their content plays no part.
    image.setDevicePixelRatio(ratio);
    QCOMPARE(imageHasOnePixelPerPoint(image), expected);
}

QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
