/*
 * Checks that pictures written by ImageFileWriter come back with the expected pixels, size,
 * resolution and metadata, and that a refused write reports an error and leaves the old files as
 * they were. initTestCase builds one upright picture and one property dictionary, which the round
 * trip and failure tests share and do not change. Methods ending in _data fill a table, and Qt
 * Test runs the test of the same name once per row, which fetches the columns by name. The tests
 * write into the same temporary folder, so their file names must not clash.
 */
#include "platform/ImageFileReader.h"
#include "platform/ImageFileWriter.h"
#include "platform/ImageHeaderResolution.h"
#include "platform/ImageMetadata.h"
#include "support/ImageFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <exiv2/exiv2.hpp>

class TestImageFileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void unitlessSourceIsNotWrittenAsOneDpi_data();
    void unitlessSourceIsNotWrittenAsOneDpi();
    void jpegQualityAndBaseline();
    void pixelsAreWrittenAsGiven();
    void gifBeyondImageMagicksPolicyIsRefused();
    void failedWriteReportsAndKeepsOldFile_data();
    void failedWriteReportsAndKeepsOldFile();

private:
    // Yields a usable path once the folder exists, which initTestCase checks before any test runs.
    QString path(const QString &name) const { return folder.filePath(name); }
    static bool hasExifThumbnail(const QString &file);
    QTemporaryDir folder;
    // Already turned upright: 20 by 40, although source.jpg stores 40 by 20.
    QImage source;
    // What the writer is asked to store. It must agree with source, so it says Orientation 1 and
    // not the 6 of the file.
    QVariantMap exported;
};

// Asks Exiv2 for a copy of the embedded thumbnail; a file without one gives an empty buffer. Exiv2
// throws if the file cannot be opened, so call this after a successful write.
bool TestImageFileWriter::hasExifThumbnail(const QString &file)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
    image->readMetadata();
    return Exiv2::ExifThumbC(image->exifData()).copy().size_ > 0;
}

void TestImageFileWriter::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(ImageFixtures::writeJpegWithExif(path("source.jpg"), QSize(40, 20), 6));
    // Without a thumbnail in the source, the check at the end of roundTrip would pass for the
    // wrong reason.
    QVERIFY(hasExifThumbnail(path("source.jpg")));
    source = ImageFileReader::read(path("source.jpg"));
    // Orientation 6 is a quarter turn, so reading swaps width and height.
    QCOMPARE(source.size(), QSize(20, 40));
    // The dictionary as an export builds it from the source's own properties.
    exported = ImageMetadata::readProperties(path("source.jpg"));
    // The pixels are already turned; keeping 6 would make viewers turn them a second time. It is
    // given as text although readProperties yields a number, so the writer has to cope with both.
    exported.insert("Orientation", QStringLiteral("1"));
    exported.insert("DPIWidth", qint64(300));
    exported.insert("DPIHeight", qint64(300));
    // toMap() returns a copy, so the edited group has to be inserted again below. Untouched
    // entries such as Make stay in it.
    QVariantMap tiff = exported.value("{TIFF}").toMap();
    tiff.insert("XResolution", qint64(300));
    tiff.insert("YResolution", qint64(300));
    tiff.insert("Copyright", QStringLiteral("Orvalen Test Copyright"));
    exported.insert("{TIFF}", tiff);
    exported.insert(ImageFileWriter::qualityKey, 0.9);
}

// holdsResolution and holdsGroups say what a format is expected to keep: BMP keeps the resolution
// but no metadata groups, GIF neither.
void TestImageFileWriter::roundTrip_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("holdsResolution");
    QTest::addColumn<bool>("holdsGroups");
    QTest::newRow("png") << "public.png" << "out.png" << true << true;
    QTest::newRow("jpeg") << "public.jpeg" << "out.jpg" << true << true;
    QTest::newRow("tiff") << "public.tiff" << "out.tiff" << true << true;
    QTest::newRow("bmp") << "com.microsoft.bmp" << "out.bmp" << true << false;
    QTest::newRow("gif") << "com.compuserve.gif" << "out.gif" << false << false;
    QTest::newRow("jpeg 2000") << "public.jpeg-2000" << "out.jp2" << true << true;
}

