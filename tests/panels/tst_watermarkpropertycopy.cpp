/*
 * Looks up a copy function for a numeric property code and checks what it does to a record. The
 * main test builds an editor record and a cell record, copies between them, then compares the cell
 * with a fresh cell record on which the expected change was made by hand. Two value ranges get a
 * test of their own, because copying them also sorts their ends. Codes that stand for no field
 * must give a null function pointer. The expectations in the tables repeat the values set in the
 * two record builders, so both have to be changed together.
 */
#include "panels/WatermarkPropertyCopy.h"
#include "records/TavWatermarkTextProperty.h"

#include <QtTest>

#include <functional>
#include <limits>

namespace {

using Record = TavWatermarkTextProperty;
using Change = std::function<void(Record &)>;

// Used by the editor record and by the expected change for code 12, so the two hold equal shadows
// by construction. A field added to the shadow should be set here to a value other than its
// default, or a copy that drops it would still pass.
TavShadowProperty sourceShadow()
{
    TavShadowProperty shadow;
    shadow.setColorShadow(RgbaColor(0.0, 0.0, 1.0, 1.0));
    shadow.setSizeShadowOffset(QSizeF(5, -5));
    shadow.setRadiusShadowBlur(7);
    shadow.setColorFrame(RgbaColor(0.5, 0.5, 0.5, 1.0));
    shadow.setWidthFrameLine(3);
    shadow.setBUse(false);
    return shadow;
}

// The editor's record: every carried field differs from the target's.
Record source()
{
    Record record;
    record.setTavWatermarkTextContentType(TavWatermarkTextContentTypeImageShotTime);
    record.setModeTextAlign(WatermarkTextAlignModeRight);
    record.setRectPositionInDesignerCanvas(QRectF(0.1, 0.2, 0.3, 0.4));
    record.setColorFont(RgbaColor(1.0, 0.0, 0.0, 1.0));
    record.setModeColorFont(WatermarkColorModeRandom);
    record.setColorBackground(RgbaColor(0.0, 1.0, 0.0, 0.5));
    record.setModeColorBackground(WatermarkColorModeRandom);
    record.setTavShadowProperty(sourceShadow());
    record.setNameFont(QStringLiteral("DejaVu Serif"));
    record.setStrokeWidth(3);
    record.setBUseShadow(false);
    // The ends of both ranges are set the wrong way round on purpose, 30 before -10 here and 1.5
    // before 0.5 below. A copy that doesn't sort them fails the rows for codes 18 to 21.
    record.setAngleRotateRandomFrom(30);
    record.setAngleRotateRandomTo(-10);
    record.setRatioScaleRandomMin(1.5);
    record.setRatioScaleRandomMax(0.5);
    // Width holds the columns and height the rows. Against the cell's 1 x 5, code 22 must give 3 x
    // 5 and code 23 must give 1 x 2.
    record.setSizeGridNumsCols(QSizeF(3, 2));
    record.setStyleUnderline(WatermarkTextPropertyUnderlineStyleDouble);
    record.setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePatternDash);
    record.setColorUnderline(RgbaColor(0.2, 0.3, 0.4, 1.0));
    // The content, the font alpha and the id differ between the two records, yet no row expects
    // them to change. A copy that touches one of them therefore fails the comparison.
    record.setWatermarkContent(QStringLiteral("editor text"));
    record.setAlphaFont(0.25);
    record.setIdWatermark(QStringLiteral("editor"));
    return record;
}

// A cell's canvas record with fields of its own that no code carries.
Record target()
{
    Record record;
    record.setRectPositionInDesignerCanvas(QRectF(0.5, 0.6, 0.7, 0.8));
    record.setSizeGridNumsCols(QSizeF(1, 5));
    record.setWatermarkContent(QStringLiteral("cell text"));
    record.setAlphaFont(0.75);
    record.setIdWatermark(QStringLiteral("cell"));
    return record;
}

} // namespace

// Lets QtTest store a Change in a data column and fetch it again. The macro specialises a template
// of Qt's, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Change)

class TestWatermarkPropertyCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeCopiesOnlyItsField_data();
    void codeCopiesOnlyItsField();
    void rangesArePutInOrder_data();
    void rangesArePutInOrder();
    void codesWithoutFieldCopyNothing_data();
    void codesWithoutFieldCopyNothing();
};

