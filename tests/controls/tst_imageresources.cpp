/*
 * Checks the pictures that ImageResources draws by name and size: their look, their caching, the
 * refusal of bad names and sizes, and drawing from several threads. One list of names with their
 * kind of artwork feeds both the drawing test and the thread test. The pixel helpers judge a
 * picture by its well-covered pixels or by its colour at the edges, so no reference images are
 * needed. A new picture belongs in that list, under the kind whose checks it can pass.
 */
#include "controls/ImageResources.h"

#include <QRegularExpression>
#include <QtConcurrent>
#include <QtTest>

#include <functional>

namespace {

// How a picture is meant to be drawn: white artwork that callers tint, a colour swatch
// shown as it is, or a cursor that must show on light and dark pictures alike.
enum class Artwork { Tintable, Colour, Cursor };

// The list is built once, on the first call, and handed out by reference. Its order stays fixed,
// which the thread test relies on when it matches results by index.
const QList<QPair<QString, Artwork>> &everyName()
{
    static const QList<QPair<QString, Artwork>> names = [] {
        QList<QPair<QString, Artwork>> list;
        for (const char *name :
             {"ArrowDown.png", "ArrowUp.png", "Cancel.png", "delete.png", "Template.png", "AddText.png",
              "AddImage.png", "MatrixDuplicate.png", "SaveProject.png", "Undo.png", "Redo.png",
              "align_left_50.png", "align_center_50.png", "align_right_50.png", "align_justify_50.png",
              "Font.png", "settings-50.png", "Select.png", "Unselect.png", "DeselectMore.png", "Compare.png",
              "GroupSpritesWithFrame.png", "GroupSprites.png", "IndependentSprites.png", "MoveObject.png",
              "plus-50.png", "WaterDrop.png", "Correct.png"})
            list.append({QString::fromLatin1(name), Artwork::Tintable});
        list.append({QStringLiteral("GradientColor.png"), Artwork::Colour});
        list.append({QStringLiteral("LeftTopCornerArrowCursor.png"), Artwork::Cursor});
        return list;
    }();
    return names;
}

// Thin strokes that fall between pixel centres at small sizes never reach full alpha;
// a pixel this covered is what the eye sees as solid.
constexpr int kSolidAlpha = 200;

int countSolid(const QImage &image, const std::function<bool(QColor)> &matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.alpha() >= kSolidAlpha && matches(color))
                ++count;
        }
    return count;
}

bool hasSolidPixel(const QImage &image)
{
    return countSolid(image, [](QColor) { return true; }) > 0;
}

// Premultiplied white keeps red, green and blue equal to alpha at every edge pixel.
bool isWhiteOnTransparent(const QImage &image)
{
    // Half-covered white becomes 128 in all four channels, while half-covered red becomes 128, 0,
    // 0 with alpha 128 and fails. Fully transparent pixels turn into zeros and pass, whatever
    // colour they held before.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < premultiplied.height(); ++y)
        for (int x = 0; x < premultiplied.width(); ++x) {
            const QRgb pixel = premultiplied.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (qRed(pixel) != alpha || qGreen(pixel) != alpha || qBlue(pixel) != alpha)
                return false;
        }
    return true;
}

} // namespace

// The macro has to stand outside the namespace and ahead of the first data column or fetch that
// uses Artwork.
Q_DECLARE_METATYPE(Artwork)

class TestImageResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameDrawsAtTheAskedSize_data();
    void everyNameDrawsAtTheAskedSize();
    void keptPerNameAndSize();
    void unknownNameIsNullAndLogged_data();
    void unknownNameIsNullAndLogged();
    void emptySizeIsNull();
    void workerThreadsDrawTheSamePictures();
    void applicationIconDraws();
};

void TestImageResources::everyNameDrawsAtTheAskedSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Artwork>("artwork");
    QTest::addColumn<QSize>("size");
    // 30 names at three sizes give 90 rows. The 30 by 25 size is there because a picture must fill
    // the asked size exactly even when it is not square.
    for (const auto &[name, artwork] : everyName())
        for (const QSize size : {QSize(20, 20), QSize(40, 40), QSize(30, 25)})
            QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << artwork << size;
}

