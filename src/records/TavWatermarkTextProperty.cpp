/*
 * Gives a text watermark record its defaults, its dictionary form and its equality. Both
 * constructors run reset(), and the one taking a dictionary then lets parseDictionary() overwrite
 * each field. convertSelfToDictionary() writes under the same key constants that parseDictionary()
 * reads, so a record survives the trip out and back. A new field has to be added in four places:
 * reset(), parseDictionary(), convertSelfToDictionary() and operator==; left out of one, it would
 * be lost or ignored without an error.
 */
#include "records/TavWatermarkTextProperty.h"

#include "platform/Timestamp.h"
#include "records/ExactCompare.h"
#include "records/RecordDictionary.h"

namespace {

// These strings are the stored format. Changing one makes dictionaries written earlier look as if
// the key were missing, and the field then reads as 0, false or none.
const QString keyContentType = QStringLiteral("tavWatermarkTextContentType");
const QString keyRectPosition = QStringLiteral("rectPositionInDesignerCanvas");
const QString keyTitle = QStringLiteral("title");
const QString keyIdWatermark = QStringLiteral("idWatermark");
const QString keyWatermarkContent = QStringLiteral("watermarkContent");
const QString keyColorFont = QStringLiteral("colorFont");
const QString keyColorUnderline = QStringLiteral("colorUnderline");
const QString keyColorBackground = QStringLiteral("colorBackground");
const QString keyShadow = QStringLiteral("tavShadowProperty");
const QString keyNameFont = QStringLiteral("nameFont");
const QString keyStrokeWidth = QStringLiteral("strokeWidth");
// Belongs to the text record. The nested shadow dictionary has a use flag of its own, and nothing
// here keeps the two in step.
const QString keyBUseShadow = QStringLiteral("bUseShadow");
const QString keyBHide = QStringLiteral("bHide");
const QString keyBSelected = QStringLiteral("bSelected");
const QString keyModeColorFont = QStringLiteral("modeColorFont");
const QString keyModeColorBackground = QStringLiteral("modeColorBackground");
const QString keyAngleFrom = QStringLiteral("angleRotateRandomFrom");
const QString keyAngleTo = QStringLiteral("angleRotateRandomTo");
const QString keyRatioMin = QStringLiteral("ratioScaleRandomMin");
const QString keyRatioMax = QStringLiteral("ratioScaleRandomMax");
const QString keyGrid = QStringLiteral("sizeGridNumsCols");
const QString keyAlphaWatermark = QStringLiteral("alphaWatermark");
const QString keyAlphaBackground = QStringLiteral("alphaBackground");
const QString keyAlphaFont = QStringLiteral("alphaFont");
const QString keyModeTextAlign = QStringLiteral("modeTextAlign");
const QString keyStyleUnderline = QStringLiteral("styleUnderline");
const QString keyStyleUnderlinePattern = QStringLiteral("styleUnderlinePattern");

// Double is 0x09 and so contains the bit of single, 0x01: code that reads the result has to
// compare the whole style part, since a test for 0x01 alone also matches double. A number outside
// the named styles, which parseDictionary() can let in, gives 0 like no underline.
qint64 underlineStyleBits(WatermarkTextPropertyUnderlineStyle style)
{
    switch (style) {
    case WatermarkTextPropertyUnderlineStyleSingle:
        return 0x01;
    case WatermarkTextPropertyUnderlineStyleThick:
        return 0x02;
    case WatermarkTextPropertyUnderlineStyleDouble:
        return 0x09;
    default:
        return 0;
    }
}

// The values from 0x100 to 0x400 are numbers in one bit field and not separate flags: dash-dot,
// 0x300, equals dot or'ed with dash. Only by word has a bit to itself. Solid and unknown numbers
// give 0.
qint64 underlinePatternBits(WatermarkTextPropertyUnderlineStylePattern pattern)
{
    switch (pattern) {
    case WatermarkTextPropertyUnderlineStylePatternDot:
        return 0x100;
    case WatermarkTextPropertyUnderlineStylePatternDash:
        return 0x200;
    case WatermarkTextPropertyUnderlineStylePatternDashDot:
        return 0x300;
    case WatermarkTextPropertyUnderlineStylePatternDashDotDot:
        return 0x400;
    case WatermarkTextPropertyUnderlineStylePatternUnderlineByWord:
        return 0x8000;
    default:
        return 0;
    }
}

qint64 flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// The identifier is still null at this point, so reset() gives the new record one.
TavWatermarkTextProperty::TavWatermarkTextProperty()
{
    reset();
}

// parseDictionary() assigns each field that reset() sets, so a default does not show through where
// a key is missing: without "alphaWatermark" the opacity is 0.0 and not 1.0.
TavWatermarkTextProperty::TavWatermarkTextProperty(const QVariantMap &dict)
{
    reset();
    parseDictionary(dict);
}

// The members' own initial values are mostly zeros, a scale of 0 among them, so a record is only
// usable once this has run.
void TavWatermarkTextProperty::reset()
{
    setTavWatermarkTextContentType(TavWatermarkTextContentTypeUserText);
    // With the origin at the bottom left this is the right half of the image, x from 0.5 to 1.0,
    // in a band near the bottom, y from 0.01 to 0.21.
    setRectPositionInDesignerCanvas(QRectF(0.5, 0.01, 0.5, 0.2));
    setTitle(QStringLiteral("Text"));
    // Tests for null, so resetting a record in use does not change which watermark it is. After
    // parsing a dictionary without an identifier the field is null again, and a later reset()
    // fills it.
    if (m_idWatermark.isNull())
        setIdWatermark(newID());
    setWatermarkContent(QStringLiteral(""));
    setColorFont(RgbaColor(1.0, 1.0, 1.0, 1.0));
    // The background starts out transparent twice over, through this opacity and through the alpha
    // of its colour two lines below. They are separate fields, and setting one leaves the other as
    // it is.
    setAlphaBackground(0.0);
    setAlphaFont(1.0);
    setColorBackground(RgbaColor(1.0, 1.0, 1.0, 0.0));
    // Assigns into the existing member, so a reference taken earlier from tavShadowProperty()
    // stays valid and now shows the default shadow.
    setTavShadowProperty(TavShadowProperty());
    setNameFont(QStringLiteral("Helvetica"));
    setStrokeWidth(0.0);
    setBUseShadow(true);
    setBHide(false);
    setBSelected(false);
    setAngleRotateRandomFrom(0.0);
    setAngleRotateRandomTo(0.0);
    // Equal ends make a range of no width: the scale is exactly 1, just as the two angles above
    // allow only 0.
    setRatioScaleRandomMin(1.0);
    setRatioScaleRandomMax(1.0);
    setSizeGridNumsCols(QSizeF(1.0, 1.0));
    setAlphaWatermark(1.0);
    setModeColorFont(WatermarkColorModeUser);
    setModeColorBackground(WatermarkColorModeUser);
    setModeTextAlign(WatermarkTextAlignModeCenter);
    setStyleUnderline(WatermarkTextPropertyUnderlineStyleNone);
    setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePatternSolid);
    // Has to come after setColorFont(), because it copies the value held at that moment; placed
    // earlier, it would take the font colour from before the reset. The colours are not linked
    // afterwards, so a later change of the font colour leaves the underline alone.
    setColorUnderline(colorFont());
}

