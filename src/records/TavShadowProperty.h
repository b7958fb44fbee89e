#pragma once

#include "platform/RgbaColor.h"

#include <QSizeF>
#include <QVariantMap>

// The shadow of a text watermark. Its dictionary form nests inside the text record's.
class TavShadowProperty
{
public:
    TavShadowProperty();
    // Starts from the defaults, then reads every key: a missing key reads as 0 or false.
    explicit TavShadowProperty(const QVariantMap &dict);

    void reset();
    TavShadowProperty copy() const;
    void parseDictionary(const QVariantMap &dict);
    // 13 keys; the use flag is stored as the integer 0 or 1.
    QVariantMap convertSelfToDictionary() const;

    bool operator==(const TavShadowProperty &other) const;
    bool operator!=(const TavShadowProperty &other) const { return !(*this == other); }

    const RgbaColor &colorFrame() const { return m_colorFrame; }
    void setColorFrame(const RgbaColor &colorFrame) { m_colorFrame = colorFrame; }
    double widthFrameLine() const { return m_widthFrameLine; }
    void setWidthFrameLine(double widthFrameLine) { m_widthFrameLine = widthFrameLine; }
    const RgbaColor &colorShadow() const { return m_colorShadow; }
    void setColorShadow(const RgbaColor &colorShadow) { m_colorShadow = colorShadow; }
    // A positive width points right, a positive height up.
    QSizeF sizeShadowOffset() const { return m_sizeShadowOffset; }
    void setSizeShadowOffset(const QSizeF &sizeShadowOffset) { m_sizeShadowOffset = sizeShadowOffset; }
    double radiusShadowBlur() const { return m_radiusShadowBlur; }
    void setRadiusShadowBlur(double radiusShadowBlur) { m_radiusShadowBlur = radiusShadowBlur; }
    bool bUse() const { return m_bUse; }
    void setBUse(bool bUse) { m_bUse = bUse; }

private:
    RgbaColor m_colorFrame;
    double m_widthFrameLine = 0.0;
    RgbaColor m_colorShadow;
    QSizeF m_sizeShadowOffset;
    double m_radiusShadowBlur = 0.0;
    bool m_bUse = false;
};
