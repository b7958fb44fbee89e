/*
 * Tests that a canvas can be written to a store on disk as a design and read back into another
 * canvas. A typical test builds objects, saves them, loads the dictionary by its id and restores
 * it into a second canvas, then compares the objects. Saving and restoring finish later through
 * signals, so the helpers wait for these before a test looks at the result. Further tests feed in
 * hand-made dictionaries, a store that cannot be written and two overlapping restores. Each test
 * runs against its own temporary home folder, which must be set up before the store is used.
 */
#include "canvas/HnTextView.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"
#include "platform/RichTextFormat.h"
#include "platform/TextFontSize.h"
#include "store/TemplateStore.h"
#include "support/CanvasFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/ImageFixtures.h"
#include "support/InProcessPasteboard.h"
#include "support/RichTextFixtures.h"
#include "support/TestEnvironment.h"
#include "undo/HnUndoManager.h"
#include "undo/HnUndoNode.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Objects = WqWatermarkView::Objects;

const QString keyContentViews = QStringLiteral("ContentViews");
const QString keyPictureSetting = QStringLiteral("viewCropImage.imageSetting");

// One flat colour lets a test identify a picture after a round trip from the single pixel at (0,
// 0).
QImage solid(const QSize &size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Noise, which PNG cannot squeeze: a picture of many bytes on disk.
QImage noise(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // The fixed seed gives the same picture on each run, so its size on disk does not vary between
    // runs.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        // ARGB32 holds one 32-bit value per pixel with alpha in the top byte, so the mask in the
        // loop makes each random pixel opaque.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Adds an image object whose source path is only a label: the pixels come from the image argument,
// so no file need exist there. Tests that read a restored frame expect it around the given centre,
// not at the zero origin passed to setFrame.
std::shared_ptr<HnTextView> picture(WqWatermarkView &canvas, const QPointF &center, const QSizeF &size,
                                    const QImage &image, const QString &source)
{
    auto object = CanvasFixtures::image(canvas, center, size);
    object->viewCropImage()->setImageCurrent(image);
    object->viewCropImage()->imageSetting().setFileFullPath(source);
    object->setFrame(QRectF(QPointF(0, 0), size));
    return object;
}

// Waits for the design to be written; the id and whether it was.
std::pair<QString, bool> save(WqWatermarkView &canvas)
{
    // The spy must exist before the save starts, or a signal sent early would be missed and the
    // wait would run into its timeout.
    QSignalSpy saved(&canvas, &WqWatermarkView::designSaved);
    const QString id = canvas.saveViewsToDictSetting();
    if (!saved.wait())
        return {id, false};
    // The id comes from the signal, not from the return value, so callers look up the design that
    // was reported as written.
    return {saved.at(0).at(0).toString(), saved.at(0).at(1).toBool()};
}

// Returns false if the signal does not come before the wait times out. The canvas must not be
// inspected before this returns, as the restore finishes after the call.
bool restore(WqWatermarkView &canvas, const QVariantMap &design)
{
    QSignalSpy restored(&canvas, &WqWatermarkView::designRestored);
    canvas.restoreViewsFromDict(design);
    return restored.wait();
}

QVariantMap stored(const QString &id)
{
    // A design that cannot be loaded becomes an empty map, so a caller fails on its own comparison
    // instead of on an empty optional.
    return TemplateStore::loadWatermarkSetting(id).value_or(QVariantMap());
}

QVariantMap objectDictionary(const QVariantMap &design, int index)
{
    // The index must lie within the stored list, because at() does not accept one beyond the end.
    return design.value(keyContentViews).toList().at(index).toMap();
}

QStringList listedNames()
{
    QStringList names;
    // Goes through the store's own listing instead of the folder names, so it shows which designs
    // can be found, by name.
    for (const QVariant &design : TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName()))
        names << design.toMap().value(QStringLiteral("SettingName")).toString();
    return names;
}

QString plainText(const HnTextView &object)
{
    return object.textStorage()->toPlainText();
}

QTextCharFormat formatAt(const HnTextView &object, int position)
{
    // QTextCursor takes a non-const document. The cast is only for reading, as the cursor changes
    // nothing here.
    QTextCursor cursor(const_cast<QTextDocument *>(object.textStorage()));
    // charFormat() describes the character before the cursor, so position 1 needs the cursor at 2
    // to get the format of the second character.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

// Holds one temporary home folder per run of a test function. Qt Test calls init() and cleanup()
// around each function and each data row, so no design is carried over from one to the next.
class TestSavedDesigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dictionaryHoldsTheDesignKeys();
    void nameJoinsThePiecesOfTheObjects();
    void picturesOfOneSourceShareOneFile();
    void restoreScalesToThePresentCanvas_data();
    void restoreScalesToThePresentCanvas();
    void styledTextComesBack();
    void restoreReplacesTheObjectsInTwoSteps();
    void designWithoutObjectsOrSizeStillRestores();
    void filesOutsideTheDesignAndUnsafeIdentifiersAreNotFollowed();
    void restoredNumbersAreHeldToTheLayout();
    void storeThatCannotBeWrittenKeepsItsListing_data();
    void storeThatCannotBeWrittenKeepsItsListing();
    void laterRestoreSupersedesAnEarlierOne();

private:
    // The path must match the one the store derives from XDG_DATA_HOME, which init() points at the
    // share folder.
    QString store() const { return m_home->path() + QStringLiteral("/share/Quorvane/WatermarkSettings"); }

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestSavedDesigns::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The variables are set anew for each test, since the previous folder is gone. They must be in
    // place before a canvas or the store works out its path.
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home->path() + QStringLiteral("/share")).toLocal8Bit());
}

