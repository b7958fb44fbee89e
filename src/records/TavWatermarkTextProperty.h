#pragma once

#include "platform/RgbaColor.h"
#include "platform/UnderlineStyles.h"
#include "records/TavShadowProperty.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What a text watermark shows.
enum TavWatermarkTextContentType : quint32 {
    TavWatermarkTextContentTypeUserText = 0,
    TavWatermarkTextContentTypeFileName = 1,
    TavWatermarkTextContentTypeImageShotTime = 2,
    TavWatermarkTextContentTypeFileCreateTime = 3,
    TavWatermarkTextContentTypeGPStamp = 4,
};

enum WatermarkTextAlignMode : quint32 {
    WatermarkTextAlignModeLeft = 0,
    WatermarkTextAlignModeCenter = 1,
    WatermarkTextAlignModeRight = 2,
};

// Whether a colour is drawn at random or is the user's.
enum WatermarkColorMode : quint32 {
    WatermarkColorModeRandom = 0,
    WatermarkColorModeUser = 1,
};

// One text watermark: its text, where it stands on the image (fractions of the
// image's width and height, origin bottom-left), font, colours, opacities, stroke,
// underline, shadow, random rotation and scale ranges and a repeat grid.
class TavWatermarkTextProperty
{
public:
    // Defaults, with a new identifier.
    TavWatermarkTextProperty();
    // Starts from the defaults, then reads every key: a missing key reads as 0,
    // false or none; a missing "idWatermark" leaves the record without identifier.
    explicit TavWatermarkTextProperty(const QVariantMap &dict);

    // Every field back to its default; an identifier the record has is kept.
    void reset();
    // The same watermark: the identifier is kept. The C++ copy constructor does the same.
    TavWatermarkTextProperty copy() const;
    // A new watermark with the same settings and its own identifier.
    TavWatermarkTextProperty copyWithNewId() const;
    // What a copying collection receives: a new watermark, as copyWithNewId().
    TavWatermarkTextProperty copyWithZone() const;
    void parseDictionary(const QVariantMap &dict);
    // 40 keys, "tavShadowProperty" holding the shadow's own 13; strings that are none
    // are left out, flags are stored as the integers 0 or 1.
    QVariantMap convertSelfToDictionary() const;

    // The current time in GMT as "yyyy-MM-d H:m:s.SSS": records made in the same
    // millisecond share it.
    static QString newID();
    // Style bits 0x01 single, 0x02 thick, 0x09 double, or'ed with the pattern bits
    // 0x100 dot, 0x200 dash, 0x300 dash-dot, 0x400 dash-dot-dot, 0x8000 by word.
    qint64 getComposedUnderlineStyle() const;

    static QStringList getWatermarkTextContentTypeName();
    static QStringList getWatermarkTextAlignModeName();
    static QStringList getWatermarkFontColorModeName();
    static QStringList getWatermarkBackgroundColorModeName();
    static QStringList getWatermarkTextPropertyUnderlineStyleName();
    static QStringList getWatermarkTextPropertyUnderlineStylePatternName();

    bool operator==(const TavWatermarkTextProperty &other) const;
    bool operator!=(const TavWatermarkTextProperty &other) const { return !(*this == other); }

