/*
 * Reads image files of many formats through ImageFileReader::read and checks the size, the
 * orientation, the colours and the reason given for a failure. initTestCase fills one temporary
 * folder with fixtures, and the data tables then refer to them by file name. Some fixtures are
 * cut, renamed or patched copies of earlier ones, so the order of writing matters. A few tests add
 * files of their own under other names. Expected colours come from how the fixtures are painted,
 * which shows which picture inside a file was used.
 */
#include "platform/ImageFileReader.h"
#include "platform/Jpeg2000Codec.h"
#include "platform/MagickCodec.h"
#include "support/ImageFixtures.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <Magick++.h>

#include <cstring>

namespace {

// The data table stores these as int, hence the casts on both sides.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The last column and row are at size minus one, so the callers compare the size first and come
// here with an image that has pixels.
QRgb cornerPixel(const QImage &image, Corner corner)
{
    const int x = corner == TopRight || corner == BottomRight ? image.width() - 1 : 0;
    const int y = corner == BottomLeft || corner == BottomRight ? image.height() - 1 : 0;
    return image.pixel(x, y);
}

// A PSD of one grey, its rows run-length coded, written by hand: ImageMagick itself
// will not make one beyond its policy's limits.
QByteArray plainPsd(const QSize &size)
{
    // The PSD header is 26 bytes, big-endian, with the height before the width. It sets version 1,
    // three channels, 8 bits per channel and colour mode 3, which is RGB. Bytes left at zero are
    // the reserved ones.
    QByteArray fields(26, '\0');
    std::memcpy(fields.data(), "8BPS", 4);
    qToBigEndian(quint16(1), fields.data() + 4);
    qToBigEndian(quint16(3), fields.data() + 12);
    qToBigEndian(quint32(size.height()), fields.data() + 14);
    qToBigEndian(quint32(size.width()), fields.data() + 18);
    qToBigEndian(quint16(8), fields.data() + 22);
    qToBigEndian(quint16(3), fields.data() + 24);
    QByteArray row;
    // PackBits coding: a run of n equal bytes is the byte 257 - n and then the value, with n at
    // most 128. A width of 300 gives runs of 128, 128 and 44, so the headers are 129, 129 and 213.
    // A remainder of one, as with a width of 16001, gives 256, which is cut to 0. That is the
    // header for one literal byte, so the row stays valid.
    for (int left = size.width(); left > 0; left -= 128) {
        row += char(257 - qMin(128, left));
        row += char(200);
    }
    // The channels are stored one after the other, which makes three rows per line of the picture.
    // Each has a two-byte length in the table that comes before the pixel data.
    const int rows = 3 * size.height();
    QByteArray counts(2 * rows, '\0');
    for (int i = 0; i < rows; ++i)
        qToBigEndian(quint16(row.size()), counts.data() + 2 * i);
    // The twelve zero bytes are three empty sections of four length bytes each, and the 1 after
    // them selects run-length coding. Since all rows are equal, one is built and repeated: a 12000
    // x 12000 picture needs 188 bytes a row and under 7 MB in all.
    return fields + QByteArray(12, '\0') + QByteArray("\0\1", 2) + counts + row.repeated(rows);
}

} // namespace

class TestImageFileReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // First, so that no earlier read in the process has prepared the reader.
    void largeEpsReadsAsFirstImage();
    void readsEachType_data();
    void readsEachType();
    void orientationIsApplied_data();
    void orientationIsApplied();
    void rawOrientationIsAppliedToPreviewAndDevelopedImage_data();
    void rawOrientationIsAppliedToPreviewAndDevelopedImage();
    void cmykPsdReadsAsRgb();
    void rawPreviewStandsInWhenLargeEnough_data();
    void rawPreviewStandsInWhenLargeEnough();
    void icnsGivesItsLargestDecodablePicture_data();
    void icnsGivesItsLargestDecodablePicture();
    void failuresTellTheReason_data();
    void failuresTellTheReason();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    void writeQt(const QString &name, const QImage &image, const char *format);
    void writeMagick(const QString &name, const QImage &image, const QByteArray &coder);
    void writeJp2(const QString &name, const QImage &image);
    void writeIcnsFixtures();
    // Holds every fixture and is removed with the test object. All tests share it, so a new file
    // name must not clash with one from initTestCase.
    QTemporaryDir folder;
};

