/*
 * Checks a text watermark record and its nested shadow record: construction defaults, reset,
 * copying, and conversion to and from a key-value dictionary. Fractional numbers travel through
 * the dictionary as 32-bit floats while the records hold doubles, so a record read back is
 * compared with a separately built, narrowed version of the sample. The helpers at the top supply
 * both versions and the key lists that tell which value type an entry must have. The tests share
 * no mutable state and can run in any order.
 */
#include "records/TavWatermarkTextProperty.h"
#include "support/PropertyListFile.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// All six fields differ from those of a new shadow, for example bUse is false against true and the
// frame width 1.7 against 1.0, so a field lost in copying or conversion shows up as a difference.
TavShadowProperty sampleShadow()
{
    TavShadowProperty shadow;
    shadow.setColorFrame(RgbaColor(0.1, 0.2, 0.3, 0.4));
    shadow.setColorShadow(RgbaColor(0.5, 0.6, 0.7, 0.8));
    shadow.setSizeShadowOffset(QSizeF(3.3, -4.4));
    shadow.setWidthFrameLine(1.7);
    shadow.setRadiusShadowBlur(5.1);
    shadow.setBUse(false);
    return shadow;
}

// Every field is set away from its construction default, since a skipped field would go unnoticed
// if both values were equal. A new field needs a line here too, and one in
// narrowedSampleProperty() if a float cannot hold its value exactly.
TavWatermarkTextProperty sampleProperty()
{
    TavWatermarkTextProperty property;
    property.setTavWatermarkTextContentType(TavWatermarkTextContentTypeImageShotTime);
    property.setModeTextAlign(WatermarkTextAlignModeRight);
    property.setRectPositionInDesignerCanvas(QRectF(0.1, 0.2, 0.3, 0.4));
    property.setTitle(QStringLiteral("Titel 日本"));
    property.setIdWatermark(QStringLiteral("2024-03-3 9:5:7.004"));
    property.setWatermarkContent(QStringLiteral("© 2024\nline two"));
    property.setColorFont(RgbaColor(0.8, 0.1, 0.2, 0.9));
    property.setModeColorFont(WatermarkColorModeRandom);
    property.setColorBackground(RgbaColor(0.3, 0.3, 0.3, 0.5));
    property.setModeColorBackground(WatermarkColorModeRandom);
    property.setTavShadowProperty(sampleShadow());
    property.setNameFont(QStringLiteral("DejaVu Sans"));
    property.setStrokeWidth(1.3);
    property.setBUseShadow(false);
    property.setBHide(true);
    property.setBSelected(true);
    // 15.5 and the grid counts 3 and 2 are exact in a float, so the narrowed version leaves them
    // as they are.
    property.setAngleRotateRandomFrom(-15.5);
    property.setAngleRotateRandomTo(15.5);
    property.setRatioScaleRandomMin(0.7);
    property.setRatioScaleRandomMax(1.3);
    property.setSizeGridNumsCols(QSizeF(3, 2));
    property.setAlphaWatermark(0.9);
    property.setAlphaBackground(0.1);
    property.setAlphaFont(0.6);
    property.setStyleUnderline(WatermarkTextPropertyUnderlineStyleDouble);
    property.setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePatternDashDot);
    property.setColorUnderline(RgbaColor(0.0, 0.4, 0.0, 1.0));
    return property;
}

