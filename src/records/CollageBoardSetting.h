/*
 * Declares a plain value object for a collage board's canvas, its image and canvas frames and its
 * output options. The setters store what they are given without a range check or a notification,
 * and the getters return it unchanged, so callers must keep the values sensible. Both constructors
 * call reset, so the starting values are those set there and not the initialisers beside the
 * fields.
 */
#pragma once

#include "platform/RgbaColor.h"
#include "records/ImageDisplayType.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What an export produces; only OutputTypeIndependentImage writes files.
enum OutputType : quint32 {
    // The numbers are also positions in the two name lists, so a new type needs an entry at the
    // same place in both.
    OutputTypeCollage = 0,
    OutputTypeGroupImages = 1,
    OutputTypeIndependentImage = 2,
};

// The board's canvas settings; held in memory only, so it has no dictionary form.
class CollageBoardSetting
{
public:
    CollageBoardSetting();
    // The dictionary is not read: the result equals the plain constructor's.
    explicit CollageBoardSetting(const QVariantMap &dict);

    // Overwrites all fields, so nothing set earlier survives; the image frame width, for example,
    // goes back to 1.0 and the resolution to 72.0.
    void reset();
    // Returns an independent value: setters called on it leave this object alone.
    CollageBoardSetting copy() const;

    static QStringList getOutputTypeNameList();
    static QStringList getOutputTypeNameCommentList();

    // Sizes and strings go through ExactCompare, the other fields through their own ==, so even a
    // tiny difference in a size counts.
    bool operator==(const CollageBoardSetting &other) const;
    bool operator!=(const CollageBoardSetting &other) const { return !(*this == other); }

    // The reference points into this object: it shows later changes and must not outlive it. The
    // same goes for the other getters that return a reference.
    const QString &nameCollage() const { return m_nameCollage; }
    void setNameCollage(const QString &nameCollage) { m_nameCollage = nameCollage; }
    ImageDisplayType imageDisplayType() const { return m_imageDisplayType; }
    void setImageDisplayType(ImageDisplayType imageDisplayType) { m_imageDisplayType = imageDisplayType; }
    QSizeF sizeSmallImageWH() const { return m_sizeSmallImageWH; }
    void setSizeSmallImageWH(const QSizeF &sizeSmallImageWH) { m_sizeSmallImageWH = sizeSmallImageWH; }
    QSizeF sizeCanvas() const { return m_sizeCanvas; }
    void setSizeCanvas(const QSizeF &sizeCanvas) { m_sizeCanvas = sizeCanvas; }
    double widthImageFrame() const { return m_widthImageFrame; }
    void setWidthImageFrame(double widthImageFrame) { m_widthImageFrame = widthImageFrame; }
    double widthCanvasFrame() const { return m_widthCanvasFrame; }
    void setWidthCanvasFrame(double widthCanvasFrame) { m_widthCanvasFrame = widthCanvasFrame; }
    const RgbaColor &colorImageFrame() const { return m_colorImageFrame; }
    void setColorImageFrame(const RgbaColor &colorImageFrame) { m_colorImageFrame = colorImageFrame; }
    const RgbaColor &colorCanvasFrame() const { return m_colorCanvasFrame; }
    void setColorCanvasFrame(const RgbaColor &colorCanvasFrame) { m_colorCanvasFrame = colorCanvasFrame; }
    const RgbaColor &colorCanvasBackground() const { return m_colorCanvasBackground; }
    void setColorCanvasBackground(const RgbaColor &colorCanvasBackground) { m_colorCanvasBackground = colorCanvasBackground; }
    OutputType outputType() const { return m_outputType; }
    void setOutputType(OutputType outputType) { m_outputType = outputType; }
    bool bPrintThumbnailAtCorner() const { return m_bPrintThumbnailAtCorner; }
    void setBPrintThumbnailAtCorner(bool bPrintThumbnailAtCorner) { m_bPrintThumbnailAtCorner = bPrintThumbnailAtCorner; }
    const QString &fileExtension() const { return m_fileExtension; }
    void setFileExtension(const QString &fileExtension) { m_fileExtension = fileExtension; }
    double imageQuality() const { return m_imageQuality; }
    void setImageQuality(double imageQuality) { m_imageQuality = imageQuality; }
    double dpi() const { return m_dpi; }
    void setDpi(double dpi) { m_dpi = dpi; }
    const QString &copyright() const { return m_copyright; }
    void setCopyright(const QString &copyright) { m_copyright = copyright; }

private:
    QString m_nameCollage;
    ImageDisplayType m_imageDisplayType = ImageDisplayTypeCrop;
    QSizeF m_sizeSmallImageWH;
    QSizeF m_sizeCanvas;
    // The zeros here and below only keep the numbers defined until reset runs; a new object has an
    // image frame of 1.0, quality 1.0 and 72.0 dpi.
    double m_widthImageFrame = 0.0;
    double m_widthCanvasFrame = 0.0;
    RgbaColor m_colorImageFrame;
    RgbaColor m_colorCanvasFrame;
    RgbaColor m_colorCanvasBackground;
    OutputType m_outputType = OutputTypeIndependentImage;
    bool m_bPrintThumbnailAtCorner = false;
    QString m_fileExtension;
    double m_imageQuality = 0.0;
    double m_dpi = 0.0;
    QString m_copyright;
};
