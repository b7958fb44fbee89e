/*
 * Checks the dictionary that ImageMetadata::readProperties builds from picture files: pixel
 * layout, resolution and the metadata groups, along with damaged files, oversized tags and
 * parallel reads. initTestCase reads one JPEG with EXIF data into a map that the tests on groups,
 * GPS and value types share. The table tests make their files in the _data method or in the test
 * itself, then compare the properties with the columns of the row. isPropertyListValue states
 * which value types the dictionary may hold, and is applied to the intact JPEG and to the damaged
 * files alike.
 */
#include "platform/ImageMetadata.h"
#include "platform/Jpeg2000Codec.h"
#include "platform/MagickCodec.h"
#include "support/ImageFixtures.h"

#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include <atomic>

#include <exiv2/exiv2.hpp>

// Qt Test calls initTestCase first and skips the tests if it fails. Later slots rely on that:
// hostileMetadataIsSurvived_data, for one, builds its damaged files from the camera.jpg written
// there.
class TestImageMetadata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void jpegGroupsUseTagNames();
    void gpsPositionIsDecimalDegrees();
    void valuesArePropertyListTypes();
    void pixelLayout_data();
    void pixelLayout();
    void everyTypeHasItsPixelLayout_data();
    void everyTypeHasItsPixelLayout();
    void resolutionOfTheFormatsOwnField_data();
    void resolutionOfTheFormatsOwnField();
    void noImageGivesNoProperties_data();
    void noImageGivesNoProperties();
    void hostileMetadataIsSurvived_data();
    void hostileMetadataIsSurvived();
    void longNumberListsAreLeftOut();
    void xmpIsReadOnManyThreadsAtOnce();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    QTemporaryDir folder;
    // Properties of camera.jpg, read once and not changed afterwards, so the tests that use it do
    // not depend on each other's order.
    QVariantMap camera;
};

void TestImageMetadata::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(ImageFixtures::writeJpegWithExif(path("camera.jpg"), QSize(40, 20), 6));
    camera = ImageMetadata::readProperties(path("camera.jpg"));
}

void TestImageMetadata::jpegGroupsUseTagNames()
{
    // Width and height are those stored in the file. Orientation 6 is reported beside them and not
    // applied, so it stays 40 by 20.
    QCOMPARE(camera.value("PixelWidth"), QVariant(qint64(40)));
    QCOMPARE(camera.value("PixelHeight"), QVariant(qint64(20)));
    QCOMPARE(camera.value("Orientation"), QVariant(qint64(6)));
    QCOMPARE(camera.value("ColorModel"), QVariant(QStringLiteral("RGB")));
    const QVariantMap tiff = camera.value("{TIFF}").toMap();
    QCOMPARE(tiff.value("Make"), QVariant(QStringLiteral("Orvalen Camera")));
    QCOMPARE(tiff.value("Model"), QVariant(QStringLiteral("OC-1")));
    QCOMPARE(tiff.value("Copyright"), QVariant(QStringLiteral("Source Copyright")));
    QCOMPARE(tiff.value("DateTime"), QVariant(QStringLiteral("2024:03:03 09:05:07")));
    const QVariantMap exif = camera.value("{Exif}").toMap();
    QCOMPARE(exif.value("DateTimeOriginal"), QVariant(QStringLiteral("2024:03:03 09:05:07")));
    QCOMPARE(exif.value("ISOSpeedRatings"), QVariant(qint64(200)));
    const QVariantMap iptc = camera.value("{IPTC}").toMap();
    QCOMPARE(iptc.value("Keywords"), QVariant(QVariantList{QStringLiteral("tower")}));
    QCOMPARE(iptc.value("CopyrightNotice"), QVariant(QStringLiteral("IPTC Copyright")));
}

void TestImageMetadata::gpsPositionIsDecimalDegrees()
{
    const QVariantMap gps = camera.value("{GPS}").toMap();
    QCOMPARE(gps.value("LatitudeRef"), QVariant(QStringLiteral("N")));
    QCOMPARE(gps.value("LongitudeRef"), QVariant(QStringLiteral("E")));
    QCOMPARE(gps.value("Latitude").typeId(), QMetaType::Double);
    // A tighter limit than the writer's round trip uses, since the position is read straight from
    // the fixture and not written again.
    QVERIFY(qAbs(gps.value("Latitude").toDouble() - ImageFixtures::latitude) < 1e-9);
    QVERIFY(qAbs(gps.value("Longitude").toDouble() - ImageFixtures::longitude) < 1e-9);
}