void TestSavedDesigns::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder with all designs written in it.
    m_home.reset();
}

void TestSavedDesigns::dictionaryHoldsTheDesignKeys()
{
    WqWatermarkView canvas(QRectF(0, 0, 640, 480));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(10, 20), ObjectTypeText);
    const QVariantMap design = canvas.dictSettingFromView();
    // A QVariantMap returns its keys sorted, capitals before small letters, so the expected list
    // has to be in that order too.
    QCOMPARE(design.keys(), (QStringList{"ContentViews", "CreateTime", "SettingId", "SettingName", "VersionString",
                                         "self.frame.size.height", "self.frame.size.width"}));
    QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}$)"))
                .match(design.value("SettingId").toString())
                .hasMatch());
    QCOMPARE(design.value("CreateTime"), design.value("SettingId"));
    // Sizes and positions are held as float, not double, which limits the precision that a
    // restored value can have.
    QCOMPARE(design.value("self.frame.size.width").typeId(), QMetaType::Float);
    QCOMPARE(design.value("self.frame.size.height").toDouble(), 480.0);
    // The id is a time with milliseconds, yet two dictionaries made directly after each other must
    // still differ, or the second design would take the folder of the first.
    QVERIFY(canvas.dictSettingFromView().value("SettingId") != design.value("SettingId"));
    const QVariantMap object = objectDictionary(design, 0);
    QCOMPARE(object.keys(), (QStringList{"bSelected", "dictTextSetting", "frame.origin.x", "frame.origin.y",
                                         "frame.size.height", "frame.size.width", "idTextView", "modeOperation",
                                         "objectType", "string", "viewCropImage.imageSetting"}));
    QCOMPARE(object.value("idTextView").toString(), text->idTextView());
    QCOMPARE(object.value("string").toString(), QStringLiteral("Text"));
    QCOMPARE(object.value("frame.origin.x").typeId(), QMetaType::Float);
}

