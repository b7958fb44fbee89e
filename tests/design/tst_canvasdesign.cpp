/*
 * Checks how a canvas design scales to another size, how it is rendered whole and how a single
 * object is painted with its screen marks. The helpers build text and image models. Scaling tests
 * put these into a CanvasDesign, while painting tests turn one into a painter input with inputOf
 * and draw it with paintObject into an image of the object's own size. A pixel position in those
 * images is thus a position inside the object, and its centre on the canvas plays no part.
 */
#include "design/CanvasDesign.h"
#include "design/CanvasObjectGeometry.h"
#include "design/CanvasObjectPainter.h"
#include "design/RichTextDocument.h"
#include "imaging/BivoGraphic.h"
#include "support/RichTextFixtures.h"

#include <QtTest>

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Reads the first run of the first paragraph, so the text must hold at least one of each.
double firstSize(const RichText &text)
{
    return text.paragraphs().constFirst().runs.constFirst().format.value(QTextFormat::FontPointSize).toDouble();
}

// The object's size is measured from the text, not given, so a model built with another font size
// has the box that belongs to that size.
CanvasObjectModel textModel(const QPointF &center, double size)
{
    CanvasObjectModel model;
    model.text = RichTextFixtures::textOf(QStringLiteral("Mark"), size);
    model.size = CanvasObjectGeometry::textObjectSize(RichTextFixtures::measured(model.text), true);
    model.imageSetting.setPointCenter(center);
    return model;
}

CanvasObjectModel imageModel(const QPointF &center, const QSizeF &size)
{
    CanvasObjectModel model;
    model.objectType = ObjectTypeImage;
    model.size = size;
    model.imageSetting.setPointCenter(center);
    model.pictureSetting.setImageDisplayType(ImageDisplayTypeProportion);
    // The picture is twice as wide as high and fully opaque, so in a box of another shape the
    // clear pixels show where the fitting left space.
    model.picture = QImage(400, 200, QImage::Format_ARGB32);
    model.picture.fill(Qt::red);
    return model;
}

// The input points into the model and the document, which must both outlive it. A later change to
// the model's settings or picture is seen through it, while size and object type are copies taken
// now.
CanvasObjectPainter::Input inputOf(const CanvasObjectModel &model, const QTextDocument *text = nullptr)
{
    CanvasObjectPainter::Input input;
    input.objectType = model.objectType;
    input.size = model.size;
    input.setting = &model.imageSetting;
    input.text = text;
    input.pictureSetting = &model.pictureSetting;
    input.picture = &model.picture;
    return input;
}

QImage paintObject(const CanvasObjectPainter::Input &input)
{
    QImage image(input.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CanvasObjectPainter::paint(painter, input);
    return image;
}

// The margins allow for smoothing at the edges while still telling the selection's green from
// other colours.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class TestCanvasDesign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scalingFollowsTheCanvasRules_data();
    void scalingFollowsTheCanvasRules();
    void unusableSizeKeepsTheCoordinates();
    void rendersAtExactlyItsSize();
    void selectionBorderIsTwoWiderThanTheBorder_data();
    void selectionBorderIsTwoWiderThanTheBorder();
    void pictureIsFittedByTheHoldersDisplayType();
    void placeholderIsAMarkOfTheScreen();
};

void TestCanvasDesign::scalingFollowsTheCanvasRules_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("ratio");
    QTest::addColumn<double>("fontFactor");
    // 800 / 400 and 600 / 300 are both 2, so the font size doubles as well.
    QTest::newRow("doubled") << QSizeF(800, 600) << QSizeF(2, 2) << 2.0;
    // The width's ratio is 1 and the height's 150 / 300 = 0.5. The font follows the ratio farther
    // from 1, so 20 points become 10.
    QTest::newRow("height farther from 1") << QSizeF(400, 150) << QSizeF(1, 0.5) << 0.5;
    // 1.5 and 0.5 are equally far from 1; then the width decides and 20 points become 30.
    QTest::newRow("tie to the width") << QSizeF(600, 150) << QSizeF(1.5, 0.5) << 1.5;
}

void TestCanvasDesign::scalingFollowsTheCanvasRules()
{
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, ratio);
    QFETCH(double, fontFactor);
    const CanvasDesign design(QSizeF(400, 300), {textModel(QPointF(100, 50), 20.0), imageModel(QPointF(200, 100), QSizeF(60, 40))});
    const CanvasDesign scaled = design.scaledToSize(size);
    QCOMPARE(scaled.canvasSize(), size);
    const CanvasObjectModel &text = scaled.objects().at(0);
    const CanvasObjectModel &picture = scaled.objects().at(1);
    QCOMPARE(text.imageSetting.pointCenter(), QPointF(100 * ratio.width(), 50 * ratio.height()));
    QCOMPARE(firstSize(text.text), 20.0 * fontFactor);
    // A text's box does not follow the two ratios as the picture's does: it must equal the box
    // measured afresh at the new font size.
    QCOMPARE(text.size, textModel(QPointF(), 20.0 * fontFactor).size);
    QCOMPARE(picture.size, QSizeF(60 * ratio.width(), 40 * ratio.height()));
    // Scaling returns a new design; the one it was called on keeps its font size.
    QCOMPARE(firstSize(design.objects().at(0).text), 20.0);
}

