/*
 * Checks how images are scaled and laid over each other, using files made once for the whole run.
 * The thumbnail tests load these files by address and compare sizes and formats, with an invalid
 * QSize in a row meaning that no image is expected. The compositing tests build their images in
 * memory and compare single pixels at places where a shift, a wrong scale or a wrong blend would
 * show.
 */
#include "framework/VoImage.h"
#include "support/ImageFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVoImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void thumbnailFitsMaxPixelSize_data();
    void thumbnailFitsMaxPixelSize();
    void listThumbnailIsBoundedThenFitted_data();
    void listThumbnailIsBoundedThenFitted();
    void overlayIsStretchedOverBase_data();
    void overlayIsStretchedOverBase();
    void compositingKeepsBasePixels_data();
    void compositingKeepsBasePixels();

private:
    QTemporaryDir folder;
};

void TestVoImage::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(ImageFixtures::pattern(QSize(200, 100)).save(folder.filePath("wide.png")));
    // Orientation 6 asks for a quarter turn, so the stored 400 by 200 pixels are shown as 200 by
    // 400.
    QVERIFY(ImageFixtures::writeJpegWithExif(folder.filePath("turned.jpg"), QSize(400, 200), 6));
    // The size becomes the file name, by which the list thumbnail rows refer to these files.
    for (const QSize size : {QSize(400, 100), QSize(100, 400), QSize(300, 300), QSize(200, 150)}) {
        const QString name = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(ImageFixtures::pattern(size, QImage::Format_RGB32).save(folder.filePath(name)));
    }
    QVERIFY(ImageFixtures::pattern(QSize(8000, 2000), QImage::Format_RGB32).save(folder.filePath("8000x2000.jpg")));
    QImage clear(300, 100, QImage::Format_ARGB32);
    // Every pixel is partly transparent, so a thumbnail that lost its alpha channel would show in
    // the format comparison.
    clear.fill(QColor(0, 0, 255, 100));
    QVERIFY(clear.save(folder.filePath("clear.png")));
}

void TestVoImage::thumbnailFitsMaxPixelSize_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<double>("maxPixelSize");
    QTest::addColumn<QSize>("expected");
    const QUrl wide = QUrl::fromLocalFile(folder.filePath("wide.png"));
    // The limit is only an upper bound: an image below it keeps its size and is not enlarged.
    QTest::newRow("small image at 5000") << wide << 5000.0 << QSize(200, 100);
    QTest::newRow("scaled to the longer side") << wide << 50.0 << QSize(50, 25);
    // The limit 50.9 counts as 50, not as 51, and the height follows as 100 * 50 / 200 = 25.
    QTest::newRow("fraction of a pixel is dropped") << wide << 50.9 << QSize(50, 25);
    // After the turn the height of 400 is the longer side. It goes to 100 and the width to 200 *
    // 100 / 400 = 50; without the turn the result would be 100 by 50.
    QTest::newRow("orientation applied first") << QUrl::fromLocalFile(folder.filePath("turned.jpg"))
                                               << 100.0 << QSize(50, 100);
    QTest::newRow("not a file address") << QUrl("https://example.invalid/a.png") << 100.0 << QSize();
    QTest::newRow("missing file") << QUrl::fromLocalFile(folder.filePath("none.png")) << 100.0 << QSize();
    QTest::newRow("no size") << wide << 0.0 << QSize();
}

void TestVoImage::thumbnailFitsMaxPixelSize()
{
    QFETCH(QUrl, url);
    QFETCH(double, maxPixelSize);
    QFETCH(QSize, expected);
    // Of the failing rows only the missing file is expected to log a warning. The other two get no
    // ignoreMessage, because Qt Test fails a test whose announced message never comes.
    if (!expected.isValid() && url.isLocalFile() && maxPixelSize > 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    const QImage thumbnail = VoImage::thumbnailWithContentsOfURL(url, maxPixelSize);
    // A null QImage reports 0 by 0, while a default QSize is -1 by -1, so the invalid size is
    // mapped before the comparison.
    QCOMPARE(thumbnail.size(), expected.isValid() ? expected : QSize(0, 0));
}

void TestVoImage::listThumbnailIsBoundedThenFitted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("wide") << "400x100.png" << QSize(200, 50) << QImage::Format_RGB32;
    QTest::newRow("tall") << "100x400.png" << QSize(50, 200) << QImage::Format_RGB32;
    QTest::newRow("square") << "300x300.png" << QSize(200, 200) << QImage::Format_RGB32;
    QTest::newRow("inside the box stays") << "200x150.png" << QSize(200, 150) << QImage::Format_RGB32;
    // The first bound gives 5000 by 1250, and fitting that into the box of 200 gives 200 by 50.
    QTest::newRow("8000 by 2000 bounded to 5000 and fitted") << "8000x2000.jpg" << QSize(200, 50) << QImage::Format_RGB32;
    QTest::newRow("orientation applied") << "turned.jpg" << QSize(100, 200) << QImage::Format_RGB32;
    // The height would be 100 * 200 / 300 = 66.7, and the fraction is dropped.
    QTest::newRow("transparency kept") << "clear.png" << QSize(200, 66) << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("no image") << "none.png" << QSize() << QImage::Format_Invalid;
}