// All members are values, so the copy can be changed without touching this record, the shadow
// included.
TavWatermarkTextProperty TavWatermarkTextProperty::copy() const
{
    return *this;
}

// The identifier counts in operator==, so the result differs from its source even though all other
// settings match, unless both identifiers were made in the same millisecond.
TavWatermarkTextProperty TavWatermarkTextProperty::copyWithNewId() const
{
    TavWatermarkTextProperty result = copy();
    result.setIdWatermark(newID());
    return result;
}

TavWatermarkTextProperty TavWatermarkTextProperty::copyWithZone() const
{
    return copyWithNewId();
}

// Reads the fields independently of each other and checks no ranges. Enumerations are cast from
// the stored integer, so an unknown number is kept as it is. A missing key means the enumerator 0,
// which differs from the default in places: left and not centre alignment, random and not user
// colours.
void TavWatermarkTextProperty::parseDictionary(const QVariantMap &dict)
{
    using D = RecordDictionary;
    setTavWatermarkTextContentType(static_cast<TavWatermarkTextContentType>(D::readInteger(dict, keyContentType)));
    setRectPositionInDesignerCanvas(D::readRect(dict, keyRectPosition));
    setTitle(D::readString(dict, keyTitle));
    // Replaces the identifier even on a record that already had one, so parsing into an existing
    // record also takes over the identity of the stored one.
    setIdWatermark(D::readString(dict, keyIdWatermark));
    setWatermarkContent(D::readString(dict, keyWatermarkContent));
    setColorFont(D::readColor(dict, keyColorFont));
    setColorUnderline(D::readColor(dict, keyColorUnderline));
    setColorBackground(D::readColor(dict, keyColorBackground));
    // A missing shadow dictionary becomes an empty one, which the shadow reads as zeros and false;
    // it is not treated as an error.
    setTavShadowProperty(TavShadowProperty(D::readDictionary(dict, keyShadow).value_or(QVariantMap())));
    setNameFont(D::readString(dict, keyNameFont));
    setStrokeWidth(D::readReal(dict, keyStrokeWidth));
    // Any integer other than 0 counts as true: a stored 2 turns the flag on and is written back as
    // 1.
    setBUseShadow(D::readInteger(dict, keyBUseShadow) != 0);
    setBHide(D::readInteger(dict, keyBHide) != 0);
    setBSelected(D::readInteger(dict, keyBSelected) != 0);
    setModeColorFont(static_cast<WatermarkColorMode>(D::readInteger(dict, keyModeColorFont)));
    setModeColorBackground(static_cast<WatermarkColorMode>(D::readInteger(dict, keyModeColorBackground)));
    setAngleRotateRandomFrom(D::readReal(dict, keyAngleFrom));
    setAngleRotateRandomTo(D::readReal(dict, keyAngleTo));
    setRatioScaleRandomMin(D::readReal(dict, keyRatioMin));
    setRatioScaleRandomMax(D::readReal(dict, keyRatioMax));
    setSizeGridNumsCols(D::readSize(dict, keyGrid));
    setAlphaWatermark(D::readReal(dict, keyAlphaWatermark));
    setAlphaBackground(D::readReal(dict, keyAlphaBackground));
    setAlphaFont(D::readReal(dict, keyAlphaFont));
    setModeTextAlign(static_cast<WatermarkTextAlignMode>(D::readInteger(dict, keyModeTextAlign)));
    setStyleUnderline(static_cast<WatermarkTextPropertyUnderlineStyle>(D::readInteger(dict, keyStyleUnderline)));
    setStyleUnderlinePattern(
        static_cast<WatermarkTextPropertyUnderlineStylePattern>(D::readInteger(dict, keyStyleUnderlinePattern)));
}