void TestWatermarkPropertyCopy::codeCopiesOnlyItsField_data()
{
    QTest::addColumn<quint64>("code");
    QTest::addColumn<Change>("expectedChange");
    // Takes all four numbers, because codes 2 to 5 replace one of them and must keep the other
    // three. For code 2 the x goes from 0.5 to 0.1 while the width stays 0.7. QRectF::setX would
    // keep the right edge at 1.2 instead and widen the rectangle to 1.1, which this row would
    // catch.
    const auto rect = [](double x, double y, double w, double h) {
        return Change([=](Record &r) { r.setRectPositionInDesignerCanvas(QRectF(x, y, w, h)); });
    };
    QTest::newRow("0 content kind") << quint64(0) << Change([](Record &r) {
        r.setTavWatermarkTextContentType(TavWatermarkTextContentTypeImageShotTime);
    });
    QTest::newRow("1 alignment") << quint64(1) << Change([](Record &r) { r.setModeTextAlign(WatermarkTextAlignModeRight); });
    QTest::newRow("2 origin x only") << quint64(2) << rect(0.1, 0.6, 0.7, 0.8);
    QTest::newRow("3 origin y only") << quint64(3) << rect(0.5, 0.2, 0.7, 0.8);
    QTest::newRow("4 width only") << quint64(4) << rect(0.5, 0.6, 0.3, 0.8);
    QTest::newRow("5 height only") << quint64(5) << rect(0.5, 0.6, 0.7, 0.4);
    QTest::newRow("30 whole rectangle") << quint64(30) << rect(0.1, 0.2, 0.3, 0.4);
    QTest::newRow("8 text colour") << quint64(8) << Change([](Record &r) { r.setColorFont(RgbaColor(1, 0, 0, 1)); });
    QTest::newRow("9 text colour mode") << quint64(9) << Change([](Record &r) { r.setModeColorFont(WatermarkColorModeRandom); });
    QTest::newRow("10 background colour") << quint64(10)
                                          << Change([](Record &r) { r.setColorBackground(RgbaColor(0, 1, 0, 0.5)); });
    QTest::newRow("11 background mode") << quint64(11)
                                        << Change([](Record &r) { r.setModeColorBackground(WatermarkColorModeRandom); });
    // The shadow has a use flag of its own, which travels with it here. Code 15 carries the
    // separate flag on the record, so the two rows must not affect each other's flag.
    QTest::newRow("12 shadow, all six fields") << quint64(12)
                                               << Change([](Record &r) { r.setTavShadowProperty(sourceShadow()); });
    QTest::newRow("13 font") << quint64(13) << Change([](Record &r) { r.setNameFont(QStringLiteral("DejaVu Serif")); });
    QTest::newRow("14 stroke") << quint64(14) << Change([](Record &r) { r.setStrokeWidth(3); });
    QTest::newRow("15 shadow flag") << quint64(15) << Change([](Record &r) { r.setBUseShadow(false); });
    // Either code of the pair copies both ends, since one end alone could leave the cell with its
    // low end above its high end. The editor's 30 and -10 arrive as -10 and 30.
    const Change rotation = [](Record &r) {
        r.setAngleRotateRandomFrom(-10);
        r.setAngleRotateRandomTo(30);
    };
    QTest::newRow("18 rotation pair, ordered") << quint64(18) << rotation;
    QTest::newRow("19 rotation pair, ordered") << quint64(19) << rotation;
    // The same rule for the scale: 1.5 and 0.5 arrive as 0.5 and 1.5, whichever of the two codes
    // is used.
    const Change scale = [](Record &r) {
        r.setRatioScaleRandomMin(0.5);
        r.setRatioScaleRandomMax(1.5);
    };
    QTest::newRow("20 scale pair, ordered") << quint64(20) << scale;
    QTest::newRow("21 scale pair, ordered") << quint64(21) << scale;
    QTest::newRow("22 columns, rows stay") << quint64(22) << Change([](Record &r) { r.setSizeGridNumsCols(QSizeF(3, 5)); });
    QTest::newRow("23 rows, columns stay") << quint64(23) << Change([](Record &r) { r.setSizeGridNumsCols(QSizeF(1, 2)); });
    QTest::newRow("27 underline style") << quint64(27) << Change([](Record &r) {
        r.setStyleUnderline(WatermarkTextPropertyUnderlineStyleDouble);
    });
    QTest::newRow("28 underline pattern") << quint64(28) << Change([](Record &r) {
        r.setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePatternDash);
    });
    QTest::newRow("29 underline colour") << quint64(29)
                                         << Change([](Record &r) { r.setColorUnderline(RgbaColor(0.2, 0.3, 0.4, 1)); });
}