void TestImageResources::everyNameDrawsAtTheAskedSize()
{
    QFETCH(QString, name);
    QFETCH(Artwork, artwork);
    QFETCH(QSize, size);

    const QImage image = ImageResources::imageNamed(name, size);

    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(hasSolidPixel(image));
    // A transparent corner rules out a picture that was drawn on a filled background.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    switch (artwork) {
    case Artwork::Tintable:
        QVERIFY(isWhiteOnTransparent(image));
        break;
    case Artwork::Colour:
        // The two conditions exclude each other, red above 200 against red below 100, so the
        // swatch needs at least one reddish and one greenish solid pixel.
        QVERIFY(countSolid(image, [](QColor c) { return c.red() > 200 && c.blue() < 100; }) > 0);
        QVERIFY(countSolid(image, [](QColor c) { return c.green() > 150 && c.red() < 100; }) > 0);
        break;
    case Artwork::Cursor:
        QVERIFY(countSolid(image, [](QColor c) { return c.lightness() > 230; }) > 0);
        QVERIFY(countSolid(image, [](QColor c) { return c.lightness() < 60; }) > 0);
        break;
    }
}

void TestImageResources::keptPerNameAndSize()
{
    const QImage first = ImageResources::imageNamed(QStringLiteral("Undo.png"), QSize(26, 26));
    // Equal cache keys mean both images share the same pixel data, so the second call was answered
    // from the kept picture. One pixel more in width must give a picture of its own.
    QCOMPARE(ImageResources::imageNamed(QStringLiteral("Undo.png"), QSize(26, 26)).cacheKey(), first.cacheKey());
    QVERIFY(ImageResources::imageNamed(QStringLiteral("Undo.png"), QSize(27, 26)).cacheKey() != first.cacheKey());
    QVERIFY(ImageResources::imageNamed(QStringLiteral("Redo.png"), QSize(26, 26)) != first);

    // A caller painting over its copy leaves the kept picture alone.
    QImage painted = first;
    // QImage shares its data until it is written to; fill detaches this copy first.
    painted.fill(Qt::red);
    QCOMPARE(ImageResources::imageNamed(QStringLiteral("Undo.png"), QSize(26, 26)), first);
}

void TestImageResources::unknownNameIsNullAndLogged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.png");
    QTest::newRow("artwork file name") << QStringLiteral("delete.svg");
    QTest::newRow("no extension") << QStringLiteral("delete");
    QTest::newRow("empty") << QString();
    // Names must match exactly, including their case, on any file system.
    QTest::newRow("case differs") << QStringLiteral("Delete.png");
    QTest::newRow("application icon") << QStringLiteral("orvalen.png");
    QTest::newRow("path into the resources") << QStringLiteral("../orvalen.png");
}

void TestImageResources::unknownNameIsNullAndLogged()
{
    QFETCH(QString, name);
    // The expectation must be set before the call, and the test also fails if the warning never
    // comes. Only the start of the message is fixed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No image resource named")));
    QVERIFY(ImageResources::imageNamed(name, QSize(20, 20)).isNull());
}

void TestImageResources::emptySizeIsNull()
{
    // A default QSize is -1 by -1, so these cover unset, zero in either direction and negative
    // sizes.
    for (const QSize size : {QSize(), QSize(0, 20), QSize(20, 0), QSize(-5, -5)})
        QVERIFY(ImageResources::imageNamed(QStringLiteral("delete.png"), size).isNull());
}

void TestImageResources::workerThreadsDrawTheSamePictures()
{
    // Eight rounds of 30 names make 240 requests, so threads can ask for the same picture at once.
    // No other test uses 33 by 33, so the first request for a name cannot be met by a picture kept
    // earlier.
    QStringList names;
    for (int round = 0; round < 8; ++round)
        for (const auto &entry : everyName())
            names.append(entry.first);
    const QSize size(33, 33);

    const QList<QImage> drawn = QtConcurrent::blockingMapped(
        names, [size](const QString &name) { return ImageResources::imageNamed(name, size); });

    QCOMPARE(drawn.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(hasSolidPixel(drawn.at(i)), qPrintable(names.at(i)));
        // Results come back in the order of the names, so the remainder finds the same picture in
        // the first round: 65 % 30 is 5, and both entries are AddText.png.
        QCOMPARE(drawn.at(i), drawn.at(i % everyName().size()));
    }
}

void TestImageResources::applicationIconDraws()
{
    const QIcon icon = ImageResources::applicationIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(48, 48)).toImage();
    // QIcon may return a smaller pixmap than was asked for, so the size is checked too.
    QCOMPARE(image.size(), QSize(48, 48));
    QVERIFY(hasSolidPixel(image));
}

QTEST_MAIN(TestImageResources)
#include "tst_imageresources.moc"
