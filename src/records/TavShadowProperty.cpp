/*
 * Supplies the defaults, dictionary form and comparison of a shadow and frame-line style. The
 * dictionary constructor runs reset() and then parseDictionary(), which sets the same six fields
 * again. parseDictionary() and convertSelfToDictionary() share the keys below and must stay in
 * step.
 */
#include "records/TavShadowProperty.h"

#include "records/ExactCompare.h"
#include "records/RecordDictionary.h"

namespace {

const QString keyColorFrame = QStringLiteral("colorFrame");
const QString keyColorShadow = QStringLiteral("colorShadow");
const QString keyWidthFrameLine = QStringLiteral("widthFrameLine");
const QString keySizeShadowOffset = QStringLiteral("sizeShadowOffset");
const QString keyRadiusShadowBlur = QStringLiteral("radiusShadowBlur");
const QString keyBUse = QStringLiteral("bUse");

} // namespace

TavShadowProperty::TavShadowProperty()
{
    reset();
}

TavShadowProperty::TavShadowProperty(const QVariantMap &dict)
{
    reset();
    parseDictionary(dict);
}

void TavShadowProperty::reset()
{
    setColorFrame(RgbaColor(1.0, 1.0, 1.0, 1.0));
    setColorShadow(RgbaColor(0.0, 0.0, 0.0, 1.0));
    setSizeShadowOffset(QSizeF(2.0, -2.0));
    setWidthFrameLine(1.0);
    setRadiusShadowBlur(2.0);
    setBUse(true);
}

TavShadowProperty TavShadowProperty::copy() const
{
    return *this;
}

// A missing key does not keep the default: without "widthFrameLine" the width becomes 0.0, not
// 1.0.
void TavShadowProperty::parseDictionary(const QVariantMap &dict)
{
    using D = RecordDictionary;
    setColorFrame(D::readColor(dict, keyColorFrame));
    setColorShadow(D::readColor(dict, keyColorShadow));
    setWidthFrameLine(D::readReal(dict, keyWidthFrameLine));
    setSizeShadowOffset(D::readSize(dict, keySizeShadowOffset));
    setRadiusShadowBlur(D::readReal(dict, keyRadiusShadowBlur));
    // Read as an integer, so a stored 0.5 is cut to 0 and gives false, where readBool() would give
    // true. A missing key also gives false, although reset() sets true.
    setBUse(D::readInteger(dict, keyBUse) != 0);
}

QVariantMap TavShadowProperty::convertSelfToDictionary() const
{
    using D = RecordDictionary;
    QVariantMap dict;
    D::insertColor(dict, keyColorFrame, m_colorFrame);
    D::insertColor(dict, keyColorShadow, m_colorShadow);
    D::insertReal(dict, keyWidthFrameLine, m_widthFrameLine);
    D::insertSize(dict, keySizeShadowOffset, m_sizeShadowOffset);
    D::insertReal(dict, keyRadiusShadowBlur, m_radiusShadowBlur);
    // Written as the number 1 or 0, not as a boolean; readInteger() would accept either.
    D::insertInteger(dict, keyBUse, m_bUse ? 1 : 0);
    return dict;
}

bool TavShadowProperty::operator==(const TavShadowProperty &other) const
{
    // The offset goes through ExactCompare because the == of QSizeF is approximate.
    return m_colorFrame == other.m_colorFrame && m_widthFrameLine == other.m_widthFrameLine
        && m_colorShadow == other.m_colorShadow && ExactCompare::equal(m_sizeShadowOffset, other.m_sizeShadowOffset)
        && m_radiusShadowBlur == other.m_radiusShadowBlur && m_bUse == other.m_bUse;
}