// Expected result of writing sampleProperty() to a dictionary and reading it back. Fractions are
// rounded to float and widened again: 0.8 becomes about 0.800000012, which no longer equals the
// double 0.8. Strings, modes and flags come unchanged from the sample.
TavWatermarkTextProperty narrowedSampleProperty()
{
    TavShadowProperty shadow = sampleShadow();
    shadow.setColorFrame(RgbaColor(double(0.1f), double(0.2f), double(0.3f), double(0.4f)));
    shadow.setColorShadow(RgbaColor(double(0.5f), double(0.6f), double(0.7f), double(0.8f)));
    shadow.setSizeShadowOffset(QSizeF(double(3.3f), double(-4.4f)));
    shadow.setWidthFrameLine(double(1.7f));
    shadow.setRadiusShadowBlur(double(5.1f));
    TavWatermarkTextProperty property = sampleProperty();
    property.setRectPositionInDesignerCanvas(QRectF(double(0.1f), double(0.2f), double(0.3f), double(0.4f)));
    property.setColorFont(RgbaColor(double(0.8f), double(0.1f), double(0.2f), double(0.9f)));
    // 0.5 stands without a cast because a float holds it exactly, while 0.3 does not.
    property.setColorBackground(RgbaColor(double(0.3f), double(0.3f), double(0.3f), 0.5));
    // The record taken from sampleProperty() still holds the unrounded shadow, so the rounded one
    // replaces it.
    property.setTavShadowProperty(shadow);
    property.setStrokeWidth(double(1.3f));
    property.setRatioScaleRandomMin(double(0.7f));
    property.setRatioScaleRandomMax(double(1.3f));
    property.setAlphaWatermark(double(0.9f));
    property.setAlphaBackground(double(0.1f));
    property.setAlphaFont(double(0.6f));
    property.setColorUnderline(RgbaColor(0.0, double(0.4f), 0.0, 1.0));
    return property;
}

// The full key set of the nested shadow dictionary: 4 + 4 colour components, frame width, two
// offset parts, blur radius and the use flag make 13. Colours and sizes are flattened into dotted
// keys, not nested maps.
const QStringList shadowKeys = {
    QStringLiteral("colorFrame.redComponent"),  QStringLiteral("colorFrame.greenComponent"),
    QStringLiteral("colorFrame.blueComponent"), QStringLiteral("colorFrame.alphaComponent"),
    QStringLiteral("colorShadow.redComponent"), QStringLiteral("colorShadow.greenComponent"),
    QStringLiteral("colorShadow.blueComponent"), QStringLiteral("colorShadow.alphaComponent"),
    QStringLiteral("widthFrameLine"),          QStringLiteral("sizeShadowOffset.width"),
    QStringLiteral("sizeShadowOffset.height"),  QStringLiteral("radiusShadowBlur"),
    QStringLiteral("bUse")};

// Flags and enumerations are stored as 64-bit integers. bUse belongs to the shadow dictionary and
// the other nine to the record, so one list serves both calls of verifyKinds().
const QStringList integerKeys = {
    QStringLiteral("tavWatermarkTextContentType"), QStringLiteral("bUseShadow"), QStringLiteral("bHide"),
    QStringLiteral("bSelected"), QStringLiteral("modeColorFont"), QStringLiteral("modeColorBackground"),
    QStringLiteral("modeTextAlign"), QStringLiteral("styleUnderline"), QStringLiteral("styleUnderlinePattern"),
    QStringLiteral("bUse")};

const QStringList stringKeys = {QStringLiteral("title"), QStringLiteral("idWatermark"),
                                QStringLiteral("watermarkContent"), QStringLiteral("nameFont")};

// A key in none of the lists must be a float, so a newly added integer or string key fails here
// until it is listed. QVERIFY2 returns from this helper alone: the test is marked failed, but the
// caller continues.
void verifyKinds(const QVariantMap &dict)
{
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        QMetaType::Type kind = QMetaType::Float;
        if (integerKeys.contains(it.key()))
            kind = QMetaType::LongLong;
        else if (stringKeys.contains(it.key()))
            kind = QMetaType::QString;
        else if (it.key() == u"tavShadowProperty")
            kind = QMetaType::QVariantMap;
        // The type id is compared because QVariant equality converts between number types and so
        // cannot prove the stored kind.
        QVERIFY2(it.value().typeId() == kind, qPrintable(it.key()));
    }
}

} // namespace

// Qt Test treats a slot ending in _data as the row supplier for the slot of the same name, so the
// two must be renamed together.
class TestWatermarkTextProperty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRecordHasTheDefaults();
    void newShadowHasTheDefaults();
    void identifierIsGmtTimeStamp();
    void resetKeepsTheIdentifier();
    void copyKeepsTheIdentifierAndSharesNothing();
    void copiesWithNewIdGetTheirOwn();
    void composedUnderlineStyle_data();
    void composedUnderlineStyle();
    void dictionaryHasItsKeysAndKinds();
    void noneStringsLeaveTheirKeysOut();
    void dictionaryReadsBackNarrowed_data();
    void dictionaryReadsBackNarrowed();
    void emptyDictionaryReadsZeros();
    void nameLists();
};