// The whole record is compared, so a field carried along by mistake fails too.
void TestWatermarkPropertyCopy::codeCopiesOnlyItsField()
{
    QFETCH(quint64, code);
    QFETCH(Change, expectedChange);
    const WatermarkPropertyCopy::FieldCopy copy = WatermarkPropertyCopy::fieldCopy(ImageInfoPropertyId(code));
    // Stops the test here on a null pointer, as calling it on the next lines would crash the whole
    // run.
    QVERIFY(copy != nullptr);
    const Record editor = source();
    Record changed = target();
    copy(editor, changed);
    // Starts from a new cell record rather than from the changed one, so a side effect of the copy
    // can't slip into the expectation.
    Record expected = target();
    expectedChange(expected);
    QVERIFY(changed == expected);
    QCOMPARE(changed.idWatermark(), QStringLiteral("cell"));
    // The editor's record has to come through unchanged, including its unsorted ranges: the
    // sorting belongs to the destination.
    QVERIFY(editor == source());
}

void TestWatermarkPropertyCopy::rangesArePutInOrder_data()
{
    QTest::addColumn<quint64>("code");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("sameRecord");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("rotation already ordered") << quint64(18) << -10.0 << 30.0 << false << -10.0 << 30.0;
    QTest::newRow("rotation equal ends") << quint64(19) << 45.0 << 45.0 << false << 45.0 << 45.0;
    // Source and destination are one record here, so both ends must be read before either is
    // written. With 30 and -10, writing the low end first and then reading it back would give -10
    // and -10, and the 30 would be lost.
    QTest::newRow("rotation into itself") << quint64(18) << 30.0 << -10.0 << true << -10.0 << 30.0;
    QTest::newRow("scale already ordered") << quint64(20) << 0.5 << 2.0 << false << 0.5 << 2.0;
    QTest::newRow("scale equal ends") << quint64(21) << 1.0 << 1.0 << false << 1.0 << 1.0;
    QTest::newRow("scale into itself") << quint64(21) << 1.5 << 0.5 << true << 0.5 << 1.5;
}

void TestWatermarkPropertyCopy::rangesArePutInOrder()
{
    QFETCH(quint64, code);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, sameRecord);
    QFETCH(double, low);
    QFETCH(double, high);
    // Chooses which pair of fields the generic columns first, second, low and high stand for. A
    // row with a code other than 18 or 19 is taken as a scale row.
    const bool rotation = code == 18 || code == 19;
    Record editor;
    if (rotation) {
        editor.setAngleRotateRandomFrom(first);
        editor.setAngleRotateRandomTo(second);
    } else {
        editor.setRatioScaleRandomMin(first);
        editor.setRatioScaleRandomMax(second);
    }
    Record cell = target();
    // A reference, so that in the rows with sameRecord set the copy really gets the same object
    // twice and not an equal one.
    Record &into = sameRecord ? editor : cell;
    WatermarkPropertyCopy::fieldCopy(ImageInfoPropertyId(code))(editor, into);
    QCOMPARE(rotation ? into.angleRotateRandomFrom() : into.ratioScaleRandomMin(), low);
    QCOMPARE(rotation ? into.angleRotateRandomTo() : into.ratioScaleRandomMax(), high);
}

void TestWatermarkPropertyCopy::codesWithoutFieldCopyNothing_data()
{
    QTest::addColumn<quint64>("code");
    // These are the gaps between the codes of the first table and two values above its highest,
    // 30. A code that gains a field has to move from this list to that table.
    for (const quint64 code : {6, 7, 16, 17, 24, 25, 26, 31, 99})
        QTest::addRow("%llu", static_cast<unsigned long long>(code)) << code;
    // Catches a lookup that narrows the code or uses it as an index without checking its range.
    QTest::newRow("largest") << std::numeric_limits<quint64>::max();
}

void TestWatermarkPropertyCopy::codesWithoutFieldCopyNothing()
{
    QFETCH(quint64, code);
    QVERIFY(WatermarkPropertyCopy::fieldCopy(ImageInfoPropertyId(code)) == nullptr);
}

QTEST_APPLESS_MAIN(TestWatermarkPropertyCopy)
#include "tst_watermarkpropertycopy.moc"
