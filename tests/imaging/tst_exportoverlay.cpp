/*
 * Checks that drawing overlays onto a JPEG band by band gives the same picture as drawing them
 * onto the whole image, and that turning a JPEG without re-encoding matches turning its decoded
 * pixels. Helpers make noisy source pictures, encode them in memory and build the overlay pieces.
 * Further tests cover clipping of pieces, a device that refuses writes, and damaged data followed
 * by good data through the same transcoder.
 */
#include "imaging/ExportOverlay.h"
#include "platform/ImageFileReader.h"
#include "platform/JpegBandEncoder.h"
#include "platform/JpegBandTranscoder.h"
#include "platform/JpegLosslessTurn.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestExportOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bandsMatchTheWholePicture_data();
    void bandsMatchTheWholePicture();
    void piecesAreClippedToThePicture();
    void losslessTurnMatchesTheReader_data();
    void losslessTurnMatchesTheReader();
    void failedWriteIsReported();
    void damagedDataFailsAndTheCodecsGoOn();

private:
    static QImage noise(const QSize &size, QImage::Format format);
    static QByteArray jpeg(const QImage &image, bool progressive);
    static QList<ExportOverlayPiece> pieces(const QSize &size);
    static QImage decoded(const QByteArray &bytes);
    // One directory serves the whole test object and is removed with it. The band test rewrites
    // the same file in it for each row.
    QTemporaryDir m_dir;
};

// Noise at two scales, so the data decodes like a photograph and not like a gradient.
QImage TestExportOverlay::noise(const QSize &size, QImage::Format format)
{
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Each 9 by 7 pixel tile gets one value from 0 to 199. Adding at most 55 for red keeps
            // the sum at 254 or less, within a byte.
            const int coarse = ((x / 9) * 37 + (y / 7) * 91) % 200;
            image.setPixel(x, y, qRgb(coarse + random.bounded(56), (x * 255) / qMax(1, size.width()),
                                      (coarse / 2 + random.bounded(100))));
        }
    }
    return image.convertToFormat(format);
}

QByteArray TestExportOverlay::jpeg(const QImage &image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A translucent block across band boundaries, an antialiased disc and a piece that
// reaches beyond the picture.
QList<ExportOverlayPiece> TestExportOverlay::pieces(const QSize &size)
{
    // A picture one pixel wide would give 1 / 2 = 0 columns and thus a null image; qMax keeps at
    // least one.
    QImage block(qMax(1, size.width() / 2), qMax(1, size.height() / 3), QImage::Format_ARGB32_Premultiplied);
    block.fill(QColor(255, 102, 255, 140));
    // The disc is not premultiplied while the block is, so compositing has to handle both formats.
    QImage disc(40, 40, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(20, 200, 90, 200));
    painter.drawEllipse(QRectF(2.5, 2.5, 35, 35));
    // Painting must be finished before the disc is copied into the list below.
    painter.end();
    // At 203 by 157 the last disc starts at (183, 132), so 20 of its columns and 15 of its rows
    // lie outside. For small pictures the position turns negative, as in (-19, -24) for a single
    // pixel.
    return {{QPoint(1, 5), block}, {QPoint(size.width() / 3, 13), disc},
            {QPoint(size.width() - 20, size.height() - 25), disc}};
}

QImage TestExportOverlay::decoded(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes, "jpeg");
    // Images of different formats do not compare equal, so grey and colour results are brought to
    // one format.
    return image.convertToFormat(QImage::Format_RGB32);
}

void TestExportOverlay::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the other test functions.
    QVERIFY(m_dir.isValid());
}

void TestExportOverlay::bandsMatchTheWholePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("gray");
    QTest::newRow("uneven size") << QSize(203, 157) << false << false;
    QTest::newRow("one band") << QSize(64, 16) << false << false;
    QTest::newRow("one pixel") << QSize(1, 1) << false << false;
    // 33 rows are one more than a multiple of both 8 and 16, the usual heights of a JPEG block
    // row, so the last one holds a single picture row.
    QTest::newRow("short last band") << QSize(77, 33) << false << false;
    QTest::newRow("progressive") << QSize(150, 90) << true << false;
    QTest::newRow("grey") << QSize(120, 70) << false << true;
}

void TestExportOverlay::bandsMatchTheWholePicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, progressive);
    QFETCH(bool, gray);
    const QString path = m_dir.filePath(QStringLiteral("source.jpg"));
    const QByteArray source = jpeg(noise(size, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32), progressive);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
    file.close();
    const ExportOverlay overlay(size, pieces(size));
    JpegEncoding encoding;
    encoding.quality = 85;
    QString error;

    // The reference result: the whole picture is read, composited with its top at row 0 and
    // encoded in one go.
    QImage whole = ImageFileReader::read(path);
    whole.convertTo(QImage::Format_RGB32);
    overlay.compositeOnto(whole, 0);
    QByteArray wholeBytes;
    QBuffer wholeBuffer(&wholeBytes);
    wholeBuffer.open(QIODevice::WriteOnly);
    QVERIFY2(JpegBandEncoder().encodeImage(&wholeBuffer, whole, encoding, &error), qPrintable(error));

    JpegBandTranscoder transcoder;
    QByteArray bandBytes;
    QBuffer bandBuffer(&bandBytes);
    bandBuffer.open(QIODevice::WriteOnly);
    QVERIFY2(transcoder.open(source, &error), qPrintable(error));
    // Progressive data spreads each block over several scans, so no band is complete until the
    // last scan is read and the picture has to be held whole.
    QCOMPARE(transcoder.holdsWholeImage(), progressive);
    // The callback receives the band's top row within the picture, which the overlay needs to
    // place its pieces. Without it each band would show the overlay's first rows.
    QVERIFY2(transcoder.transcode(&bandBuffer, encoding, [&](QImage &band, int top) { overlay.compositeOnto(band, top); },
                                  {}, &error),
             qPrintable(error));

    const QImage fromBands = decoded(bandBytes);
    QCOMPARE(fromBands.size(), size);
    // The comparison allows no tolerance: both ways use the same encoding settings, so even one
    // differing pixel means that the bands decode, composite or encode differently.
    QCOMPARE(fromBands, decoded(wholeBytes));
}

