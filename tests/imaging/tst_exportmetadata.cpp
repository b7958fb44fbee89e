/*
 * Checks how a DPI setting becomes a whole number and which metadata fields an export writes when
 * the source's own metadata is not kept. The second test depends on the first rule, since a DPI
 * that truncates to 0 leaves out the resolution fields.
 */
#include "imaging/ExportMetadata.h"

#include <QtTest>

#include <limits>

class TestExportMetadata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeDpi_data();
    void wholeDpi();
    void fieldsWithoutTheSource_data();
    void fieldsWithoutTheSource();
};

void TestExportMetadata::wholeDpi_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<qint64>("whole");
    QTest::newRow("truncated") << 72.9 << qint64(72);
    QTest::newRow("below one") << 0.5 << qint64(0);
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("negative") << -300.0 << qint64(0);
    QTest::newRow("largest field value") << 65535.0 << qint64(65535);
    // Values are capped at 65535, the largest unsigned 16-bit number.
    QTest::newRow("beyond the field") << 65536.5 << qint64(65535);
    // Converting a double outside the integer's range is undefined in C++, so the cap has to come
    // before the conversion. Infinity needs the same order.
    QTest::newRow("beyond 64 bits") << 1e300 << qint64(65535);
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(65535);
    // NaN fails every ordered comparison, so a range check alone can let it through; it has to end
    // as 0.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestExportMetadata::wholeDpi()
{
    QFETCH(double, dpi);
    QFETCH(qint64, whole);
    QCOMPARE(ExportMetadata::wholeDpi(dpi), whole);
}

void TestExportMetadata::fieldsWithoutTheSource_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QVariantMap>("expected");
    const QVariantMap orientation{{"Orientation", QStringLiteral("1")}};
    QVariantMap both = orientation;
    both.insert("DPIWidth", qint64(300));
    both.insert("DPIHeight", qint64(300));
    both.insert("{TIFF}", QVariantMap{{"XResolution", qint64(300)}, {"YResolution", qint64(300)}, {"Copyright", "Me"}});
    QTest::newRow("nothing set") << 0.0 << "" << orientation;
    QTest::newRow("dpi and copyright") << 300.2 << "Me" << both;
    QVariantMap copyrightOnly = orientation;
    copyrightOnly.insert("{TIFF}", QVariantMap{{"Copyright", "Me"}});
    QTest::newRow("copyright only") << 0.9 << "Me" << copyrightOnly;
}

void TestExportMetadata::fieldsWithoutTheSource()
{
    QFETCH(double, dpi);
    QFETCH(QString, copyright);
    QFETCH(QVariantMap, expected);
    ImageSetting setting;
    setting.setBSaveExif(false);
    setting.setFileFullPath(QStringLiteral("/nowhere/a.jpg"));
    setting.setDpi(dpi);
    setting.setCopyright(copyright);
    QCOMPARE(ExportMetadata::properties(&setting), expected);
    // Building the properties must not leave a metadata dictionary behind in the setting.
    QVERIFY(!setting.dictMetadata());
}

QTEST_GUILESS_MAIN(TestExportMetadata)
#include "tst_exportmetadata.moc"
