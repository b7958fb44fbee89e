#include "platform/ImageFileReader.h"
#include "platform/MagickCodec.h"
#include "support/ImageFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <Magick++.h>

class TestImageFileReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // First, so that no earlier read in the process has prepared the reader.
    void largeEpsReadsAsFirstImage();
    void readsEachType_data();
    void readsEachType();
    void rawOrientationIsApplied();
    void cmykPsdReadsAsRgb();
    void rawPreviewStandsInWhenLargeEnough_data();
    void rawPreviewStandsInWhenLargeEnough();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    void writeQt(const QString &name, const QImage &image, const char *format);
    void writeMagick(const QString &name, const QImage &image, const QByteArray &coder);
    QTemporaryDir folder;
};

void TestImageFileReader::writeQt(const QString &name, const QImage &image, const char *format)
{
    QVERIFY2(image.save(path(name), format), qPrintable(name));
}

void TestImageFileReader::writeMagick(const QString &name, const QImage &image, const QByteArray &coder)
{
    QString error;
    const QByteArray bytes = MagickCodec::encode(image, coder, -1, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QVERIFY(ImageFixtures::writeBytes(path(name), bytes));
}

void TestImageFileReader::initTestCase()
{
    QVERIFY(folder.isValid());
    const QImage rgb = ImageFixtures::pattern(QSize(30, 20), QImage::Format_RGB32);
    QVERIFY(ImageFixtures::writeJpegWithExif(path("rotated.jpg"), QSize(40, 20), 6));
    QVERIFY(ImageFixtures::writeJpegWithExif(path("upright.JPEG"), QSize(40, 20), 1));
    writeQt("deep.png", ImageFixtures::pattern(QSize(30, 20), QImage::Format_RGBA64), "PNG");
    writeQt("deep.tiff", ImageFixtures::pattern(QSize(30, 20), QImage::Format_RGBA64), "TIFF");
    writeQt("plain.tif", rgb, "TIFF");
    writeQt("plain.bmp", ImageFixtures::pattern(QSize(17, 9), QImage::Format_RGB32), "BMP");
    writeQt("icon.ico", ImageFixtures::pattern(QSize(32, 32)), "ICO");
    writeQt("icon.icns", ImageFixtures::pattern(QSize(32, 32)), "ICNS");
    writeQt("plain.ppm", ImageFixtures::pattern(QSize(11, 7), QImage::Format_RGB32), "PPM");
    writeMagick("palette.gif", ImageFixtures::pattern(QSize(25, 15)), "GIF");
    writeMagick("still.jp2", rgb, "JP2");
    writeMagick("stream.j2k", rgb, "J2K");
    writeMagick("layers.psd", ImageFixtures::pattern(QSize(20, 10)), "PSD");
    writeMagick("quickdraw.pct", ImageFixtures::pattern(QSize(20, 10), QImage::Format_RGB32), "PICT");
    QVERIFY(ImageFixtures::writeEps(path("page.eps"), QSize(40, 30)));
    QVERIFY(ImageFixtures::writeMinimalDng(path("linear.dng"), QSize(64, 48), 1));

    QFile jpeg(path("rotated.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = jpeg.readAll();
    QFile png(path("deep.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = png.readAll();
    QVERIFY(ImageFixtures::writeBytes(path("cut.jpg"), jpegBytes.left(jpegBytes.size() - 40)));
    QVERIFY(ImageFixtures::writeBytes(path("cut.png"), pngBytes.left(pngBytes.size() / 2)));
    for (const char *name : {"still.jp2", "layers.psd", "linear.dng", "deep.tiff", "page.eps"}) {
        QFile whole(path(name));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QVERIFY(ImageFixtures::writeBytes(path(QStringLiteral("cut-") + name), bytes.left(bytes.size() / 2)));
    }
    QVERIFY(ImageFixtures::writeBytes(path("empty.png"), {}));
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QVERIFY(ImageFixtures::writeBytes(path("noise.jpg"), noise));
    QVERIFY(ImageFixtures::writeBytes(path("jpegstart.jpg"), "\xFF\xD8\xFF\xE0garbage"));
    QVERIFY(ImageFixtures::writeBytes(path("png-named.jpg"), pngBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.psd"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.dng"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.eps"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.jp2"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("notes.txt"), "text"));
    QVERIFY(QFile::copy(path("still.jp2"), path("unsupported.jpm")));
    QVERIFY(ImageFixtures::writeBytes(path("huge.ppm"), "P6\n100000 100000\n255\n\x01\x02\x03"));
}

void TestImageFileReader::largeEpsReadsAsFirstImage()
{
    // Its rendering takes more memory than Qt's reader allows by default.
    QVERIFY(ImageFixtures::writeEps(path("poster.eps"), QSize(6000, 6000)));
    QCOMPARE(ImageFileReader::read(path("poster.eps"), 100).size(), QSize(100, 100));
}

void TestImageFileReader::readsEachType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxPixelSize");
    QTest::addColumn<QSize>("expected");
    const QSize none;
    QTest::newRow("jpeg orientation 6 turns upright") << "rotated.jpg" << 0 << QSize(20, 40);
    QTest::newRow("jpeg within a pixel limit") << "rotated.jpg" << 10 << QSize(5, 10);
    QTest::newRow("jpeg upper-case extension") << "upright.JPEG" << 0 << QSize(40, 20);
    QTest::newRow("png 16-bit") << "deep.png" << 0 << QSize(30, 20);
    QTest::newRow("tiff 16-bit") << "deep.tiff" << 0 << QSize(30, 20);
    QTest::newRow("tif") << "plain.tif" << 0 << QSize(30, 20);
    QTest::newRow("bmp") << "plain.bmp" << 0 << QSize(17, 9);
    QTest::newRow("ico") << "icon.ico" << 0 << QSize(32, 32);
    QTest::newRow("icns") << "icon.icns" << 0 << QSize(32, 32);
    QTest::newRow("ppm") << "plain.ppm" << 0 << QSize(11, 7);
    QTest::newRow("gif palette") << "palette.gif" << 0 << QSize(25, 15);
    QTest::newRow("jp2") << "still.jp2" << 0 << QSize(30, 20);
    QTest::newRow("j2k") << "stream.j2k" << 0 << QSize(30, 20);
    QTest::newRow("psd") << "layers.psd" << 0 << QSize(20, 10);
    QTest::newRow("psd within a pixel limit") << "layers.psd" << 8 << QSize(8, 4);
    QTest::newRow("pict") << "quickdraw.pct" << 0 << QSize(20, 10);
    QTest::newRow("eps") << "page.eps" << 0 << QSize(40, 30);
    QTest::newRow("dng") << "linear.dng" << 0 << QSize(64, 48);
    QTest::newRow("dng within a pixel limit") << "linear.dng" << 8 << QSize(8, 6);
    QTest::newRow("truncated jpeg") << "cut.jpg" << 0 << none;
    QTest::newRow("truncated png") << "cut.png" << 0 << none;
    QTest::newRow("truncated jp2") << "cut-still.jp2" << 0 << none;
    QTest::newRow("truncated psd") << "cut-layers.psd" << 0 << none;
    QTest::newRow("truncated dng") << "cut-linear.dng" << 0 << none;
    QTest::newRow("truncated tiff") << "cut-deep.tiff" << 0 << none;
    QTest::newRow("truncated eps") << "cut-page.eps" << 0 << none;
    QTest::newRow("empty file") << "empty.png" << 0 << none;
    QTest::newRow("noise as jpeg") << "noise.jpg" << 0 << none;
    QTest::newRow("jpeg header then garbage") << "jpegstart.jpg" << 0 << none;
    QTest::newRow("png named jpg") << "png-named.jpg" << 0 << none;
    QTest::newRow("jpeg named psd") << "jpeg-named.psd" << 0 << none;
    QTest::newRow("jpeg named dng") << "jpeg-named.dng" << 0 << none;
    QTest::newRow("jpeg named eps") << "jpeg-named.eps" << 0 << none;
    QTest::newRow("jpeg named jp2") << "jpeg-named.jp2" << 0 << none;
    QTest::newRow("text file") << "notes.txt" << 0 << none;
    QTest::newRow("jpm has no decoder") << "unsupported.jpm" << 0 << none;
    QTest::newRow("size beyond the limits") << "huge.ppm" << 0 << none;
    QTest::newRow("missing file") << "missing.png" << 0 << none;
}

void TestImageFileReader::readsEachType()
{
    QFETCH(QString, name);
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, expected);
    if (!expected.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    const QImage image = ImageFileReader::read(path(name), maxPixelSize);
    QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
}

void TestImageFileReader::rawOrientationIsApplied()
{
    QVERIFY(ImageFixtures::writeMinimalDng(path("turned.dng"), QSize(64, 48), 6));
    const QImage image = ImageFileReader::read(path("turned.dng"));
    QCOMPARE(image.size(), QSize(48, 64));
    // The top-left of the upright picture is the stored picture's bottom-left: no red,
    // full green in the pattern.
    QVERIFY(qRed(image.pixel(0, 0)) < 64);
    QVERIFY(qGreen(image.pixel(0, 0)) > 128);
}

void TestImageFileReader::cmykPsdReadsAsRgb()
{
    Magick::Image cmyk(Magick::Geometry(20, 10), Magick::Color("red"));
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.magick("PSD");
    Magick::Blob blob;
    cmyk.write(&blob);
    QVERIFY(ImageFixtures::writeBytes(path("cmyk.psd"),
                                      QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()))));
    const QImage image = ImageFileReader::read(path("cmyk.psd"));
    QCOMPARE(image.size(), QSize(20, 10));
    const QColor colour = image.pixelColor(5, 5);
    QVERIFY2(colour.red() > 200 && colour.green() < 50 && colour.blue() < 50, qPrintable(colour.name()));
}

void TestImageFileReader::rawPreviewStandsInWhenLargeEnough_data()
{
    QTest::addColumn<int>("maxPixelSize");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("preview as large as asked") << 32 << QSize(32, 24) << true;
    QTest::newRow("preview scaled down") << 16 << QSize(16, 12) << true;
    QTest::newRow("preview too small") << 48 << QSize(48, 36) << false;
    QTest::newRow("full size") << 0 << QSize(64, 48) << false;
}

void TestImageFileReader::rawPreviewStandsInWhenLargeEnough()
{
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, expected);
    QFETCH(bool, fromPreview);
    QVERIFY(ImageFixtures::writeDngWithPreview(path("preview.dng"), QSize(64, 48), QSize(32, 24)));
    const QImage image = ImageFileReader::read(path("preview.dng"), maxPixelSize);
    QCOMPARE(image.size(), expected);
    // The preview is solid blue; the developed pattern has red growing to the right.
    const QRgb right = image.pixel(image.width() - 1, 0);
    QCOMPARE(qBlue(right) > 200 && qRed(right) < 50, fromPreview);
}

QTEST_GUILESS_MAIN(TestImageFileReader)
#include "tst_imagefilereader.moc"