void TestExportOverlay::piecesAreClippedToThePicture()
{
    QImage piece(10, 10, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::red);
    // The first piece covers columns 15 to 24 and rows -5 to 4, of which 5 by 5 pixels from (15,
    // 0) remain. The second lies wholly outside and the third is null, so both are dropped.
    const ExportOverlay overlay(QSize(20, 20), {{QPoint(15, -5), piece}, {QPoint(30, 30), piece}, {QPoint(2, 2), QImage()}});
    QCOMPARE(overlay.pieces().size(), 1);
    QCOMPARE(overlay.pieces().constFirst().position, QPoint(15, 0));
    QCOMPARE(overlay.pieces().constFirst().image.size(), QSize(5, 5));
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::black);
    overlay.compositeOnto(target, 0);
    QCOMPARE(target.pixel(19, 0), qRgb(255, 0, 0));
    // Row 5 is just below the clipped piece, and column 14 in the next check is just left of it.
    QCOMPARE(target.pixel(19, 5), qRgb(0, 0, 0));
    QCOMPARE(target.pixel(14, 0), qRgb(0, 0, 0));
}

void TestExportOverlay::losslessTurnMatchesTheReader_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("exact");
    QTest::newRow("rotated 90") << QSize(64, 32) << 6 << true;
    QTest::newRow("rotated 180") << QSize(48, 32) << 3 << true;
    QTest::newRow("mirrored") << QSize(32, 48) << 2 << true;
    // The other rows use multiples of 16, so their blocks are whole. Here 20 rows do not divide by
    // 8, and the turn has to be refused.
    QTest::newRow("partial blocks") << QSize(40, 20) << 6 << false;
}

void TestExportOverlay::losslessTurnMatchesTheReader()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(bool, exact);
    const QByteArray source = jpeg(noise(size, QImage::Format_RGB32), false);
    QByteArray upright;
    QString error;
    QCOMPARE(JpegLosslessTurn::turn(source, orientation, &upright, &error), exact);
    // A refused turn leaves nothing to compare.
    if (!exact)
        return;
    // The reference decodes first and then turns pixels, whereas the tested way turns the JPEG
    // data and decodes afterwards. Orientation 6 needs 90 degrees clockwise, 3 a half turn and 2 a
    // left-right mirror.
    const QImage stored = decoded(source);
    QImage expected;
    if (orientation == 2)
        expected = stored.mirrored(true, false);
    else
        expected = stored.transformed(QTransform().rotate(orientation == 6 ? 90 : 180));
    const QImage turned = decoded(upright);
    QCOMPARE(turned.size(), expected.size());
    int largest = 0;
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            const QRgb a = turned.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
        }
    }
    // Only the rounding of the inverse transform and of the colour upsampling differs.
    QVERIFY2(largest <= 4, qPrintable(QString::number(largest)));
}

void TestExportOverlay::failedWriteIsReported()
{
    // A buffer opened for reading only rejects each write, which stands for a target that cannot
    // be written.
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    QString error;
    QVERIFY(!JpegBandEncoder().encodeImage(&readOnly, noise(QSize(300, 300), QImage::Format_RGB32), JpegEncoding(), &error));
    QVERIFY(error.startsWith(QLatin1String("Cannot write")));
}

void TestExportOverlay::damagedDataFailsAndTheCodecsGoOn()
{
    const QImage picture = noise(QSize(48, 40), QImage::Format_RGB32);
    const QByteArray good = jpeg(picture, false);
    QByteArray badPrecision = good;
    const qsizetype frame = badPrecision.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    // After the two marker bytes come two length bytes and then the sample precision, so it lies
    // at offset 4. Baseline JPEG allows only 8 here.
    badPrecision[frame + 4] = char(12);
    QByteArray badScan = good;
    const qsizetype scan = badScan.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    // Offset 5 skips the marker, the length and the component count, and reaches the first
    // component's id. The new id names a component that the frame header does not define.
    badScan[scan + 5] = char(0x7F);

    JpegBandTranscoder transcoder;
    QString error;
    QVERIFY(!transcoder.open(badPrecision, &error));
    QVERIFY(error.contains(QLatin1String("precision")));
    // Cleared so that the check for a message below cannot pass on the previous error.
    error.clear();
    QByteArray output;
    QBuffer buffer(&output);
    buffer.open(QIODevice::WriteOnly);
    const bool opened = transcoder.open(badScan, &error);
    // The damage may show up while opening or only while transcoding. Either is accepted, provided
    // that a message is set.
    QVERIFY(!opened || !transcoder.transcode(&buffer, JpegEncoding(), {}, {}, &error));
    QVERIFY(!error.isEmpty());

    // The same decoder and encoder serve the next file.
    output.clear();
    // Clearing the bytes does not move the buffer's position, so it has to go back to the start
    // before the next write.
    buffer.seek(0);
    QVERIFY2(transcoder.open(good, &error) && transcoder.transcode(&buffer, JpegEncoding(), {}, {}, &error),
             qPrintable(error));
    QCOMPARE(decoded(output).size(), picture.size());
}

QTEST_GUILESS_MAIN(TestExportOverlay)
#include "tst_exportoverlay.moc"
