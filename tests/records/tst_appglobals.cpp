/*
 * Checks the shared file type list, colours and font after initAppGlobals() has run. Qt Test calls
 * initTestCase() once before the other tests and their data functions, so the getters are read
 * only after that call. The last test repeats the call and expects the same values.
 */
#include "records/AppGlobals.h"

#include <QtTest>

class TestAppGlobals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importFileTypesAreTheThirtySixInOrder();
    void colours_data();
    void colours();
    void boldFontHasTwelvePixelEm();
    void runningAgainGivesTheSameValues();
};

void TestAppGlobals::initTestCase()
{
    initAppGlobals();
}

void TestAppGlobals::importFileTypesAreTheThirtySixInOrder()
{
    // The two literals join into one, and the space after IIQ keeps it apart from MEF; without it
    // the split would give 35 entries.
    const QStringList expected = QStringLiteral(
        "EPS PSD JPG JPEG PNG TIF TIFF DNG RAW 3FR PPM KDC DCR ORF ARW RAF NEF CR2 RW2 IIQ "
        "MEF MRW PEF MOS ERF BMP GIF ICNS ICO JP2 J2K JPF JPX JPM MJ2 PCT").split(QLatin1Char(' '));
    QCOMPARE(expected.size(), 36);
    QCOMPARE(arrayImportFileTypes(), expected);
}

void TestAppGlobals::colours_data()
{
    QTest::addColumn<RgbaColor>("actual");
    QTest::addColumn<RgbaColor>("expected");
    QTest::newRow("accent pink") << colorAccentPink() << RgbaColor(1.0, 0.4, 1.0, 1.0);
    QTest::newRow("white") << colorWhite() << RgbaColor(1.0, 1.0, 1.0, 1.0);
    QTest::newRow("light gray") << colorLightGray() << RgbaColor::lightGray();
    QTest::newRow("dim gray") << colorDimGray() << RgbaColor(0.65, 0.65, 0.65, 1.0);
}

void TestAppGlobals::colours()
{
    QFETCH(RgbaColor, actual);
    QFETCH(RgbaColor, expected);
    QVERIFY(actual == expected);
}

void TestAppGlobals::boldFontHasTwelvePixelEm()
{
    QVERIFY(fontBold12().bold());
    // pixelSize() returns -1 for a font sized in points, so this also proves the size was set in
    // pixels.
    QCOMPARE(fontBold12().pixelSize(), 12);
}

void TestAppGlobals::runningAgainGivesTheSameValues()
{
    // Taken before the second call; if that call appended instead of assigning, the list would
    // grow to 72 entries and differ.
    const QStringList types = arrayImportFileTypes();
    initAppGlobals();
    QCOMPARE(arrayImportFileTypes(), types);
    QVERIFY(colorAccentPink() == RgbaColor(1.0, 0.4, 1.0, 1.0));
}

QTEST_MAIN(TestAppGlobals)
#include "tst_appglobals.moc"