// These values hold for the default constructor alone. Reading an empty dictionary gives others,
// for example left alignment instead of centred.
void TestWatermarkTextProperty::newRecordHasTheDefaults()
{
    const TavWatermarkTextProperty property;
    QCOMPARE(property.tavWatermarkTextContentType(), TavWatermarkTextContentTypeUserText);
    QCOMPARE(property.modeTextAlign(), WatermarkTextAlignModeCenter);
    QCOMPARE(property.rectPositionInDesignerCanvas(), QRectF(0.5, 0.01, 0.5, 0.2));
    QCOMPARE(property.title(), QStringLiteral("Text"));
    QVERIFY(!property.idWatermark().isEmpty());
    // Empty but not null: a null string would drop its key from the dictionary, and a new record
    // is expected to write all 40.
    QVERIFY(!property.watermarkContent().isNull() && property.watermarkContent().isEmpty());
    QVERIFY(property.colorFont() == RgbaColor(1.0, 1.0, 1.0, 1.0));
    QCOMPARE(property.modeColorFont(), WatermarkColorModeUser);
    QVERIFY(property.colorBackground() == RgbaColor(1.0, 1.0, 1.0, 0.0));
    QCOMPARE(property.modeColorBackground(), WatermarkColorModeUser);
    QVERIFY(property.tavShadowProperty() == TavShadowProperty());
    QCOMPARE(property.nameFont(), QStringLiteral("Helvetica"));
    QCOMPARE(property.strokeWidth(), 0.0);
    QCOMPARE(property.bUseShadow(), true);
    QCOMPARE(property.bHide(), false);
    QCOMPARE(property.bSelected(), false);
    QCOMPARE(property.angleRotateRandomFrom(), 0.0);
    QCOMPARE(property.angleRotateRandomTo(), 0.0);
    QCOMPARE(property.ratioScaleRandomMin(), 1.0);
    QCOMPARE(property.ratioScaleRandomMax(), 1.0);
    QCOMPARE(property.sizeGridNumsCols(), QSizeF(1, 1));
    QCOMPARE(property.alphaWatermark(), 1.0);
    QCOMPARE(property.alphaBackground(), 0.0);
    QCOMPARE(property.alphaFont(), 1.0);
    QCOMPARE(property.styleUnderline(), WatermarkTextPropertyUnderlineStyleNone);
    QCOMPARE(property.styleUnderlinePattern(), WatermarkTextPropertyUnderlineStylePatternSolid);
    QVERIFY(property.colorUnderline() == property.colorFont());
}

// A new shadow is switched on, as is the record's bUseShadow, while an empty dictionary gives
// false for both.
void TestWatermarkTextProperty::newShadowHasTheDefaults()
{
    const TavShadowProperty shadow;
    QVERIFY(shadow.colorFrame() == RgbaColor(1.0, 1.0, 1.0, 1.0));
    QCOMPARE(shadow.widthFrameLine(), 1.0);
    QVERIFY(shadow.colorShadow() == RgbaColor(0.0, 0.0, 0.0, 1.0));
    QCOMPARE(shadow.sizeShadowOffset(), QSizeF(2.0, -2.0));
    QCOMPARE(shadow.radiusShadowBlur(), 2.0);
    QCOMPARE(shadow.bUse(), true);
}

// The month must have two digits and the milliseconds three, but day, hour, minute and second may
// have one or two: 2024-03-3 9:5:7.004 fits, 2024-3-3 9:5:7.004 does not. The constructor and
// newID() must give the same form.
void TestWatermarkTextProperty::identifierIsGmtTimeStamp()
{
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2}\\.\\d{3}$"));
    QVERIFY(form.match(TavWatermarkTextProperty().idWatermark()).hasMatch());
    QVERIFY(form.match(TavWatermarkTextProperty::newID()).hasMatch());
}