// Accepts strings, qint64, double and bool, and lists or maps made of these to any depth. The
// match is exact: a plain int or an invalid QVariant is refused. Empty lists and maps pass.
static bool isPropertyListValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), isPropertyListValue);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // A QMap iterator yields the value, so the nested values are checked and not the keys.
        return std::all_of(map.cbegin(), map.cend(), isPropertyListValue);
    }
    default:
        return false;
    }
}

void TestImageMetadata::valuesArePropertyListTypes()
{
    // An empty map would pass the type check, so a failed read has to be caught here.
    QVERIFY(!camera.isEmpty());
    QVERIFY(isPropertyListValue(camera));
}

void TestImageMetadata::pixelLayout_data()
{
    QTest::addColumn<QImage::Format>("format");
    // Dots per metre to store in the file; 0 leaves what QImage sets by default, which is expected
    // to read back as 96 dpi.
    QTest::addColumn<double>("dotsPerMetre");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    // Bits per channel, not per pixel: RGBA64 counts as 16 and RGB32 as 8.
    QTest::addColumn<qint64>("depth");
    QTest::addColumn<bool>("alpha");
    // Expected as whole numbers. 2835 dots per metre is 72.009 dpi, and 5905.5, rounded to 5906
    // before saving, is 150.012. QCOMPARE tolerates far less than that on doubles, so the
    // properties must already be rounded.
    QTest::addColumn<double>("dpi");
    QTest::newRow("16-bit png with alpha") << QImage::Format_RGBA64 << 11811.0 << "deep.png" << "RGB" << qint64(16) << true << 300.0;
    QTest::newRow("grey png at Qt's default") << QImage::Format_Grayscale8 << 0.0 << "grey.png" << "Gray" << qint64(8) << false << 96.0;
    QTest::newRow("jpeg density") << QImage::Format_RGB32 << 5905.5 << "density.jpg" << "RGB" << qint64(8) << false << 150.0;
    QTest::newRow("bmp") << QImage::Format_RGB32 << 2835.0 << "plain.bmp" << "RGB" << qint64(8) << false << 72.0;
}

void TestImageMetadata::pixelLayout()
{
    QFETCH(QImage::Format, format);
    QFETCH(double, dotsPerMetre);
    QFETCH(QString, name);
    QImage image = ImageFixtures::pattern(QSize(12, 8), format);
    if (dotsPerMetre > 0) {
        image.setDotsPerMeterX(qRound(dotsPerMetre));
        image.setDotsPerMeterY(qRound(dotsPerMetre));
    }
    QVERIFY(image.save(path(name)));
    const QVariantMap properties = ImageMetadata::readProperties(path(name));
    // QTEST looks up the expected value in the named column of the current row, which is why
    // model, depth, alpha and dpi are not fetched above.
    QTEST(properties.value("ColorModel").toString(), "model");
    QTEST(properties.value("Depth").toLongLong(), "depth");
    QTEST(properties.value("HasAlpha").toBool(), "alpha");
    QTEST(properties.value("DPIWidth").toDouble(), "dpi");
    QTEST(properties.value("DPIHeight").toDouble(), "dpi");
    QCOMPARE(properties.value("PixelWidth").toLongLong(), 12);
}