void TestSavedDesigns::nameJoinsThePiecesOfTheObjects()
{
    WqWatermarkView canvas(QRectF(0, 0, 1000, 1000));
    // A canvas without objects gives an empty name.
    QCOMPARE(canvas.dictSettingFromView().value("SettingName").toString(), QString());
    canvas.addText(QStringLiteral("Hello watermark"), QPointF(10, 20), ObjectTypeText);
    picture(canvas, QPointF(500, 500), QSizeF(100, 80), solid(QSize(8, 8), Qt::red),
            QStringLiteral("/photos/sunset beach.jpg"));
    // Each piece is cut to ten characters: "Hello watermark" becomes "Hello wate". For a picture
    // the ten are taken from the file name after its folder, so "sunset beach.jpg" gives "sunset
    // bea" behind "Img:".
    QCOMPARE(canvas.dictSettingFromView().value("SettingName").toString(), QStringLiteral("Hello wate + Img:sunset bea"));
    // The emoji is the tenth character but takes two UTF-16 units, the tenth and eleventh. Cutting
    // at ten units would split the pair; the expected name keeps it whole and drops only the z.
    canvas.addText(QStringLiteral("abcdefghi\U0001F600z"), QPointF(10, 20), ObjectTypeText);
    // A picture without a source still adds its piece, a bare "Img:".
    CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(20, 20));
    QCOMPARE(canvas.dictSettingFromView().value("SettingName").toString(),
             QStringLiteral("Hello wate + Img:sunset bea + abcdefghi\U0001F600 + Img:"));
}

// Only equal source paths share a file; pictures without one are their own.
void TestSavedDesigns::picturesOfOneSourceShareOneFile()
{
    WqWatermarkView canvas(QRectF(0, 0, 1000, 1000));
    const QString source = QStringLiteral("/photos/sunset beach.jpg");
    // Five objects cover the cases: two with the same source, two without a source but with
    // different pixels, and one without a picture.
    auto first = picture(canvas, QPointF(200, 200), QSizeF(100, 50), solid(QSize(20, 10), Qt::red), source);
    auto second = picture(canvas, QPointF(600, 200), QSizeF(60, 30), solid(QSize(20, 10), Qt::red), source);
    auto raw = picture(canvas, QPointF(200, 600), QSizeF(50, 50), solid(QSize(5, 5), Qt::green), QString());
    auto otherRaw = picture(canvas, QPointF(600, 600), QSizeF(50, 50), solid(QSize(5, 5), Qt::blue), QString());
    auto empty = CanvasFixtures::image(canvas, QPointF(800, 800), QSizeF(40, 40));
    // Shown blurred; stored sharp, since restoring blurs it again.
    ImageSetting blurred = raw->viewCropImage()->imageSetting();
    blurred.setImageBlur(0.02);
    raw->viewCropImage()->setImageSetting(blurred);
    // Makes sure that the blur really changed the shown pixels; otherwise the check for a sharp
    // stored picture would prove nothing.
    QVERIFY(raw->viewCropImage()->imageCurrent().pixel(0, 0) != QColor(Qt::green).rgba());
    const qsizetype steps = canvas.undoManager().arrayUndoNode().size();
    const auto [id, saved] = save(canvas);
    QVERIFY(saved);
    // Saving must not add an undo step.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), steps);
    // The stored dictionary names the shared file, but the live object must keep its own source
    // path.
    QCOMPARE(second->viewCropImage()->imageSetting().fileFullPath(), source);

    QStringList files = QDir(store() + u'/' + id).entryList(QDir::Files);
    files.sort();
    // Three pictures for five objects: the second uses the file named after the first, and the
    // empty one writes none. The plist makes the fourth file.
    QStringList expected{first->idTextView() + ".png", raw->idTextView() + ".png", otherRaw->idTextView() + ".png",
                         id + ".plist"};
    expected.sort();
    QCOMPARE(files, expected);
    const QVariantMap design = stored(id);
    const QString shared = TemplateStore::watermarkSettingImagePath(id, first->idTextView());
    QCOMPARE(objectDictionary(design, 0).value(keyPictureSetting).toMap().value("fileFullPath").toString(), shared);
    QCOMPARE(objectDictionary(design, 1).value(keyPictureSetting).toMap().value("fileFullPath").toString(), shared);
    // The object without a picture may either lack the path or hold an empty one; both mean that
    // there is nothing to load.
    QVERIFY(!objectDictionary(design, 4).value(keyPictureSetting).toMap().contains("fileFullPath")
            || objectDictionary(design, 4).value(keyPictureSetting).toMap().value("fileFullPath").toString().isEmpty());

    WqWatermarkView restored(QRectF(0, 0, 1000, 1000));
    QVERIFY(restore(restored, design));
    const Objects &objects = restored.arrayTextContent();
    QCOMPARE(objects.size(), 5);
    QCOMPARE(objects.at(1)->viewCropImage()->imageCurrent().pixel(0, 0), QColor(Qt::red).rgba());
    QCOMPARE(objects.at(1)->viewCropImage()->imageCurrent().size(), QSize(20, 10));
    // The unblurred picture must come back from the file. Had the blurred one been stored, the
    // restore would blur it a second time.
    QCOMPARE(objects.at(2)->viewCropImage()->imageOrigin().pixel(0, 0), QColor(Qt::green).rgba());
    // The value passes through a float on its way, so the expected number is rounded the same way;
    // a plain 0.02 would differ in the later digits.
    QCOMPARE(objects.at(2)->viewCropImage()->imageSetting().imageBlur(), double(float(0.02)));
    QCOMPARE(objects.at(3)->viewCropImage()->imageCurrent().pixel(0, 0), QColor(Qt::blue).rgba());
    QVERIFY(objects.at(4)->viewCropImage()->imageCurrent().isNull());
    // Sharing a file does not merge the objects: the second keeps its own size and identifier.
    QCOMPARE(objects.at(1)->frame().size(), QSizeF(60, 30));
    QCOMPARE(objects.at(1)->idTextView(), second->idTextView());
}