void TestWatermarkTextProperty::resetKeepsTheIdentifier()
{
    TavWatermarkTextProperty property = sampleProperty();
    property.reset();
    QCOMPARE(property.idWatermark(), QStringLiteral("2024-03-3 9:5:7.004"));
    // A new record brings its own identifier, so it takes over the kept one before the comparison;
    // otherwise the two would differ in that field.
    TavWatermarkTextProperty expected;
    expected.setIdWatermark(property.idWatermark());
    QVERIFY(property == expected);
}

// After the equality check, the copy's shadow, colours and title are changed and the source is
// looked at again. A copy that shared data with its source would carry those changes back.
void TestWatermarkTextProperty::copyKeepsTheIdentifierAndSharesNothing()
{
    const TavWatermarkTextProperty source = sampleProperty();
    TavWatermarkTextProperty copy = source.copy();
    QVERIFY(copy == source);
    QCOMPARE(copy.idWatermark(), source.idWatermark());

    TavShadowProperty shadow = copy.tavShadowProperty();
    shadow.setColorShadow(RgbaColor::white());
    copy.setTavShadowProperty(shadow);
    copy.setColorFont(RgbaColor::black());
    copy.setColorUnderline(RgbaColor::white());
    copy.setTitle(QStringLiteral("changed"));
    QVERIFY(source.tavShadowProperty() == sampleShadow());
    QVERIFY(source.colorFont() == RgbaColor(0.8, 0.1, 0.2, 0.9));
    QVERIFY(source.colorUnderline() == RgbaColor(0.0, 0.4, 0.0, 1.0));
    QCOMPARE(source.title(), QStringLiteral("Titel 日本"));

    TavShadowProperty shadowCopy = sampleShadow().copy();
    QVERIFY(shadowCopy == sampleShadow());
}

// For copyWithNewId() the rest of the record is proved equal by putting the source's identifier
// back before comparing. The two new identifiers are not compared with each other; each has to
// differ from the source.
void TestWatermarkTextProperty::copiesWithNewIdGetTheirOwn()
{
    const TavWatermarkTextProperty source = sampleProperty();
    const TavWatermarkTextProperty withNewId = source.copyWithNewId();
    const TavWatermarkTextProperty fromZone = source.copyWithZone();
    QVERIFY(withNewId.idWatermark() != source.idWatermark());
    QVERIFY(fromZone.idWatermark() != source.idWatermark());
    TavWatermarkTextProperty sameOtherwise = withNewId;
    sameOtherwise.setIdWatermark(source.idWatermark());
    QVERIFY(sameOtherwise == source);
}

// The pattern supplies the high byte and the style the low byte: thick (0x02) with dot (0x0100)
// gives 0x0102, and double (0x09) with dash (0x0200) gives 0x0209. Double is enumerator 3 but
// contributes 9, so the enumerator number cannot serve as the bit value.
void TestWatermarkTextProperty::composedUnderlineStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pattern");
    // The rows must stream qint64 values, because Qt Test rejects a value whose type differs from
    // that of its column.
    QTest::addColumn<qint64>("composed");
    QTest::newRow("none, solid") << 0 << 0 << qint64(0);
    QTest::newRow("single, solid") << 1 << 0 << qint64(0x01);
    QTest::newRow("thick, dot") << 2 << 1 << qint64(0x0102);
    QTest::newRow("double, dash") << 3 << 2 << qint64(0x0209);
    QTest::newRow("single, dash-dot") << 1 << 3 << qint64(0x0301);
    QTest::newRow("single, dash-dot-dot") << 1 << 4 << qint64(0x0401);
    QTest::newRow("single, by word") << 1 << 5 << qint64(0x8001);
    // By word sets 0x8000 even when there is no line style to combine it with.
    QTest::newRow("none, by word") << 0 << 5 << qint64(0x8000);
    // 4 and 6 lie one past the last style (0 to 3) and pattern (0 to 5); neither contributes a
    // bit.
    QTest::newRow("unknown style and pattern") << 4 << 6 << qint64(0);
}

void TestWatermarkTextProperty::composedUnderlineStyle()
{
    QFETCH(int, style);
    QFETCH(int, pattern);
    QFETCH(qint64, composed);
    TavWatermarkTextProperty property;
    property.setStyleUnderline(static_cast<WatermarkTextPropertyUnderlineStyle>(style));
    property.setStyleUnderlinePattern(static_cast<WatermarkTextPropertyUnderlineStylePattern>(pattern));
    QCOMPARE(property.getComposedUnderlineStyle(), composed);
}