QVariantMap TavWatermarkTextProperty::convertSelfToDictionary() const
{
    using D = RecordDictionary;
    QVariantMap dict;
    D::insertInteger(dict, keyContentType, m_tavWatermarkTextContentType);
    D::insertRect(dict, keyRectPosition, m_rectPositionInDesignerCanvas);
    D::insertString(dict, keyTitle, m_title);
    D::insertString(dict, keyIdWatermark, m_idWatermark);
    D::insertString(dict, keyWatermarkContent, m_watermarkContent);
    D::insertColor(dict, keyColorFont, m_colorFont);
    D::insertColor(dict, keyColorUnderline, m_colorUnderline);
    D::insertColor(dict, keyColorBackground, m_colorBackground);
    // The shadow goes in as a map under its own key, so its keys cannot clash with those of the
    // text record.
    dict.insert(keyShadow, m_tavShadowProperty.convertSelfToDictionary());
    D::insertString(dict, keyNameFont, m_nameFont);
    D::insertReal(dict, keyStrokeWidth, m_strokeWidth);
    D::insertInteger(dict, keyBUseShadow, flag(m_bUseShadow));
    D::insertInteger(dict, keyBHide, flag(m_bHide));
    D::insertInteger(dict, keyBSelected, flag(m_bSelected));
    D::insertInteger(dict, keyModeColorFont, m_modeColorFont);
    D::insertInteger(dict, keyModeColorBackground, m_modeColorBackground);
    D::insertReal(dict, keyAngleFrom, m_angleRotateRandomFrom);
    D::insertReal(dict, keyAngleTo, m_angleRotateRandomTo);
    D::insertReal(dict, keyRatioMin, m_ratioScaleRandomMin);
    D::insertReal(dict, keyRatioMax, m_ratioScaleRandomMax);
    D::insertSize(dict, keyGrid, m_sizeGridNumsCols);
    D::insertReal(dict, keyAlphaWatermark, m_alphaWatermark);
    D::insertReal(dict, keyAlphaBackground, m_alphaBackground);
    D::insertReal(dict, keyAlphaFont, m_alphaFont);
    D::insertInteger(dict, keyModeTextAlign, m_modeTextAlign);
    D::insertInteger(dict, keyStyleUnderline, m_styleUnderline);
    D::insertInteger(dict, keyStyleUnderlinePattern, m_styleUnderlinePattern);
    return dict;
}