void TestCanvasDesign::unusableSizeKeepsTheCoordinates()
{
    const CanvasDesign design(QSizeF(400, 300), {imageModel(QPointF(200, 100), QSizeF(60, 40))});
    // No scaling can be done to a width of 0: the objects keep their frames, and rendering the
    // result gives a null image.
    const CanvasDesign scaled = design.scaledToSize(QSizeF(0, 300));
    QCOMPARE(scaled.objects().constFirst().frame(), design.objects().constFirst().frame());
    QVERIFY(BivoGraphic::imageOfView(&scaled).isNull());
}

void TestCanvasDesign::rendersAtExactlyItsSize()
{
    // The 400 x 200 picture fits into the 100 x 100 object as 100 x 50, covering rows 25 to 74 of
    // the left half.
    CanvasObjectModel faded = imageModel(QPointF(50, 50), QSizeF(100, 100));
    faded.imageSetting.setImageAlpha(0.5);
    const CanvasDesign design(QSizeF(200, 100), {faded});
    const QImage image = BivoGraphic::imageOfView(&design);
    QCOMPARE(image.size(), QSize(200, 100));
    // Half of 255 is 127.5, so either way of rounding is accepted.
    QVERIFY(std::abs(qAlpha(image.pixel(50, 50)) - 128) <= 1);
    // The first point lies beside the object. The second is inside it but above the fitted
    // picture, so that part must stay clear too.
    QCOMPARE(qAlpha(image.pixel(150, 50)), 0);
    QCOMPARE(qAlpha(image.pixel(50, 10)), 0);
}

void TestCanvasDesign::selectionBorderIsTwoWiderThanTheBorder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("widthImageFrame");
    QTest::addColumn<int>("green");
    // Width 15.0 gives 3 points of border, and the selection adds 2, which makes 5 green columns.
    // Without a border just the 2 remain, and an image shows 2 even with its width set to 15.0.
    QTest::newRow("text with a 3-point border") << int(ObjectTypeText) << 15.0 << 5;
    QTest::newRow("text without a border") << int(ObjectTypeText) << 0.0 << 2;
    QTest::newRow("image") << int(ObjectTypeImage) << 15.0 << 2;
}

void TestCanvasDesign::selectionBorderIsTwoWiderThanTheBorder()
{
    QFETCH(int, type);
    QFETCH(double, widthImageFrame);
    QFETCH(int, green);
    CanvasObjectModel model = type == ObjectTypeImage ? imageModel(QPointF(), QSizeF(100, 40))
                                                      : textModel(QPointF(), 20.0);
    // The measured text size is replaced so that both kinds of object are 100 x 40 and row 20 is
    // the middle of the left side.
    model.size = QSizeF(100, 40);
    model.imageSetting.setWidthImageFrame(widthImageFrame);
    QTextDocument document;
    // The document is prepared, filled and laid out in this order before the painter gets it,
    // since a layout made earlier would not know the text.
    RichTextDocument::prepare(document);
    model.text.writeTo(document);
    RichTextDocument::layOutUnwrapped(document);
    CanvasObjectPainter::Input input = inputOf(model, &document);
    input.marks.selected = true;
    const QImage image = paintObject(input);
    // For 5 green columns these are column 4, the last one of the selection, and column 5, the
    // first one past it.
    QVERIFY(isGreen(image.pixel(green - 1, 20)));
    QVERIFY(!isGreen(image.pixel(green, 20)));
    input.marks.selected = false;
    QVERIFY(!isGreen(paintObject(input).pixel(0, 20)));
}

void TestCanvasDesign::pictureIsFittedByTheHoldersDisplayType()
{
    CanvasObjectModel model = imageModel(QPointF(), QSizeF(100, 100));
    const CanvasObjectPainter::Input input = inputOf(model);
    const QImage fitted = paintObject(input);
    // The picture is scaled to 100 x 50 and covers rows 25 to 74: rows 10 and 90 are clear, rows
    // 30 and 70 are red.
    QCOMPARE(qAlpha(fitted.pixel(50, 10)), 0);
    QCOMPARE(fitted.pixel(50, 30), qRgb(255, 0, 0));
    QCOMPARE(fitted.pixel(50, 70), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(fitted.pixel(50, 90)), 0);
    // The input points to this setting, so it need not be built again. Cropping scales the picture
    // to 200 x 100 and cuts the sides, so even points near the corners are red.
    model.pictureSetting.setImageDisplayType(ImageDisplayTypeCrop);
    const QImage cropped = paintObject(input);
    QCOMPARE(cropped.pixel(50, 5), qRgb(255, 0, 0));
    QCOMPARE(cropped.pixel(1, 95), qRgb(255, 0, 0));
}

void TestCanvasDesign::placeholderIsAMarkOfTheScreen()
{
    CanvasObjectModel model = imageModel(QPointF(), QSizeF(60, 60));
    model.picture = QImage();
    CanvasObjectPainter::Input input = inputOf(model);
    // An image object without a picture paints nothing unless the mark is asked for, so the
    // placeholder cannot get into a rendering that does not set it.
    QCOMPARE(paintObject(input).pixel(30, 30), qRgba(0, 0, 0, 0));
    input.marks.placeholder = true;
    input.marks.placeholderTakesDrops = true;
    QVERIFY(qAlpha(paintObject(input).pixel(10, 30)) > 0);
}

QTEST_MAIN(TestCanvasDesign)
#include "tst_canvasdesign.moc"