// Makes one file per format first and adds the rows afterwards. A QVERIFY that fails here returns
// at once, before any row exists.
void TestImageMetadata::everyTypeHasItsPixelLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("model");
    QTest::addColumn<qint64>("depth");
    QTest::addColumn<bool>("alpha");
    const QImage opaque = ImageFixtures::pattern(QSize(25, 15), QImage::Format_RGB32);
    QImage clear = ImageFixtures::pattern(QSize(25, 15));
    // A single transparent pixel has to be enough for HasAlpha to be true in the GIF and JPEG 2000
    // rows.
    clear.setPixelColor(0, 0, Qt::transparent);
    QString error;
    QVERIFY(ImageFixtures::writeBytes(path("opaque.gif"), MagickCodec::encode(opaque, "GIF", -1, &error)));
    QVERIFY(ImageFixtures::writeBytes(path("clear.gif"), MagickCodec::encode(clear, "GIF", -1, &error)));
    QVERIFY(ImageFixtures::writeBytes(path("still.jp2"), Jpeg2000Codec::encode(opaque, -1, QSizeF(), &error)));
    QVERIFY(ImageFixtures::writeBytes(path("clear.jp2"), Jpeg2000Codec::encode(clear, -1, QSizeF(), &error)));
    QVERIFY(ImageFixtures::writeBytes(path("layers.psd"), MagickCodec::encode(opaque, "PSD", -1, &error)));
    QVERIFY(ImageFixtures::writeBytes(path("quickdraw.pct"), MagickCodec::encode(opaque, "PICT", -1, &error)));
    QVERIFY(ImageFixtures::writeEps(path("page.eps"), QSize(40, 30)));
    // The header puts off the bounding box with (atend), and the numbers follow in the trailer. A
    // reader that stops at the first BoundingBox comment finds no size; the right one is 50 by 20.
    QVERIFY(ImageFixtures::writeBytes(path("atend.eps"), "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: (atend)\n"
                                                         "0 0 1 setrgbcolor 0 0 50 20 rectfill showpage\n"
                                                         "%%Trailer\n%%BoundingBox: 0 0 50 20\n%%EOF\n"));
    // Expected as 64 by 48, the stored size; applying the orientation would give 48 by 64.
    QVERIFY(ImageFixtures::writeMinimalDng(path("linear.dng"), QSize(64, 48), 6));
    // A BMP marks top-down rows with a negative height, and the reported height must still be 9.
    QVERIFY(ImageFixtures::writeTopDownBmp(path("topdown.bmp"), QSize(17, 9)));
    // An ICO directory has one byte for the width, which cannot hold 300, so the true width has to
    // come from the PNG inside.
    QVERIFY(ImageFixtures::writeIcoWithPng(path("wide.ico"), QSize(300, 16)));
    // Goes into the last icon entry, which is also the largest. The row expects its 256 by 256, so
    // taking the first entry, or the PNG of 128 by 128, would fail.
    QImage blue(256, 256, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(ImageFixtures::writeIcns(path("icon.icns"),
                                     {ImageFixtures::icnsEntry("ics#", QByteArray(64, char(0xFF))),
                                      ImageFixtures::icnsEntry("ic07", ImageFixtures::encoded(opaque.scaled(128, 128), "PNG")),
                                      ImageFixtures::icnsEntry("ic08", Jpeg2000Codec::encode(blue, -1, QSizeF(), &error))}));
    QTest::newRow("gif") << "opaque.gif" << QSize(25, 15) << "RGB" << qint64(8) << false;
    QTest::newRow("gif with a transparent colour") << "clear.gif" << QSize(25, 15) << "RGB" << qint64(8) << true;
    QTest::newRow("jpeg 2000") << "still.jp2" << QSize(25, 15) << "RGB" << qint64(8) << false;
    QTest::newRow("jpeg 2000 with alpha") << "clear.jp2" << QSize(25, 15) << "RGB" << qint64(8) << true;
    QTest::newRow("psd") << "layers.psd" << QSize(25, 15) << "RGB" << qint64(8) << false;
    QTest::newRow("pict") << "quickdraw.pct" << QSize(25, 15) << "RGB" << qint64(8) << false;
    QTest::newRow("eps") << "page.eps" << QSize(40, 30) << "" << qint64(0) << false;
    QTest::newRow("eps with its bounding box at the end") << "atend.eps" << QSize(50, 20) << "" << qint64(0) << false;
    QTest::newRow("dng, stored before its orientation") << "linear.dng" << QSize(64, 48) << "RGB" << qint64(16) << false;
    QTest::newRow("bmp stored top-down") << "topdown.bmp" << QSize(17, 9) << "RGB" << qint64(8) << false;
    QTest::newRow("ico holding a wider PNG") << "wide.ico" << QSize(300, 16) << "RGB" << qint64(8) << true;
    QTest::newRow("icns of several entries") << "icon.icns" << QSize(256, 256) << "RGB" << qint64(8) << false;
}