void TestSavedDesigns::restoreScalesToThePresentCanvas_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("ratio");
    QTest::addColumn<double>("fontFactor");
    // The font takes the ratio that lies further from 1. For 0.5 and 2 the distances are 0.5 and
    // 1, so the height wins with 2. For 0.5 and 1.5 both are 0.5, and the width decides with 0.5.
    QTest::newRow("same size") << QSizeF(1000, 1000) << QSizeF(1, 1) << 1.0;
    QTest::newRow("twice as wide") << QSizeF(2000, 1000) << QSizeF(2, 1) << 2.0;
    QTest::newRow("narrow and tall") << QSizeF(500, 2000) << QSizeF(0.5, 2) << 2.0;
    QTest::newRow("a tie goes to the width") << QSizeF(500, 1500) << QSizeF(0.5, 1.5) << 0.5;
}

void TestSavedDesigns::restoreScalesToThePresentCanvas()
{
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, ratio);
    QFETCH(double, fontFactor);
    WqWatermarkView canvas(QRectF(0, 0, 1000, 1000));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(100, 200), ObjectTypeText);
    // Fractions in the centre show whether positions are rounded. Both values are sums of powers
    // of two, so they survive the stored float exactly.
    text->imageSetting().setPointCenter(QPointF(150.5, 212.25));
    text->setImageSetting(text->imageSetting());
    // The two objects get opposite selection states, so a restore that selects all or none of them
    // is noticed.
    text->setBSelected(false);
    auto image = picture(canvas, QPointF(400, 300), QSizeF(120, 80), solid(QSize(12, 8), Qt::red),
                         QStringLiteral("/a.png"));
    image->setBSelected(true);
    const QSizeF textSize = text->frame().size();
    const auto [id, saved] = save(canvas);
    QVERIFY(saved);

    WqWatermarkView present(QRectF(QPointF(0, 0), size));
    QVERIFY(restore(present, stored(id)));
    const Objects &objects = present.arrayTextContent();
    QCOMPARE(objects.size(), 2);
    const HnTextView &restoredText = *objects.at(0);
    const HnTextView &restoredImage = *objects.at(1);
    // The centre scales by each axis separately, unlike the font, which has a single factor. On
    // the canvas twice as wide, 150.5 becomes 301 while 212.25 stays.
    QCOMPARE(restoredText.imageSetting().pointCenter(), QPointF(150.5 * ratio.width(), 212.25 * ratio.height()));
    QCOMPARE(CanvasFixtures::fontSize(restoredText), 20.0 * fontFactor);
    QCOMPARE(plainText(restoredText), QStringLiteral("Text"));
    QVERIFY(!restoredText.bSelected());
    // The corner is the scaled centre less half the scaled size. In the narrow and tall row, x is
    // 200 - 30 = 170 and y is 600 - 80 = 520, with a size of 60 by 160.
    QCOMPARE(restoredImage.frame(), QRectF(400 * ratio.width() - 60 * ratio.width(),
                                            300 * ratio.height() - 40 * ratio.height(), 120 * ratio.width(),
                                            80 * ratio.height()));
    QVERIFY(restoredImage.bSelected());
    QCOMPARE(restoredImage.modeOperation(), TextViewModeMove);
    // With another font size the text is laid out anew, so its frame is compared only where
    // nothing was scaled.
    if (fontFactor == 1.0) {
        QCOMPARE(restoredText.frame().size(), textSize);
        QCOMPARE(restoredText.idTextView(), text->idTextView());
    }
}