// The 40 entries are 26 floats, nine integers, four strings and the nested shadow map, which
// counts as one. A new stored field must raise the count and, unless it is a float, join a key
// list.
void TestWatermarkTextProperty::dictionaryHasItsKeysAndKinds()
{
    const QVariantMap dict = TavWatermarkTextProperty().convertSelfToDictionary();
    QCOMPARE(dict.size(), 40);
    const QVariantMap shadow = dict.value(QStringLiteral("tavShadowProperty")).toMap();
    QCOMPARE(shadow.size(), 13);
    QStringList expectedShadowKeys = shadowKeys;
    // QVariantMap returns its keys sorted, while the list above is grouped by meaning.
    expectedShadowKeys.sort();
    QCOMPARE(shadow.keys(), expectedShadowKeys);
    verifyKinds(dict);
    verifyKinds(shadow);
    QCOMPARE(dict.value(QStringLiteral("bUseShadow")), QVariant(qint64(1)));
    QCOMPARE(shadow.value(QStringLiteral("bUse")), QVariant(qint64(1)));
    QCOMPARE(dict.value(QStringLiteral("rectPositionInDesignerCanvas.origin.y")), QVariant(0.01f));
    // The count alone would not notice a misspelt key, so some spellings are checked by name.
    for (const QString &key : {QStringLiteral("rectPositionInDesignerCanvas.size.height"),
                               QStringLiteral("colorUnderline.alphaComponent"),
                               QStringLiteral("sizeGridNumsCols.width"), QStringLiteral("angleRotateRandomTo"),
                               QStringLiteral("nameFont"), QStringLiteral("alphaFont")})
        QVERIFY2(dict.contains(key), qPrintable(key));
}

// A null string means no value, and its key is left out: two nulls lower 40 entries to 38. The
// empty but non-null watermarkContent still writes its key.
void TestWatermarkTextProperty::noneStringsLeaveTheirKeysOut()
{
    TavWatermarkTextProperty property;
    property.setTitle(QString());
    property.setIdWatermark(QString());
    const QVariantMap dict = property.convertSelfToDictionary();
    QCOMPARE(dict.size(), 38);
    QVERIFY(!dict.contains(QStringLiteral("title")));
    QVERIFY(!dict.contains(QStringLiteral("idWatermark")));
}

// The second row adds a real file, so a value or character that does not survive the file format
// fails there while the in-memory row still passes.
void TestWatermarkTextProperty::dictionaryReadsBackNarrowed_data()
{
    QTest::addColumn<bool>("throughFile");
    QTest::newRow("in memory") << false;
    QTest::newRow("through a property-list file") << true;
}

void TestWatermarkTextProperty::dictionaryReadsBackNarrowed()
{
    QFETCH(bool, throughFile);
    const QVariantMap dict = sampleProperty().convertSelfToDictionary();
    const TavWatermarkTextProperty back(throughFile ? PropertyListFile::roundTrip(dict) : dict);
    QVERIFY(back == narrowedSampleProperty());
    // Guards the narrowing itself: double(0.8f) and 0.8 differ by about 1.2e-8, far more than the
    // relative tolerance of about 1e-12 that QCOMPARE allows for doubles.
    QCOMPARE(back.colorFont().redComponent(), double(0.8f));
    QCOMPARE(back.idWatermark(), QStringLiteral("2024-03-3 9:5:7.004"));
    QCOMPARE(back.watermarkContent(), QStringLiteral("© 2024\nline two"));
    QCOMPARE(back.bHide(), true);
    QCOMPARE(back.tavShadowProperty().bUse(), false);
    QCOMPARE(back.sizeGridNumsCols(), QSizeF(3, 2));
    // Rounding happens once. A value already widened from a float converts back to the same float,
    // so the second conversion yields an equal dictionary.
    QCOMPARE(back.convertSelfToDictionary(), dict);
}