void TestImageMetadata::everyTypeHasItsPixelLayout()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, model);
    const QVariantMap properties = ImageMetadata::readProperties(path(name));
    QCOMPARE(properties.value("PixelWidth").toLongLong(), size.width());
    QCOMPARE(properties.value("PixelHeight").toLongLong(), size.height());
    // The two EPS rows leave the model empty, because they state a size and no pixel layout.
    if (model.isEmpty())
        return;
    QCOMPARE(properties.value("ColorModel").toString(), model);
    QTEST(properties.value("Depth").toLongLong(), "depth");
    QTEST(properties.value("HasAlpha").toBool(), "alpha");
}

// The stored resolutions, 300 and 240, differ from each other and from the 72 expected without a
// unit, so a reader that falls back to its default cannot pass those rows.
void TestImageMetadata::resolutionOfTheFormatsOwnField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("dpi");
    QVERIFY(ImageFixtures::writePsd(path("printed.psd"), QSize(20, 10), 300));
    QVERIFY(ImageFixtures::writeUnitlessJpeg(path("unitless.jpg"), QSize(20, 10)));
    QVERIFY(ImageFixtures::writeUnitlessTiff(path("unitless.tif"), QSize(20, 10)));
    QString error;
    QVERIFY(ImageFixtures::writeBytes(path("printed.jp2"),
                                      Jpeg2000Codec::encode(ImageFixtures::pattern(QSize(20, 10)), -1, QSizeF(240, 240), &error)));
    QTest::newRow("psd resolution resource") << "printed.psd" << 300.0;
    QTest::newRow("jp2 resolution box") << "printed.jp2" << 240.0;
    // A resolution without a unit is no number of dots per inch.
    QTest::newRow("jpeg with JFIF and EXIF resolutions without unit") << "unitless.jpg" << 72.0;
    QTest::newRow("tiff with a resolution without unit") << "unitless.tif" << 72.0;
}

void TestImageMetadata::resolutionOfTheFormatsOwnField()
{
    QFETCH(QString, name);
    const QVariantMap properties = ImageMetadata::readProperties(path(name));
    // Shows that the picture itself was read, apart from whether its resolution was found.
    QCOMPARE(properties.value("PixelWidth").toLongLong(), 20);
    QTEST(properties.value("DPIWidth").toDouble(), "dpi");
    QTEST(properties.value("DPIHeight").toDouble(), "dpi");
}

void TestImageMetadata::noImageGivesNoProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text file") << "notes.txt" << QByteArray("some words");
    // The same words under a picture's extension: the name alone must not produce properties.
    QTest::newRow("text named jpeg") << "notes.jpg" << QByteArray("some words");
    QTest::newRow("empty file") << "empty.png" << QByteArray();
    // Qt's JPEG reader takes it and reports an uninitialised pixel format.
    QTest::newRow("jpeg of its first two bytes") << "start.jpg" << QByteArray("\xFF\xD8");
    QTest::newRow("missing path") << "" << QByteArray();
}

// An empty map is how readProperties reports that there is no picture, so even a partial entry
// such as a width counts as failure.
void TestImageMetadata::noImageGivesNoProperties()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    if (!bytes.isEmpty())
        QVERIFY(ImageFixtures::writeBytes(path(name), bytes));
    QVERIFY(ImageMetadata::readProperties(path(name)).isEmpty());
    QVERIFY(ImageMetadata::readProperties(QString()).isEmpty());
}

void TestImageMetadata::hostileMetadataIsSurvived_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QFile file(path("camera.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray jpeg = file.readAll();
    // The copy detaches at its first changed byte, so jpeg stays whole for the row that cuts it.
    QByteArray brokenExif = jpeg;
    const qsizetype exif = brokenExif.indexOf("Exif");
    QVERIFY(exif > 0);
    // "Exif" and two zero bytes take 6 bytes and the TIFF header 8 more, so the damage starts 14
    // bytes in. The header stays readable and leads into the scrambled part, whose bytes all lie
    // between 0xF9 and 0xFF and so give huge counts and offsets.
    for (qsizetype i = exif + 14; i < exif + 200; ++i)
        brokenExif[i] = char(0xFF - (i % 7));
    QTest::newRow("scrambled exif directory") << "scrambled.jpg" << brokenExif;
    // The file ends inside the EXIF segment, whose stated length now reaches past the end of the
    // data.
    QTest::newRow("cut inside exif") << "cut.jpg" << jpeg.left(exif + 60);
    // The lengths 8 and 26 are passed because the bytes contain zeros, at which a plain C string
    // would end.
    QTest::newRow("tiff with far directory") << "far.tif" << QByteArray("II*\0\xFF\xFF\xFF\x7F", 8);
    // The directory begins at offset 8 and names 8 again as the next directory, so following the
    // chain without a check would not end.
    QTest::newRow("tiff with looping directory") << "loop.tif" << QByteArray("II*\0\x08\0\0\0\x01\0\x11\x01\x04\0\x01\0\0\0\x08\0\0\0\x08\0\0\0", 26);
}

// Asks for no particular property. The read must return, and whatever it salvages, even an empty
// map, must consist of the permitted types.
void TestImageMetadata::hostileMetadataIsSurvived()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QVERIFY(ImageFixtures::writeBytes(path(name), bytes));
    const QVariantMap properties = ImageMetadata::readProperties(path(name));
    QVERIFY(isPropertyListValue(properties));
}