    TavWatermarkTextContentType tavWatermarkTextContentType() const { return m_tavWatermarkTextContentType; }
    void setTavWatermarkTextContentType(TavWatermarkTextContentType type) { m_tavWatermarkTextContentType = type; }
    WatermarkTextAlignMode modeTextAlign() const { return m_modeTextAlign; }
    void setModeTextAlign(WatermarkTextAlignMode modeTextAlign) { m_modeTextAlign = modeTextAlign; }
    QRectF rectPositionInDesignerCanvas() const { return m_rectPositionInDesignerCanvas; }
    void setRectPositionInDesignerCanvas(const QRectF &rect) { m_rectPositionInDesignerCanvas = rect; }
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    const QString &idWatermark() const { return m_idWatermark; }
    void setIdWatermark(const QString &idWatermark) { m_idWatermark = idWatermark; }
    const QString &watermarkContent() const { return m_watermarkContent; }
    void setWatermarkContent(const QString &watermarkContent) { m_watermarkContent = watermarkContent; }
    const RgbaColor &colorFont() const { return m_colorFont; }
    void setColorFont(const RgbaColor &colorFont) { m_colorFont = colorFont; }
    WatermarkColorMode modeColorFont() const { return m_modeColorFont; }
    void setModeColorFont(WatermarkColorMode modeColorFont) { m_modeColorFont = modeColorFont; }
    const RgbaColor &colorBackground() const { return m_colorBackground; }
    void setColorBackground(const RgbaColor &colorBackground) { m_colorBackground = colorBackground; }
    WatermarkColorMode modeColorBackground() const { return m_modeColorBackground; }
    void setModeColorBackground(WatermarkColorMode modeColorBackground) { m_modeColorBackground = modeColorBackground; }
    const TavShadowProperty &tavShadowProperty() const { return m_tavShadowProperty; }
    // The shadow itself, for an editor that changes it in place.
    TavShadowProperty &tavShadowProperty() { return m_tavShadowProperty; }
    void setTavShadowProperty(const TavShadowProperty &tavShadowProperty) { m_tavShadowProperty = tavShadowProperty; }
    const QString &nameFont() const { return m_nameFont; }
    void setNameFont(const QString &nameFont) { m_nameFont = nameFont; }
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double strokeWidth) { m_strokeWidth = strokeWidth; }
    bool bUseShadow() const { return m_bUseShadow; }
    void setBUseShadow(bool bUseShadow) { m_bUseShadow = bUseShadow; }
    bool bHide() const { return m_bHide; }
    void setBHide(bool bHide) { m_bHide = bHide; }
    bool bSelected() const { return m_bSelected; }
    void setBSelected(bool bSelected) { m_bSelected = bSelected; }
    double angleRotateRandomFrom() const { return m_angleRotateRandomFrom; }
    void setAngleRotateRandomFrom(double angle) { m_angleRotateRandomFrom = angle; }
    double angleRotateRandomTo() const { return m_angleRotateRandomTo; }
    void setAngleRotateRandomTo(double angle) { m_angleRotateRandomTo = angle; }
    double ratioScaleRandomMin() const { return m_ratioScaleRandomMin; }
    void setRatioScaleRandomMin(double ratio) { m_ratioScaleRandomMin = ratio; }
    double ratioScaleRandomMax() const { return m_ratioScaleRandomMax; }
    void setRatioScaleRandomMax(double ratio) { m_ratioScaleRandomMax = ratio; }
    // Width: the number of columns; height: the number of rows.
    QSizeF sizeGridNumsCols() const { return m_sizeGridNumsCols; }
    void setSizeGridNumsCols(const QSizeF &sizeGridNumsCols) { m_sizeGridNumsCols = sizeGridNumsCols; }
    double alphaWatermark() const { return m_alphaWatermark; }
    void setAlphaWatermark(double alpha) { m_alphaWatermark = alpha; }
    double alphaBackground() const { return m_alphaBackground; }
    void setAlphaBackground(double alpha) { m_alphaBackground = alpha; }
    double alphaFont() const { return m_alphaFont; }
    void setAlphaFont(double alpha) { m_alphaFont = alpha; }
    WatermarkTextPropertyUnderlineStyle styleUnderline() const { return m_styleUnderline; }
    void setStyleUnderline(WatermarkTextPropertyUnderlineStyle style) { m_styleUnderline = style; }
    WatermarkTextPropertyUnderlineStylePattern styleUnderlinePattern() const { return m_styleUnderlinePattern; }
    void setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePattern pattern) { m_styleUnderlinePattern = pattern; }
    const RgbaColor &colorUnderline() const { return m_colorUnderline; }
    void setColorUnderline(const RgbaColor &colorUnderline) { m_colorUnderline = colorUnderline; }

private:
    TavWatermarkTextContentType m_tavWatermarkTextContentType = TavWatermarkTextContentTypeUserText;
    WatermarkTextAlignMode m_modeTextAlign = WatermarkTextAlignModeLeft;
    QRectF m_rectPositionInDesignerCanvas;
    QString m_title;
    QString m_idWatermark;
    QString m_watermarkContent;
    RgbaColor m_colorFont;
    WatermarkColorMode m_modeColorFont = WatermarkColorModeRandom;
    RgbaColor m_colorBackground;
    WatermarkColorMode m_modeColorBackground = WatermarkColorModeRandom;
    TavShadowProperty m_tavShadowProperty;
    QString m_nameFont;
    double m_strokeWidth = 0.0;
    bool m_bUseShadow = false;
    bool m_bHide = false;
    bool m_bSelected = false;
    double m_angleRotateRandomFrom = 0.0;
    double m_angleRotateRandomTo = 0.0;
    double m_ratioScaleRandomMin = 0.0;
    double m_ratioScaleRandomMax = 0.0;
    QSizeF m_sizeGridNumsCols;
    double m_alphaWatermark = 0.0;
    double m_alphaBackground = 0.0;
    double m_alphaFont = 0.0;
    WatermarkTextPropertyUnderlineStyle m_styleUnderline = WatermarkTextPropertyUnderlineStyleNone;
    WatermarkTextPropertyUnderlineStylePattern m_styleUnderlinePattern = WatermarkTextPropertyUnderlineStylePatternSolid;
    RgbaColor m_colorUnderline;
};