void TestImageFileReader::writeQt(const QString &name, const QImage &image, const char *format)
{
    // A failed check leaves this helper but not its caller, so initTestCase goes on to the next
    // fixture. The file name in the message tells which one failed.
    QVERIFY2(image.save(path(name), format), qPrintable(name));
}

void TestImageFileReader::writeMagick(const QString &name, const QImage &image, const QByteArray &coder)
{
    QString error;
    const QByteArray bytes = MagickCodec::encode(image, coder, -1, &error);
    // Checked before anything is written, so that the codec's own reason is shown rather than a
    // later failure to read an empty file.
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QVERIFY(ImageFixtures::writeBytes(path(name), bytes));
}

void TestImageFileReader::writeJp2(const QString &name, const QImage &image)
{
    QString error;
    const QByteArray bytes = Jpeg2000Codec::encode(image, -1, QSizeF(), &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QVERIFY(ImageFixtures::writeBytes(path(name), bytes));
}

// The kinds of entries icon editors write, largest last: a one-bit 16 x 16 icon with
// its mask, run-length 16 and 32 pixel pictures with their masks, a 128 pixel PNG, a
// 256 pixel JPEG 2000, a 512 pixel JPEG 2000 that is cut short and a PNG claiming a size
// beyond the limits.
void TestImageFileReader::writeIcnsFixtures()
{
    // Each colour marks one kind of entry: green the run-length pictures, red the 128 pixel PNG,
    // blue the 256 pixel JPEG 2000 and yellow the oversized PNG. The colour read later tells which
    // entry was taken.
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    QImage red(128, 128, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QImage blue(256, 256, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    QString error;
    const QByteArray jp2 = Jpeg2000Codec::encode(blue, -1, QSizeF(), &error);
    const QByteArray large = Jpeg2000Codec::encode(ImageFixtures::pattern(QSize(512, 512)), -1, QSizeF(), &error);
    QVERIFY(!jp2.isEmpty() && !large.isEmpty());
    // At one bit per pixel, 16 x 16 pixels take 32 bytes, once for the picture and once for the
    // mask.
    const QByteArray oneBit = QByteArray(32, char(0xFF)) + QByteArray(32, char(0xFF));
    // The one-bit icon stands first on purpose, so a reader that takes the first entry of the
    // largest size gets the wrong picture. The s8mk mask has one byte per pixel, 256 in all.
    const QList<QByteArray> legacy = {
        ImageFixtures::icnsEntry("ics#", oneBit),
        ImageFixtures::icnsEntry("is32", ImageFixtures::icnsRunLengthRgb(green)),
        ImageFixtures::icnsEntry("s8mk", QByteArray(256, char(0xFF))),
    };
    QVERIFY(ImageFixtures::writeIcns(path("legacy.icns"), legacy));
    QImage tall(40000, 16, QImage::Format_RGB32);
    tall.fill(QColor(255, 255, 0));
    QList<QByteArray> entries = legacy;
    // Added in order of size, so the two largest entries are the ones that can't be used: ic09 has
    // half its bytes and ic10 is 40000 pixels wide. The reader has to pass over both and settle on
    // ic08. The l8mk mask is 32 x 32 = 1024 bytes.
    entries << ImageFixtures::icnsEntry("il32", ImageFixtures::icnsRunLengthRgb(green.scaled(32, 32)))
            << ImageFixtures::icnsEntry("l8mk", QByteArray(1024, char(0xFF)))
            << ImageFixtures::icnsEntry("ic07", ImageFixtures::encoded(red, "PNG"))
            << ImageFixtures::icnsEntry("ic08", jp2)
            << ImageFixtures::icnsEntry("ic09", large.left(large.size() / 2))
            << ImageFixtures::icnsEntry("ic10", ImageFixtures::encoded(tall, "PNG"));
    QVERIFY(ImageFixtures::writeIcns(path("several.icns"), entries));
}

// QtTest runs this before the tests and skips them if it fails. The fixtures made from scratch
// come first, then the ones derived from their bytes.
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
    writeJp2("still.jp2", rgb);
    const QByteArray jp2File = ImageFixtures::readBytes(path("still.jp2"));
    QVERIFY(jp2File.contains("jp2c"));
    // The four letters are the type of the box that holds the codestream. Skipping them leaves the
    // bare stream that a .j2k file consists of, without the JP2 wrapping.
    QVERIFY(ImageFixtures::writeBytes(path("stream.j2k"), jp2File.mid(jp2File.indexOf("jp2c") + 4)));
    writeMagick("layers.psd", ImageFixtures::pattern(QSize(20, 10)), "PSD");
    writeMagick("quickdraw.pct", ImageFixtures::pattern(QSize(20, 10), QImage::Format_RGB32), "PICT");
    QVERIFY(ImageFixtures::writeEps(path("page.eps"), QSize(40, 30)));
    // Four ways for a page to end. The first two are complete and must be read, while the last two
    // stop inside a word and inside an open procedure and must be refused.
    QVERIFY(ImageFixtures::writeEpsEnding(path("endbinary.eps"), QSize(40, 30), "grestore end showpage\n%%EndBinary\n"));
    QVERIFY(ImageFixtures::writeEpsEnding(path("grestore.eps"), QSize(40, 30), "showpage\ngrestore end\n"));
    QVERIFY(ImageFixtures::writeEpsEnding(path("cut-word.eps"), QSize(40, 30), "showpage\ngrest"));
    QVERIFY(ImageFixtures::writeEpsEnding(path("cut-procedure.eps"), QSize(40, 30), "/finish { showpage grestore"));
    QVERIFY(ImageFixtures::writeMinimalDng(path("linear.dng"), QSize(64, 48), 1));
    // The last argument stretches the pixels: 64 x 48 with 2 is read as 128 x 48. In the next
    // line, 4000 with 10 becomes 40000, so a raw picture of modest size goes beyond the limits
    // only after stretching.
    QVERIFY(ImageFixtures::writeMinimalDng(path("wide.dng"), QSize(64, 48), 1, 2));
    QVERIFY(ImageFixtures::writeMinimalDng(path("stretched.dng"), QSize(4000, 22), 1, 10));
    QVERIFY(ImageFixtures::writeDngWithJpegPreview(path("tall-preview.dng"), QSize(64, 48), QSize(40000, 16)));
    QVERIFY(ImageFixtures::writePngWithExifOrientation(path("exif.png"), QSize(40, 20), 6));
    QVERIFY(ImageFixtures::writeTopDownBmp(path("topdown.bmp"), QSize(17, 9)));
    // An icon directory stores the width in one byte and can't express more than 256. For these
    // two files the true width is found only in the PNG inside.
    QVERIFY(ImageFixtures::writeIcoWithPng(path("tall.ico"), QSize(40000, 16)));
    QVERIFY(ImageFixtures::writeIcoWithPng(path("wide.ico"), QSize(300, 16)));
    QVERIFY(ImageFixtures::writePsd(path("printed.psd"), QSize(20, 10), 300));
    // One pixel wider than the 16000 that the expected message names. The next file keeps both
    // sides below that, but its 144 million pixels are too many for the pixel cache.
    QVERIFY(ImageFixtures::writeBytes(path("policy.psd"), plainPsd(QSize(16001, 2))));
    QVERIFY(ImageFixtures::writeBytes(path("cache.psd"), plainPsd(QSize(12000, 12000))));
    // Made by the same function at an ordinary size. It shows that the hand-written format is
    // readable, so the two files above fail because of their size.
    QVERIFY(ImageFixtures::writeBytes(path("grey.psd"), plainPsd(QSize(300, 200))));
    writeIcnsFixtures();

    const QByteArray jpegBytes = ImageFixtures::readBytes(path("rotated.jpg"));
    const QByteArray pngBytes = ImageFixtures::readBytes(path("deep.png"));
    const QByteArray jp2Bytes = ImageFixtures::readBytes(path("still.jp2"));
    // Loses just its last 40 bytes. A decoder could still show most of the picture, but the reader
    // must treat it as a failure.
    QVERIFY(ImageFixtures::writeBytes(path("cut.jpg"), jpegBytes.left(jpegBytes.size() - 40)));
    QVERIFY(ImageFixtures::writeBytes(path("cut.png"), pngBytes.left(pngBytes.size() / 2)));
    // Half of each file stays, so the start is intact and the format is recognised before the data
    // runs out.
    for (const char *name : {"still.jp2", "layers.psd", "linear.dng", "deep.tiff"}) {
        const QByteArray bytes = ImageFixtures::readBytes(path(name));
        QVERIFY(ImageFixtures::writeBytes(path(QStringLiteral("cut-") + name), bytes.left(bytes.size() / 2)));
    }
    QVERIFY(ImageFixtures::writeBytes(path("empty.png"), {}));
    // A formula rather than random numbers, so each run gets the same bytes. They stay below 251,
    // so the 0xFF that starts a JPEG can't occur.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QVERIFY(ImageFixtures::writeBytes(path("noise.jpg"), noise));
    // A hex escape ends at the first character that isn't a hex digit, here the g. A text starting
    // with a letter from a to f would be taken into the escape.
    QVERIFY(ImageFixtures::writeBytes(path("jpegstart.jpg"), "\xFF\xD8\xFF\xE0garbage"));
    // From here on the names and the contents disagree. The table expects such files to be read by
    // what they contain.
    QVERIFY(ImageFixtures::writeBytes(path("png-named.jpg"), pngBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.psd"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.dng"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.eps"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("jpeg-named.jp2"), jpegBytes));
    QVERIFY(ImageFixtures::writeBytes(path("written.jpm"), jp2Bytes));
    QVERIFY(ImageFixtures::writeBytes(path("written.mj2"), jp2Bytes));
    QByteArray layered = jp2Bytes;
    // Bytes 20 to 23 hold the brand, after the 12-byte signature box and the length and type of
    // the next box. With another brand the same data counts as a format that has no decoder.
    layered.replace(20, 4, "jpm ");
    QVERIFY(ImageFixtures::writeBytes(path("layered.jpm"), layered));
    QVERIFY(ImageFixtures::writeBytes(path("notes.txt"), "text"));
    // The header claims ten thousand million pixels and three bytes follow. The size must be
    // refused from the header, before memory is reserved for it.
    QVERIFY(ImageFixtures::writeBytes(path("huge.ppm"), "P6\n100000 100000\n255\n\x01\x02\x03"));
}

void TestImageFileReader::largeEpsReadsAsFirstImage()
{
    // Its rendering takes more memory than Qt's reader allows by default.
    QVERIFY(ImageFixtures::writeEps(path("poster.eps"), QSize(6000, 6000)));
    // initTestCase writes files without calling ImageFileReader, so this stays the first read as
    // long as no test is declared above it.
    QCOMPARE(ImageFileReader::read(path("poster.eps"), 100).size(), QSize(100, 100));
}

void TestImageFileReader::readsEachType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxPixelSize");
    QTest::addColumn<QSize>("expected");
    // A default QSize is -1 x -1 and therefore not valid. It marks the rows in which reading must
    // fail.
    const QSize none;
    QTest::newRow("jpeg orientation 6 turns upright") << "rotated.jpg" << 0 << QSize(20, 40);
    // The limit applies to the longer side after turning: 20 x 40 with a limit of 10 gives 5 x 10.
    // A limit of 0 means full size.
    QTest::newRow("jpeg within a pixel limit") << "rotated.jpg" << 10 << QSize(5, 10);
    QTest::newRow("jpeg upper-case extension") << "upright.JPEG" << 0 << QSize(40, 20);
    QTest::newRow("png 16-bit") << "deep.png" << 0 << QSize(30, 20);
    QTest::newRow("png orientation 6 in its eXIf chunk") << "exif.png" << 0 << QSize(20, 40);
    QTest::newRow("tiff 16-bit") << "deep.tiff" << 0 << QSize(30, 20);
    QTest::newRow("tif") << "plain.tif" << 0 << QSize(30, 20);
    QTest::newRow("bmp") << "plain.bmp" << 0 << QSize(17, 9);
    QTest::newRow("bmp stored top-down") << "topdown.bmp" << 0 << QSize(17, 9);
    QTest::newRow("ico") << "icon.ico" << 0 << QSize(32, 32);
    QTest::newRow("ico holding a PNG wider than its directory says") << "wide.ico" << 0 << QSize(300, 16);
    QTest::newRow("ico holding a PNG beyond the limits") << "tall.ico" << 0 << none;
    QTest::newRow("icns") << "icon.icns" << 0 << QSize(32, 32);
    QTest::newRow("icns of several entries") << "several.icns" << 0 << QSize(256, 256);
    QTest::newRow("icns within a pixel limit") << "several.icns" << 64 << QSize(64, 64);
    QTest::newRow("ppm") << "plain.ppm" << 0 << QSize(11, 7);
    QTest::newRow("gif palette") << "palette.gif" << 0 << QSize(25, 15);
    QTest::newRow("jp2") << "still.jp2" << 0 << QSize(30, 20);
    // 30 x 20 scaled to a width of 8 has a height of 5.33, which becomes 5.
    QTest::newRow("jp2 within a pixel limit") << "still.jp2" << 8 << QSize(8, 5);
    QTest::newRow("j2k") << "stream.j2k" << 0 << QSize(30, 20);
    QTest::newRow("jp2 data named jpm") << "written.jpm" << 0 << QSize(30, 20);
    QTest::newRow("jp2 data named mj2") << "written.mj2" << 0 << QSize(30, 20);
    QTest::newRow("psd") << "layers.psd" << 0 << QSize(20, 10);
    QTest::newRow("psd within a pixel limit") << "layers.psd" << 8 << QSize(8, 4);
    QTest::newRow("psd at 300 dpi") << "printed.psd" << 0 << QSize(20, 10);
    QTest::newRow("psd of run-length rows") << "grey.psd" << 0 << QSize(300, 200);
    QTest::newRow("pict") << "quickdraw.pct" << 0 << QSize(20, 10);
    QTest::newRow("eps") << "page.eps" << 0 << QSize(40, 30);
    QTest::newRow("eps ending in %%EndBinary") << "endbinary.eps" << 0 << QSize(40, 30);
    QTest::newRow("eps ending in grestore end") << "grestore.eps" << 0 << QSize(40, 30);
    QTest::newRow("dng") << "linear.dng" << 0 << QSize(64, 48);
    QTest::newRow("dng within a pixel limit") << "linear.dng" << 8 << QSize(8, 6);
    QTest::newRow("dng stretched by its pixel aspect") << "wide.dng" << 0 << QSize(128, 48);
    QTest::newRow("dng stretched beyond the limits") << "stretched.dng" << 0 << none;
    // The result would fit easily, but the limits are applied to the full stretched size and not
    // to the size asked for.
    QTest::newRow("dng stretched beyond the limits, small") << "stretched.dng" << 64 << none;
    QTest::newRow("truncated jpeg") << "cut.jpg" << 0 << none;
    QTest::newRow("truncated png") << "cut.png" << 0 << none;
    QTest::newRow("truncated jp2") << "cut-still.jp2" << 0 << none;
    QTest::newRow("truncated psd") << "cut-layers.psd" << 0 << none;
    QTest::newRow("truncated dng") << "cut-linear.dng" << 0 << none;
    QTest::newRow("truncated tiff") << "cut-deep.tiff" << 0 << none;
    QTest::newRow("eps cut inside a word") << "cut-word.eps" << 0 << none;
    QTest::newRow("eps cut inside a procedure") << "cut-procedure.eps" << 0 << none;
    QTest::newRow("empty file") << "empty.png" << 0 << none;
    QTest::newRow("noise as jpeg") << "noise.jpg" << 0 << none;
    QTest::newRow("jpeg header then garbage") << "jpegstart.jpg" << 0 << none;
    QTest::newRow("png named jpg") << "png-named.jpg" << 0 << QSize(30, 20);
    QTest::newRow("jpeg named psd") << "jpeg-named.psd" << 0 << QSize(20, 40);
    QTest::newRow("jpeg named dng") << "jpeg-named.dng" << 0 << QSize(20, 40);
    QTest::newRow("jpeg named eps") << "jpeg-named.eps" << 0 << QSize(20, 40);
    QTest::newRow("jpeg named jp2") << "jpeg-named.jp2" << 0 << QSize(20, 40);
    QTest::newRow("text file") << "notes.txt" << 0 << none;
    QTest::newRow("jpm has no decoder") << "layered.jpm" << 0 << none;
    QTest::newRow("size beyond the limits") << "huge.ppm" << 0 << none;
    QTest::newRow("missing file") << "missing.png" << 0 << none;
}

void TestImageFileReader::readsEachType()
{
    QFETCH(QString, name);
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, expected);
    // Has to be set before the read. QtTest fails the test if the message doesn't come, so these
    // rows also check that a failure is logged.
    if (!expected.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot read image")));
    const QImage image = ImageFileReader::read(path(name), maxPixelSize);
    // A null QImage has the size 0 x 0 and not the -1 x -1 of the marker, so the marker is
    // translated first.
    QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
}

void TestImageFileReader::orientationIsApplied_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg, orientation in EXIF") << "rotated.jpg";
    QTest::newRow("png, orientation in eXIf") << "exif.png";
}

// Both are the 40 x 20 pattern turned a quarter clockwise: the upright picture's
// top-left is the stored bottom-left, no red and full green.
void TestImageFileReader::orientationIsApplied()
{
    QFETCH(QString, name);
    const QImage image = ImageFileReader::read(path(name));
    QCOMPARE(image.size(), QSize(20, 40));
    // The bounds leave a quarter of the range free, because the JPEG row goes through lossy
    // coding.
    QVERIFY(qRed(image.pixel(0, 0)) < 64);
    QVERIFY(qGreen(image.pixel(0, 0)) > 192);
}

void TestImageFileReader::rawOrientationIsAppliedToPreviewAndDevelopedImage_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("storedTopLeft");
    // Orientations 1 and 5 share a corner, as do 2 and 6, 3 and 7, and 4 and 8. What separates the
    // two of a pair is that the later one also swaps width and height.
    QTest::newRow("1 upright") << 1 << int(TopLeft);
    QTest::newRow("2 mirrored left to right") << 2 << int(TopRight);
    QTest::newRow("3 half a turn") << 3 << int(BottomRight);
    QTest::newRow("4 mirrored top to bottom") << 4 << int(BottomLeft);
    QTest::newRow("5 mirrored along the diagonal") << 5 << int(TopLeft);
    QTest::newRow("6 quarter turn clockwise") << 6 << int(TopRight);
    QTest::newRow("7 mirrored along the other diagonal") << 7 << int(BottomRight);
    QTest::newRow("8 quarter turn anticlockwise") << 8 << int(BottomLeft);
}

// Where the stored top-left corner ends up: green in the preview's marked corner, and
// the pattern's darkest corner (no red, no green) in the developed picture.
void TestImageFileReader::rawOrientationIsAppliedToPreviewAndDevelopedImage()
{
    QFETCH(int, orientation);
    QFETCH(int, storedTopLeft);
    const QString name = QStringLiteral("oriented-%1.dng").arg(orientation);
    QVERIFY(ImageFixtures::writeDngWithPreview(path(name), QSize(64, 48), QSize(32, 24), orientation));
    // Orientations 5 to 8 lay the stored rows out as columns, so 64 x 48 becomes 48 x 64 and the
    // preview's 32 x 24 becomes 24 x 32.
    const bool swaps = orientation >= 5;
    // A limit equal to the preview's longer side makes the reader use the preview. The later read
    // without a limit develops the raw data, so both paths are tested on one file.
    const QImage preview = ImageFileReader::read(path(name), 32);
    QCOMPARE(preview.size(), swaps ? QSize(24, 32) : QSize(32, 24));
    const QRgb marked = cornerPixel(preview, Corner(storedTopLeft));
    QVERIFY2(qGreen(marked) > 200 && qBlue(marked) < 50, qPrintable(QString::number(marked, 16)));
    const QImage developed = ImageFileReader::read(path(name));
    QCOMPARE(developed.size(), swaps ? QSize(48, 64) : QSize(64, 48));
    const QRgb dark = cornerPixel(developed, Corner(storedTopLeft));
    QVERIFY2(qRed(dark) < 64 && qGreen(dark) < 64, qPrintable(QString::number(dark, 16)));
}

void TestImageFileReader::cmykPsdReadsAsRgb()
{
    Magick::Image cmyk(Magick::Geometry(20, 10), Magick::Color("red"));
    // Converts the pixels, and comes before the write so that the PSD is stored with CMYK
    // channels. If they were taken for RGB unconverted, the red would not come back.
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.magick("PSD");
    Magick::Blob blob;
    cmyk.write(&blob);
    QVERIFY(ImageFixtures::writeBytes(path("cmyk.psd"),
                                      QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()))));
    const QImage image = ImageFileReader::read(path("cmyk.psd"));
    QCOMPARE(image.size(), QSize(20, 10));
    const QColor colour = image.pixelColor(5, 5);
    // The conversion there and back isn't exact, so a clearly red pixel is enough.
    QVERIFY2(colour.red() > 200 && colour.green() < 50 && colour.blue() < 50, qPrintable(colour.name()));
}