void TestSavedDesigns::styledTextComesBack()
{
    WqWatermarkView canvas(QRectF(0, 0, 800, 600));
    auto text = canvas.addText(QStringLiteral("RedBlue"), QPointF(100, 100), ObjectTypeText);
    QTextCharFormat red;
    red.setFontFamilies({TestEnvironment::pinnedFontFamily()});
    TextFontSize::set(red, 24.5);
    red.setForeground(QColor(255, 0, 0));
    RichTextFormat::setUnderline(red, 2, 2);
    // The ranges are a start and a length: {0, 3} covers "Red" and {3, 4} covers "Blue". They
    // touch without overlapping, so neither format is merged into the other.
    text->mergeCharFormat(red, {0, 3});
    QTextCharFormat blue;
    blue.setFontFamilies({QStringLiteral("DejaVu Serif")});
    TextFontSize::set(blue, 18.0);
    // The half-transparent blue checks that alpha is kept as well as the colour.
    blue.setForeground(QColor(0, 0, 255, 128));
    blue.setFontWeight(QFont::Bold);
    text->mergeCharFormat(blue, {3, 4});
    text->setAlignment(Qt::AlignHCenter, {0, 7});
    const auto [id, saved] = save(canvas);
    QVERIFY(saved);

    WqWatermarkView restored(QRectF(0, 0, 800, 600));
    QVERIFY(restore(restored, stored(id)));
    const HnTextView &back = *restored.arrayTextContent().constFirst();
    QCOMPARE(plainText(back), QStringLiteral("RedBlue"));
    // Positions 1 and 4 lie inside "Red" and "Blue", away from the start of either run.
    const QTextCharFormat first = formatAt(back, 1);
    QCOMPARE(first.fontFamilies().toStringList().constFirst(), TestEnvironment::pinnedFontFamily());
    QCOMPARE(TextFontSize::of(first), 24.5);
    QCOMPARE(first.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(RichTextFormat::underlineStyle(first), 2);
    QCOMPARE(RichTextFormat::underlinePattern(first), 2);
    const QTextCharFormat second = formatAt(back, 4);
    QCOMPARE(second.fontFamilies().toStringList().constFirst(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(TextFontSize::of(second), 18.0);
    QCOMPARE(second.foreground().color(), QColor(0, 0, 255, 128));
    QCOMPARE(second.fontWeight(), int(QFont::Bold));
    // The underline of the first run must not spill into the second when the text is read back.
    QCOMPARE(RichTextFormat::underlineStyle(second), 0);
    // Alignment belongs to the paragraph, not the characters, so it is read from the block format;
    // the mask removes any vertical flags.
    QCOMPARE(back.textStorage()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(back.frame().size(), text->frame().size());
}

void TestSavedDesigns::restoreReplacesTheObjectsInTwoSteps()
{
    WqWatermarkView source(QRectF(0, 0, 400, 300));
    source.addText(QStringLiteral("stored"), QPointF(10, 10), ObjectTypeText);
    const auto [id, saved] = save(source);
    QVERIFY(saved);

    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("a"), QPointF(10, 10), ObjectTypeText);
    auto b = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(30, 30));
    QVERIFY(restore(canvas, stored(id)));
    QCOMPARE(plainText(*canvas.arrayTextContent().constFirst()), QStringLiteral("stored"));
    // The restore is recorded as two steps, first the removal of the old objects and then the
    // addition of the new ones. Undo therefore passes through an empty canvas before the old
    // objects return.
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Adding 1 Objects"));
    canvas.undo();
    QVERIFY(canvas.arrayTextContent().isEmpty());
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Removing 2 Objects"));
    canvas.undo();
    // Comparing shared pointers compares addresses, so undo must bring back the very same objects
    // in the same order, not copies.
    QCOMPARE(canvas.arrayTextContent(), (Objects{a, b}));
}

void TestSavedDesigns::designWithoutObjectsOrSizeStillRestores()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    canvas.addText(QStringLiteral("a"), QPointF(10, 10), ObjectTypeText);
    const qsizetype steps = canvas.undoManager().arrayUndoNode().size();
    QVERIFY(restore(canvas, {{"SettingId", "2024-01-01 00:00:00.000"}}));
    QVERIFY(canvas.arrayTextContent().isEmpty());
    // Without objects there is nothing to add, so only the removal of the old text is recorded,
    // one step instead of two.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), steps + 1);

    // No saved canvas size: the objects keep their numbers.
    QVariantMap object{{"objectType", qint64(1)},
                       {"frame.size.width", 50.0},
                       {"frame.size.height", 40.0},
                       {"dictTextSetting", QVariantMap{{"pointCenter.x", 70.0}, {"pointCenter.y", 80.0},
                                                       {"imageAlpha", 1.0}}}};
    QVERIFY(restore(canvas, {{"SettingId", "2024-01-01 00:00:00.000"}, {"ContentViews", QVariantList{object}}}));
    // The frame is laid out around the stored centre: 70 - 50 / 2 = 45 and 80 - 40 / 2 = 60. No
    // ratio can be formed without a saved size, so the numbers are used unscaled.
    QCOMPARE(canvas.arrayTextContent().constFirst()->frame(), QRectF(45, 60, 50, 40));
}

void TestSavedDesigns::filesOutsideTheDesignAndUnsafeIdentifiersAreNotFollowed()
{
    WqWatermarkView source(QRectF(0, 0, 400, 300));
    auto kept = picture(source, QPointF(100, 100), QSizeF(40, 40), solid(QSize(4, 4), Qt::red), QString());
    const auto [id, saved] = save(source);
    QVERIFY(saved);
    const QString outside = m_home->path() + QStringLiteral("/outside.png");
    QVERIFY(solid(QSize(4, 4), Qt::green).save(outside));
    // This path lies inside the design's folder but leads outside it, so comparing the path alone
    // would not reveal where the picture comes from.
    QVERIFY(QFile::link(outside, store() + u'/' + id + QStringLiteral("/linked.png")));

    QVariantMap design = stored(id);
    QVariantList objects = design.value(keyContentViews).toList();
    const QVariantMap good = objects.constFirst().toMap();
    // Copies the good entry and changes just the path and the identifier, so any difference in the
    // result comes from these two.
    auto pointingAt = [&good](const QString &path, const QString &identifier) {
        QVariantMap object = good;
        QVariantMap setting = object.value(keyPictureSetting).toMap();
        setting.insert("fileFullPath", path);
        object.insert(keyPictureSetting, setting);
        object.insert("idTextView", identifier);
        return object;
    };
    // Adds a direct path outside the folder, a link inside it, and a text whose identifier
    // contains a path separator.
    objects << pointingAt(outside, QStringLiteral("../escape")) << pointingAt(store() + u'/' + id + "/linked.png", "b")
            << QVariantMap{{"objectType", qint64(0)}, {"idTextView", "a/b"}, {"string", "lost"}};
    design.insert(keyContentViews, objects);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    // Besides hiding the warning, this makes the test fail if the warning does not appear, so the
    // link must be refused explicitly.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused to read through a link")));
    QVERIFY(restore(canvas, design));
    const Objects &restored = canvas.arrayTextContent();
    // A refused picture does not cost the object: all four are restored, two of them without an
    // image.
    QCOMPARE(restored.size(), 4);
    QCOMPARE(restored.at(0)->viewCropImage()->imageCurrent().pixel(0, 0), QColor(Qt::red).rgba());
    QCOMPARE(restored.at(0)->idTextView(), kept->idTextView());
    QVERIFY(restored.at(1)->viewCropImage()->imageCurrent().isNull());
    QVERIFY(restored.at(2)->viewCropImage()->imageCurrent().isNull());
    // Visits indices 1 and 3, the entries with "../escape" and "a/b". Both must have been given an
    // identifier that works as a single path component.
    for (int i = 1; i < 4; i += 2) {
        QVERIFY(TemplateStore::isSafeComponent(restored.at(i)->idTextView()));
        QVERIFY(restored.at(i)->idTextView() != QStringLiteral("../escape"));
    }
    QCOMPARE(restored.at(3)->objectType(), ObjectTypeText);
    // The "string" entry does not stand in for text that was not loaded, so "lost" must not
    // appear.
    QVERIFY(plainText(*restored.at(3)).isEmpty());
}

void TestSavedDesigns::restoredNumbersAreHeldToTheLayout()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    // One map serves as both the text and the picture setting, so each bad number reaches both
    // places.
    const QVariantMap setting{{"pointCenter.x", nan}, {"pointCenter.y", -huge}, {"rotateDegreeFrame", nan},
                              {"imageAlpha", 7.0}, {"widthImageFrame", 1.0e30}, {"radiusPercentX", -3.0},
                              {"imageBlur", huge}};
    const QVariantList objects{
        QVariantMap{{"objectType", qint64(1)}, {"frame.size.width", nan}, {"frame.size.height", -5.0},
                    {"frame.origin.x", huge}, {"dictTextSetting", setting}, {"viewCropImage.imageSetting", setting}},
        QVariantMap{{"objectType", qint64(0)}, {"idTextView", "t"}, {"dictTextSetting", setting}},
    };
    const QString id = QStringLiteral("2024-01-01 00:00:00.000");
    QVERIFY(QDir().mkpath(store() + u'/' + id));
    // RTF counts font sizes in half points, so this asks for nearly 50 million points. The text is
    // expected to survive with its size cut to the maximum.
    QVERIFY(ImageFixtures::writeBytes(store() + u'/' + id + QStringLiteral("/t.rtf"), "{\\rtf1 {\\fs99999999 x}}"));
    // The tiny saved width makes the horizontal ratio 400 / 1.0e-30, or 4.0e32, so the scaled
    // values have to be limited too, not just the stored ones.
    const QVariantMap design{{"SettingId", id}, {"self.frame.size.width", 1.0e-30},
                             {"self.frame.size.height", 300.0}, {"ContentViews", objects}};
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    QVERIFY(restore(canvas, design));
    QCOMPARE(canvas.arrayTextContent().size(), 2);
    QCOMPARE(plainText(*canvas.arrayTextContent().constLast()), QStringLiteral("x"));
    QCOMPARE(CanvasFixtures::fontSize(*canvas.arrayTextContent().constLast()), TextFontSize::kMaximum);
    for (const std::shared_ptr<HnTextView> &object : canvas.arrayTextContent()) {
        const QRectF frame = object->frame();
        // Finiteness is tested first and on its own, because NaN gives false in comparisons and
        // would not say which limit was broken.
        QVERIFY(std::isfinite(frame.x()) && std::isfinite(frame.y()));
        QVERIFY(frame.width() >= 1.0 && frame.height() >= 1.0);
        QVERIFY(frame.width() <= 2.0e6 && std::abs(frame.center().x()) <= 2.0e6);
        const ImageSetting &laidOut = object->imageSetting();
        // Each bad value falls to a limit or default: the NaN rotation to 0, alpha 7 to 1, frame
        // width 1.0e30 to 100 and radius -3 to 0.
        QCOMPARE(laidOut.rotateDegreeFrame(), 0.0);
        QCOMPARE(laidOut.imageAlpha(), 1.0);
        QCOMPARE(laidOut.widthImageFrame(), 100.0);
        QCOMPARE(laidOut.radiusPercentX(), 0.0);
        QVERIFY(object->viewCropImage()->imageSetting().imageBlur() <= 100.0);
    }
}