// Writes the shared picture, then reads it back twice, as pixels and as properties. QImage counts
// whole dots per metre, so 300 dpi becomes 11811, and 11811 times 0.0254 is 299.9994; hence the
// rounding before the comparison.
void TestImageFileWriter::roundTrip()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(bool, holdsResolution);
    QFETCH(bool, holdsGroups);
    QString error;
    QVERIFY2(ImageFileWriter::write(path(name), source, type, exported, &error), qPrintable(error));
    const QImage back = ImageFileReader::read(path(name));
    QCOMPARE(back.size(), QSize(20, 40));
    // The format's own resolution field, as decoders other than Exiv2 see it.
    if (holdsResolution && !name.endsWith(".jp2"))
        QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 300);
    if (name.endsWith(".jp2"))
        QCOMPARE(ImageHeaderResolution::read(path(name)), QSizeF(300, 300));
    const QVariantMap written = ImageMetadata::readProperties(path(name));
    QCOMPARE(written.value("PixelWidth").toLongLong(), 20);
    QCOMPARE(written.value("PixelHeight").toLongLong(), 40);
    // The default of 1 accepts formats that report no orientation, while a leftover 6 still fails.
    QCOMPARE(written.value("Orientation", 1).toInt(), 1);
    if (holdsResolution) {
        QCOMPARE(written.value("DPIWidth").toDouble(), 300.0);
        QCOMPARE(written.value("DPIHeight").toDouble(), 300.0);
    }
    if (!holdsGroups)
        return;
    const QVariantMap tiff = written.value("{TIFF}").toMap();
    QCOMPARE(tiff.value("Copyright").toString(), QStringLiteral("Orvalen Test Copyright"));
    QCOMPARE(tiff.value("XResolution").toDouble(), 300.0);
    // initTestCase did not set Make, so this shows that values of the source are carried over next
    // to the edited ones.
    QCOMPARE(tiff.value("Make").toString(), QStringLiteral("Orvalen Camera"));
    QCOMPARE(tiff.value("Orientation").toInt(), 1);
    const QVariantMap exif = written.value("{Exif}").toMap();
    QCOMPARE(exif.value("DateTimeOriginal").toString(), QStringLiteral("2024:03:03 09:05:07"));
    // The source's dimensions were 40 by 20 before it was turned upright.
    QCOMPARE(exif.value("PixelXDimension").toLongLong(), 20);
    QCOMPARE(exif.value("PixelYDimension").toLongLong(), 40);
    const QVariantMap gps = written.value("{GPS}").toMap();
    // Exif keeps degrees, minutes and seconds as fractions, so a small loss is allowed; 1e-6
    // degrees of latitude is about 11 centimetres.
    QVERIFY(qAbs(gps.value("Latitude").toDouble() - ImageFixtures::latitude) < 1e-6);
    QCOMPARE(gps.value("LongitudeRef").toString(), QStringLiteral("E"));
    const QVariantMap iptc = written.value("{IPTC}").toMap();
    QCOMPARE(iptc.value("Keywords"), QVariant(QVariantList{QStringLiteral("tower")}));
    QCOMPARE(iptc.value("CopyrightNotice"), QVariant(QStringLiteral("IPTC Copyright")));
    // A thumbnail carried over would show the source before it was turned.
    QVERIFY(!hasExifThumbnail(path(name)));
}

void TestImageFileWriter::unitlessSourceIsNotWrittenAsOneDpi_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "public.png" << "unitless-out.png";
    QTest::newRow("jpeg") << "public.jpeg" << "unitless-out.jpg";
    QTest::newRow("tiff") << "public.tiff" << "unitless-out.tiff";
    QTest::newRow("jpeg 2000") << "public.jpeg-2000" << "unitless-out.jp2";
}