void TestImageFileReader::rawPreviewStandsInWhenLargeEnough_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxPixelSize");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("fromPreview");
    // The embedded preview is 32 x 24. It is used when its longer side reaches the limit, as with
    // 32 and 16, and not for 48 or for full size.
    QTest::newRow("preview as large as asked") << "preview.dng" << 32 << QSize(32, 24) << true;
    QTest::newRow("preview scaled down") << "preview.dng" << 16 << QSize(16, 12) << true;
    QTest::newRow("preview too small") << "preview.dng" << 48 << QSize(48, 36) << false;
    QTest::newRow("full size") << "preview.dng" << 0 << QSize(64, 48) << false;
    // A preview that is too large must not fail the read: the reader passes over it and develops
    // the raw data.
    QTest::newRow("preview beyond the limits") << "tall-preview.dng" << 32 << QSize(32, 24) << false;
}

void TestImageFileReader::rawPreviewStandsInWhenLargeEnough()
{
    QFETCH(QString, name);
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, expected);
    QFETCH(bool, fromPreview);
    QVERIFY(ImageFixtures::writeDngWithPreview(path("preview.dng"), QSize(64, 48), QSize(32, 24)));
    const QImage image = ImageFileReader::read(path(name), maxPixelSize);
    QCOMPARE(image.size(), expected);
    // The preview is blue at the right; the developed pattern has red growing to the right.
    const QRgb right = image.pixel(image.width() - 1, 0);
    // Compares the colour test with the expected source, so a row fails in both directions: when
    // the preview is used wrongly and when it is wrongly left out.
    QCOMPARE(qBlue(right) > 200 && qRed(right) < 50, fromPreview);
}