void TestVoImage::listThumbnailIsBoundedThenFitted()
{
    QFETCH(QString, name);
    QFETCH(QSize, expected);
    QFETCH(QImage::Format, format);
    if (!expected.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    const QImage thumbnail = VoImage::thumbnailFittedInBox(QUrl::fromLocalFile(folder.filePath(name)), 5000.0, 200.0);
    QCOMPARE(thumbnail.size(), expected.isValid() ? expected : QSize(0, 0));
    QCOMPARE(thumbnail.format(), format);
}

void TestVoImage::overlayIsStretchedOverBase_data()
{
    QTest::addColumn<double>("overlayRatio");
    QTest::newRow("overlay at one pixel per point") << 1.0;
    QTest::newRow("overlay at screen ratio 2") << 2.0;
}

void TestVoImage::overlayIsStretchedOverBase()
{
    QFETCH(double, overlayRatio);
    QImage base(20, 10, QImage::Format_RGB32);
    base.fill(Qt::red);
    QImage overlay(10, 5, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    // The overlay is stretched to twice its size, so its last pixel covers columns 18 and 19 and
    // rows 8 and 9 of the result; (19, 9) is read below.
    overlay.setPixelColor(9, 4, QColor(0, 0, 255, 128));
    // At ratio 2 the overlay counts as 5 by 2.5 points. The expected result is the same in both
    // rows, so the stretching must not depend on the ratio.
    overlay.setDevicePixelRatio(overlayRatio);
    const QImage result = VoImage::imageWithAddingImage(base, overlay, 1.0, 1.0);
    QCOMPARE(result.size(), QSize(20, 10));
    QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(result.pixelColor(0, 0), QColor(Qt::red));
    // Source over: half the overlay's blue over the base's red, fully opaque.
    const QColor mixed = result.pixelColor(19, 9);
    // Alpha 128 of 255 leaves 255 * 127 / 255 = 127 of the red and adds 128 of blue. The tolerance
    // of 2 allows for rounding in premultiplied colours.
    QVERIFY(qAbs(mixed.red() - 127) <= 2);
    QVERIFY(qAbs(mixed.blue() - 128) <= 2);
    QCOMPARE(mixed.alpha(), 255);
}

void TestVoImage::compositingKeepsBasePixels_data()
{
    QTest::addColumn<double>("baseRatio");
    QTest::addColumn<bool>("withOverlay");
    QTest::newRow("screen ratio 2 on the base") << 2.0 << true;
    QTest::newRow("no overlay") << 1.0 << false;
}

void TestVoImage::compositingKeepsBasePixels()
{
    QFETCH(double, baseRatio);
    QFETCH(bool, withOverlay);
    QImage base = ImageFixtures::pattern(QSize(31, 17));
    base.setDevicePixelRatio(baseRatio);
    QImage overlay(62, 34, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    const QImage result = VoImage::imageWithAddingImage(base, withOverlay ? overlay : QImage(), 1.0, 1.0);
    QCOMPARE(result.size(), QSize(31, 17));
    // The result counts one pixel per point even when the base had ratio 2, and its pixel size
    // stays that of the base.
    QCOMPARE(result.devicePixelRatio(), 1.0);
    // The last pixel is compared because a scaled or shifted base would differ there first.
    QCOMPARE(result.pixel(30, 16), base.pixel(30, 16));
    // Without a base there is nothing to draw on, so the result is null even though an overlay is
    // given.
    QVERIFY(VoImage::imageWithAddingImage(QImage(), overlay, 1.0, 1.0).isNull());
}

QTEST_GUILESS_MAIN(TestVoImage)
#include "tst_voimage.moc"