void TestSavedDesigns::storeThatCannotBeWrittenKeepsItsListing_data()
{
    QTest::addColumn<bool>("storeIsAFile");
    QTest::newRow("a file where the store belongs") << true;
    QTest::newRow("no room for the pictures") << false;
}

void TestSavedDesigns::storeThatCannotBeWrittenKeepsItsListing()
{
    QFETCH(bool, storeIsAFile);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    canvas.addText(QStringLiteral("first"), QPointF(10, 10), ObjectTypeText);
    if (storeIsAFile) {
        // The parent folder is created first, then an ordinary file takes the store's own name, so
        // no design folder can be made below it.
        QVERIFY(QDir().mkpath(QFileInfo(store()).absolutePath()));
        QVERIFY(ImageFixtures::writeBytes(store(), "not a folder"));
    } else {
        // This save runs before the size limit is set, so the listing already holds one design
        // that the failed save must leave alone.
        QVERIFY(save(canvas).second);
    }
    const QStringList before = listedNames();
    // Hidden entries are included so that a leftover from an unfinished write would show up even
    // under a name starting with a dot.
    const QStringList entries = QDir(store()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    canvas.addText(QStringLiteral("text"), QPointF(50, 10), ObjectTypeText);
    // The picture has 512 x 512 pixels with 3 random bytes each, about 786,000 bytes that do not
    // compress, far above the limit of 65,536.
    picture(canvas, QPointF(200, 150), QSizeF(100, 100), noise(QSize(512, 512)), QStringLiteral("/noise.png"));
    const FileSizeLimit limit(64 * 1024);
    const auto [id, saved] = save(canvas);
    QVERIFY(!saved);
    QCOMPARE(listedNames(), before);
    // The folder must look exactly as before, so a failed save has to clear away whatever it had
    // begun to write.
    QCOMPARE(QDir(store()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    QVERIFY(!QFileInfo::exists(store() + u'/' + id));
}

void TestSavedDesigns::laterRestoreSupersedesAnEarlierOne()
{
    WqWatermarkView source(QRectF(0, 0, 400, 300));
    auto text = source.addText(QStringLiteral("early"), QPointF(10, 10), ObjectTypeText);
    const QString early = save(source).first;
    // The same object gets a new text between the saves, so the two designs differ in content and
    // the result shows which one was restored.
    text->setAttributedString(RichTextFixtures::textOf(QStringLiteral("late")));
    const QString late = save(source).first;

    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    QSignalSpy restored(&canvas, &WqWatermarkView::designRestored);
    canvas.restoreViewsFromDict(stored(early));
    // The second restore starts without a return to the event loop, so the first has not yet been
    // reported as finished.
    canvas.restoreViewsFromDict(stored(late));
    QVERIFY(restored.wait());
    // Only the later restore reports. A second signal or a second object would mean that the
    // earlier one had also been applied.
    QCOMPARE(restored.size(), 1);
    QCOMPARE(canvas.arrayTextContent().size(), 1);
    QCOMPARE(plainText(*canvas.arrayTextContent().constFirst()), QStringLiteral("late"));
}

QTEST_MAIN(TestSavedDesigns)
#include "tst_saveddesigns.moc"