// A source whose resolution has no unit has no resolution: its copy gets the default,
// never 1 dpi.
void TestImageFileWriter::unitlessSourceIsNotWrittenAsOneDpi()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QVERIFY(ImageFixtures::writeUnitlessJpeg(path("unitless.jpg"), QSize(20, 10)));
    const QVariantMap properties = ImageMetadata::readProperties(path("unitless.jpg"));
    QString error;
    // The properties go in exactly as read, so nothing between reading and writing can hide a
    // unitless 1 taken for dots per inch.
    QVERIFY2(ImageFileWriter::write(path(name), ImageFileReader::read(path("unitless.jpg")), type, properties, &error),
             qPrintable(error));
    const QVariantMap written = ImageMetadata::readProperties(path(name));
    QCOMPARE(written.value("DPIWidth").toDouble(), 72.0);
    QCOMPARE(written.value("DPIHeight").toDouble(), 72.0);
}

void TestImageFileWriter::jpegQualityAndBaseline()
{
    const QImage photo = ImageFixtures::pattern(QSize(200, 120), QImage::Format_RGB32);
    QString error;
    const QByteArray low = ImageFileWriter::encode(photo, "public.jpeg", {{ImageFileWriter::qualityKey, 0.1}}, &error);
    const QByteArray high = ImageFileWriter::encode(photo, "public.jpeg", {{ImageFileWriter::qualityKey, 1.0}}, &error);
    // An empty low result would also pass the size comparison below, so failure is ruled out
    // first.
    QVERIFY2(!low.isEmpty() && !high.isEmpty(), qPrintable(error));
    QVERIFY(low.size() < high.size());
    // FF C0 starts a baseline frame and FF C2 a progressive one. Compressed data puts a zero after
    // an FF byte, so pixels cannot imitate either marker.
    QVERIFY(high.contains("\xFF\xC0"));
    QVERIFY(!high.contains("\xFF\xC2"));
}

void TestImageFileWriter::pixelsAreWrittenAsGiven()
{
    QImage image = ImageFixtures::pattern(QSize(30, 10));
    // At ratio 2 the picture counts as 15 by 5 in logical units. The file must still hold 30 by
    // 10, down to the last pixel at (29, 9).
    image.setDevicePixelRatio(2.0);
    QVERIFY(ImageFileWriter::write(path("ratio.png"), image, "public.png", {}));
    const QImage back = ImageFileReader::read(path("ratio.png"));
    QCOMPARE(back.size(), QSize(30, 10));
    QCOMPARE(back.pixel(29, 9), image.pixel(29, 9));
}

// ImageMagick stops the whole program on a picture wider than its policy allows.
void TestImageFileWriter::gifBeyondImageMagicksPolicyIsRefused()
{
    // Two rows keep the picture small, so its width is what gets it refused.
    QImage wide(16001, 2, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // Must come before the write. Qt Test also fails the test if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write image")));
    QString error;
    QVERIFY(!ImageFileWriter::write(path("wide.gif"), wide, "com.compuserve.gif", {}, &error));
    QVERIFY2(error.contains(QStringLiteral("security policy")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path("wide.gif")));
}

// The first two rows have no folder to write into; the last two aim at a file that exists, which
// must survive.
void TestImageFileWriter::failedWriteReportsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("validImage");
    QTest::newRow("folder is a file") << "blocker/out.png" << "public.png" << true;
    QTest::newRow("missing folder") << "nowhere/out.png" << "public.png" << true;
    QTest::newRow("type not writable") << "kept.png" << "com.adobe.photoshop-image" << true;
    QTest::newRow("nothing to encode") << "kept.png" << "public.png" << false;
}

void TestImageFileWriter::failedWriteReportsAndKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(QString, type);
    QFETCH(bool, validImage);
    // Written again for each row, so that a row does not depend on what the one before it left
    // behind.
    QVERIFY(ImageFixtures::writeBytes(path("blocker"), "a file, not a folder"));
    QVERIFY(ImageFixtures::writeBytes(path("kept.png"), "old contents"));
    // Listed before the write, so that a leftover partial or temporary file shows up as a
    // difference at the end.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write image")));
    QString error;
    QVERIFY(!ImageFileWriter::write(path(target), validImage ? source : QImage(), type, exported, &error));
    QVERIFY(!error.isEmpty());
    QFile kept(path("kept.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old contents"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
}

// The class is declared in a .cpp file, so the moc output for Q_OBJECT is included after it.
QTEST_GUILESS_MAIN(TestImageFileWriter)
#include "tst_imagefilewriter.moc"