// A file can hold millions of values in one tag; as a list of variants they would
// take gigabytes.
void TestImageMetadata::longNumberListsAreLeftOut()
{
    QVERIFY(ImageFixtures::writeJpegWithExif(path("lists.jpg"), QSize(8, 8), 1));
    {
        // The block destroys the Exiv2 image before readProperties opens the same file.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path("lists.jpg")).toStdString());
        image->readMetadata();
        Exiv2::UShortValue transfer;
        // The largest value is 767 times 85, which is 65195 and still fits in 16 bits.
        for (int i = 0; i < 768; ++i)
            transfer.value_.push_back(uint16_t(i * 85));
        image->exifData()["Exif.Image.TransferFunction"].setValue(&transfer);
        image->exifData()["Exif.Photo.SubjectArea"] = "3 4";
        image->writeMetadata();
    }
    const QVariantMap properties = ImageMetadata::readProperties(path("lists.jpg"));
    QVERIFY(!properties.value("{TIFF}").toMap().contains("TransferFunction"));
    // A short list of two numbers must still come through, so lists cannot simply be dropped
    // altogether.
    QCOMPARE(properties.value("{Exif}").toMap().value("SubjectArea"), QVariant(QVariantList{qint64(3), qint64(4)}));
}

// The XMP toolkit behind Exiv2 is not thread-safe on its own; the export reads and
// writes metadata on every worker.
void TestImageMetadata::xmpIsReadOnManyThreadsAtOnce()
{
    QVERIFY(ImageFixtures::writeJpegWithExif(path("xmp.jpg"), QSize(8, 8), 1));
    {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path("xmp.jpg")).toStdString());
        image->readMetadata();
        image->xmpData()["Xmp.dc.title"] = "Tower";
        image->xmpData()["Xmp.dc.description"] = "Evening light";
        image->xmpData()["Xmp.photoshop.City"] = "Paris";
        // The prefix has to be registered before a key may use it. Registration holds for the
        // whole process and is done here, before the workers start.
        Exiv2::XmpProperties::registerNs("http://ns.orvalen.test/1.0/", "orvaltest");
        image->xmpData()["Xmp.orvaltest.Note"] = "A namespace of its own";
        image->writeMetadata();
    }
    // Read while no worker is running, so it can serve as the reference for the parallel reads.
    const QVariantMap expected = ImageMetadata::readProperties(path("xmp.jpg"));
    QVERIFY(!expected.isEmpty());
    // Workers only count differences. The comparison that can fail the test is made on the test's
    // own thread once they are done.
    std::atomic<int> mismatches{0};
    QList<QFuture<void>> workers;
    // Makes 8 tasks of 40 reads, 320 in all. They run on Qt's global thread pool, so how many
    // overlap depends on the machine's cores.
    for (int t = 0; t < 8; ++t) {
        workers.append(QtConcurrent::run([&] {
            for (int i = 0; i < 40; ++i) {
                if (ImageMetadata::readProperties(path("xmp.jpg")) != expected)
                    ++mismatches;
            }
        }));
    }
    // The tasks use expected and mismatches by reference, and destroying a QFuture does not wait
    // for its task, so all must finish before this function returns.
    for (QFuture<void> &worker : workers)
        worker.waitForFinished();
    QCOMPARE(mismatches.load(), 0);
}

// No window system is needed, since QImage works with a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestImageMetadata)
#include "tst_imagemetadata.moc"