QString TavWatermarkTextProperty::newID()
{
    return Timestamp::gmtCompact();
}

// Style bits stay below 0x10 and pattern bits start at 0x100, so the two halves can be told apart
// again: double with dash is 0x09 | 0x200 = 0x209. The pattern is added even when the style is
// none, so none with dot gives 0x100 and not 0.
qint64 TavWatermarkTextProperty::getComposedUnderlineStyle() const
{
    return underlineStyleBits(m_styleUnderline) | underlinePatternBits(m_styleUnderlinePattern);
}

// The position in the list is the enumerator's value, for instance 2 for "Image Shot Time". A new
// content type needs its name at the matching place. The alignment and colour mode lists below
// follow the same rule.
QStringList TavWatermarkTextProperty::getWatermarkTextContentTypeName()
{
    return {QStringLiteral("User Text"), QStringLiteral("File Name"), QStringLiteral("Image Shot Time"),
            QStringLiteral("File Create Time"), QStringLiteral("GPStamp")};
}

QStringList TavWatermarkTextProperty::getWatermarkTextAlignModeName()
{
    return {QStringLiteral("Left Align"), QStringLiteral("Center Align"), QStringLiteral("Right Align")};
}

QStringList TavWatermarkTextProperty::getWatermarkFontColorModeName()
{
    return {QStringLiteral("Random Color"), QStringLiteral("User Color")};
}

// Both colour modes are of the type WatermarkColorMode, so one list serves both and they cannot
// drift apart.
QStringList TavWatermarkTextProperty::getWatermarkBackgroundColorModeName()
{
    return getWatermarkFontColorModeName();
}

// None comes first, then the styles in the order of the cases in underlineStyleBits(); the pattern
// names below likewise put Solid ahead of the order in underlinePatternBits().
QStringList TavWatermarkTextProperty::getWatermarkTextPropertyUnderlineStyleName()
{
    return {QStringLiteral("None"), QStringLiteral("Single"), QStringLiteral("Thick"), QStringLiteral("Double")};
}

QStringList TavWatermarkTextProperty::getWatermarkTextPropertyUnderlineStylePatternName()
{
    return {QStringLiteral("Solid"), QStringLiteral("Dot"), QStringLiteral("Dash"), QStringLiteral("DashDot"),
            QStringLiteral("DashDotDot"), QStringLiteral("UnderlineByWord")};
}

// Compares the whole state, identifier, selection and hiding included, so merely selecting a
// watermark makes it unequal to an earlier copy. Plain doubles are compared without tolerance, and
// a NaN makes a record unequal even to itself. Qt's own == is fuzzy for QRectF and QSizeF and
// treats null and empty strings as equal, which is why those fields go through ExactCompare.
bool TavWatermarkTextProperty::operator==(const TavWatermarkTextProperty &other) const
{
    using E = ExactCompare;
    return m_tavWatermarkTextContentType == other.m_tavWatermarkTextContentType
        && m_modeTextAlign == other.m_modeTextAlign
        && E::equal(m_rectPositionInDesignerCanvas, other.m_rectPositionInDesignerCanvas)
        && E::equal(m_title, other.m_title) && E::equal(m_idWatermark, other.m_idWatermark)
        && E::equal(m_watermarkContent, other.m_watermarkContent) && m_colorFont == other.m_colorFont
        && m_modeColorFont == other.m_modeColorFont && m_colorBackground == other.m_colorBackground
        && m_modeColorBackground == other.m_modeColorBackground && m_tavShadowProperty == other.m_tavShadowProperty
        && E::equal(m_nameFont, other.m_nameFont) && m_strokeWidth == other.m_strokeWidth
        && m_bUseShadow == other.m_bUseShadow && m_bHide == other.m_bHide && m_bSelected == other.m_bSelected
        && m_angleRotateRandomFrom == other.m_angleRotateRandomFrom
        && m_angleRotateRandomTo == other.m_angleRotateRandomTo
        && m_ratioScaleRandomMin == other.m_ratioScaleRandomMin && m_ratioScaleRandomMax == other.m_ratioScaleRandomMax
        && E::equal(m_sizeGridNumsCols, other.m_sizeGridNumsCols) && m_alphaWatermark == other.m_alphaWatermark
        && m_alphaBackground == other.m_alphaBackground && m_alphaFont == other.m_alphaFont
        && m_styleUnderline == other.m_styleUnderline && m_styleUnderlinePattern == other.m_styleUnderlinePattern
        && m_colorUnderline == other.m_colorUnderline;
}
