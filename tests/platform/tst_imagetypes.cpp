/*
 * Two lookups keyed by file extension are checked here: one gives a type identifier, the other a
 * decoder. Qt Test runs each test once per row of the function with the same name plus _data, and
 * the row holds the expected answer. An extension can pass one lookup and fail the other: MJ2 has
 * an identifier but no decoder.
 */
#include "platform/ImageTypes.h"

#include <QtTest>

class TestImageTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeIdentifiers_data();
    void typeIdentifiers();
    void everyImportableTypeHasADecoder_data();
    void everyImportableTypeHasADecoder();
};

void TestImageTypes::typeIdentifiers_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("PNG") << "PNG" << "public.png";
    QTest::newRow("jpg lower case") << "jpg" << "public.jpeg";
    QTest::newRow("Jpeg mixed case") << "Jpeg" << "public.jpeg";
    QTest::newRow("TIF") << "TIF" << "public.tiff";
    QTest::newRow("tiff") << "tiff" << "public.tiff";
    QTest::newRow("BMP") << "BMP" << "com.microsoft.bmp";
    QTest::newRow("GIF") << "GIF" << "com.compuserve.gif";
    QTest::newRow("j2k") << "j2k" << "public.jpeg-2000";
    QTest::newRow("MJ2") << "MJ2" << "public.jpeg-2000";
    QTest::newRow("ORIGIN is no extension") << "ORIGIN" << "";
    QTest::newRow("camera RAW is not written") << "NEF" << "";
    QTest::newRow("empty") << "" << "";
}

void TestImageTypes::typeIdentifiers()
{
    QFETCH(QString, extension);
    // QTEST fetches the expected value from the "identifier" column itself, so only the input
    // needs a QFETCH.
    QTEST(ImageTypes::typeIdentifierForExtension(extension), "identifier");
}

void TestImageTypes::everyImportableTypeHasADecoder_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("decodable");
    const QStringList importable = {
        "EPS", "PSD", "JPG", "JPEG", "PNG", "TIF", "TIFF", "DNG", "RAW", "3FR", "PPM", "KDC",
        "DCR", "ORF", "ARW", "RAF", "NEF", "CR2", "RW2", "IIQ", "MEF", "MRW", "PEF", "MOS",
        "ERF", "BMP", "GIF", "ICNS", "ICO", "JP2", "J2K", "JPF", "JPX", "JPM", "MJ2", "PCT"};
    for (const QString &extension : importable) {
        // These two stay in the importable list although the lookup must answer None for them.
        const bool undecodable = extension == "JPM" || extension == "MJ2";
        // The row keeps the upper-case name but queries in lower case, so row "JPG" asks for
        // "jpg".
        QTest::newRow(qPrintable(extension)) << extension.toLower() << !undecodable;
    }
    QTest::newRow("txt") << "txt" << false;
}

void TestImageTypes::everyImportableTypeHasADecoder()
{
    QFETCH(QString, extension);
    QFETCH(bool, decodable);
    QCOMPARE(ImageTypes::decoderForExtension(extension) != ImageTypes::Decoder::None, decodable);
}

QTEST_GUILESS_MAIN(TestImageTypes)
#include "tst_imagetypes.moc"