void TestImageFileReader::icnsGivesItsLargestDecodablePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QColor>("colour");
    // The 512 pixel entry is cut short and the PNG beyond the limits: the 256 pixel JPEG
    // 2000 entry is the largest that decodes.
    QTest::newRow("JPEG 2000 entry") << "several.icns" << QSize(256, 256) << QColor(0, 0, 255);
    // The one-bit icon comes first; the run-length picture is the picture.
    QTest::newRow("run-length entry before its one-bit mask") << "legacy.icns" << QSize(16, 16) << QColor(0, 255, 0);
}

void TestImageFileReader::icnsGivesItsLargestDecodablePicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, expected);
    QFETCH(QColor, colour);
    const QImage image = ImageFileReader::read(path(name));
    QCOMPARE(image.size(), expected);
    const QColor centre = image.pixelColor(expected.width() / 2, expected.height() / 2);
    // Allows each channel to be off by up to 7, which is far less than the distance between the
    // colours of the entries.
    QVERIFY2(qAbs(centre.red() - colour.red()) < 8 && qAbs(centre.green() - colour.green()) < 8
                 && qAbs(centre.blue() - colour.blue()) < 8,
             qPrintable(centre.name()));
}

void TestImageFileReader::failuresTellTheReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The reasons are regular expressions, so .* bridges the wording between the two parts that
    // matter.
    QTest::newRow("within the limits, wider than ImageMagick's policy") << "policy.psd" << "security policy.*16000";
    QTest::newRow("within the limits, beyond ImageMagick's pixel cache") << "cache.psd" << "security policy.*pixel cache";
    QTest::newRow("beyond the limits") << "stretched.dng" << "beyond the limits";
    QTest::newRow("icon picture beyond the limits") << "tall.ico" << "40000 x 16 is beyond the limits";
    QTest::newRow("no decoder") << "layered.jpm" << "no decoder";
    QTest::newRow("cut short") << "cut.jpg" << "cut short";
    QTest::newRow("missing") << "missing.png" << "missing";
}

void TestImageFileReader::failuresTellTheReason()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QRegularExpression expected(reason);
    // The same expression is used for the logged warning and for the error string below, so both
    // have to carry the reason.
    QTest::ignoreMessage(QtWarningMsg, expected);
    QString error;
    QVERIFY(ImageFileReader::read(path(name), 0, &error).isNull());
    QVERIFY2(expected.match(error).hasMatch(), qPrintable(error));
}

// Creates a QCoreApplication without a GUI, so the test runs without a display. QImage doesn't
// need one.
QTEST_GUILESS_MAIN(TestImageFileReader)
#include "tst_imagefilereader.moc"