// Missing keys read as zero, false or null, not as construction defaults. Modes therefore take the
// enumerator with value 0: random colour and left alignment, where a new record has user colour
// and centre.
void TestWatermarkTextProperty::emptyDictionaryReadsZeros()
{
    // The braces make this a variable; with parentheses the line would declare a function.
    const TavWatermarkTextProperty property{QVariantMap()};
    QCOMPARE(property.tavWatermarkTextContentType(), TavWatermarkTextContentTypeUserText);
    QCOMPARE(property.modeTextAlign(), WatermarkTextAlignModeLeft);
    QCOMPARE(property.modeColorFont(), WatermarkColorModeRandom);
    QCOMPARE(property.modeColorBackground(), WatermarkColorModeRandom);
    QCOMPARE(property.rectPositionInDesignerCanvas(), QRectF(0, 0, 0, 0));
    QCOMPARE(property.sizeGridNumsCols(), QSizeF(0, 0));
    QVERIFY(property.colorFont() == RgbaColor(0, 0, 0, 0));
    QVERIFY(property.colorBackground() == RgbaColor(0, 0, 0, 0));
    QVERIFY(property.colorUnderline() == RgbaColor(0, 0, 0, 0));
    QVERIFY(property.title().isNull());
    QVERIFY(property.idWatermark().isNull());
    QVERIFY(property.watermarkContent().isNull());
    QVERIFY(property.nameFont().isNull());
    QCOMPARE(property.bUseShadow(), false);
    QCOMPARE(property.ratioScaleRandomMax(), 0.0);
    QCOMPARE(property.alphaFont(), 0.0);

    const TavShadowProperty &shadow = property.tavShadowProperty();
    QVERIFY(shadow.colorFrame() == RgbaColor(0, 0, 0, 0));
    QVERIFY(shadow.colorShadow() == RgbaColor(0, 0, 0, 0));
    QCOMPARE(shadow.sizeShadowOffset(), QSizeF(0, 0));
    QCOMPARE(shadow.radiusShadowBlur(), 0.0);
    QCOMPARE(shadow.widthFrameLine(), 0.0);
    QCOMPARE(shadow.bUse(), false);

    // reset() keeps an identifier that exists, but a record read without one receives a new one
    // here.
    TavWatermarkTextProperty reset = property;
    reset.reset();
    QVERIFY(!reset.idWatermark().isNull());
}

// The names stand in enumerator order: random colour comes first, matching the zero read from an
// empty dictionary, and the four styles and six patterns match the numbers 0 to 3 and 0 to 5 in
// the composed-style rows. A name inserted in the middle would shift those after it.
void TestWatermarkTextProperty::nameLists()
{
    using P = TavWatermarkTextProperty;
    QCOMPARE(P::getWatermarkTextContentTypeName(),
             QStringList({QStringLiteral("User Text"), QStringLiteral("File Name"), QStringLiteral("Image Shot Time"),
                          QStringLiteral("File Create Time"), QStringLiteral("GPStamp")}));
    QCOMPARE(P::getWatermarkTextAlignModeName(),
             QStringList({QStringLiteral("Left Align"), QStringLiteral("Center Align"), QStringLiteral("Right Align")}));
    const QStringList colorModes{QStringLiteral("Random Color"), QStringLiteral("User Color")};
    QCOMPARE(P::getWatermarkFontColorModeName(), colorModes);
    QCOMPARE(P::getWatermarkBackgroundColorModeName(), colorModes);
    QCOMPARE(P::getWatermarkTextPropertyUnderlineStyleName(),
             QStringList({QStringLiteral("None"), QStringLiteral("Single"), QStringLiteral("Thick"),
                          QStringLiteral("Double")}));
    QCOMPARE(P::getWatermarkTextPropertyUnderlineStylePatternName(),
             QStringList({QStringLiteral("Solid"), QStringLiteral("Dot"), QStringLiteral("Dash"),
                          QStringLiteral("DashDot"), QStringLiteral("DashDotDot"),
                          QStringLiteral("UnderlineByWord")}));
}

// Creates a QCoreApplication, so no display is needed. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file instead of a header.
QTEST_GUILESS_MAIN(TestWatermarkTextProperty)
#include "tst_watermarktextproperty.moc"
