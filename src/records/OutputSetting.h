/*
 * Carries a file extension, an image quality and a thumbnail flag as one copyable value. Callers
 * fill it through the setters, which check nothing, and detect changes with == or !=.
 */
#pragma once

#include <QString>
#include <QVariantMap>

// What the output-setting window confirms.
class OutputSetting
{
public:
    OutputSetting();
    // The dictionary is not read: the result equals the plain constructor's.
    explicit OutputSetting(const QVariantMap &dict);

    void reset();
    OutputSetting copy() const;

    bool operator==(const OutputSetting &other) const;
    bool operator!=(const OutputSetting &other) const { return !(*this == other); }

    const QString &fileExtension() const { return m_fileExtension; }
    void setFileExtension(const QString &fileExtension) { m_fileExtension = fileExtension; }
    double imageQuality() const { return m_imageQuality; }
    void setImageQuality(double imageQuality) { m_imageQuality = imageQuality; }
    bool bPrintThumbnailAtCorner() const { return m_bPrintThumbnailAtCorner; }
    void setBPrintThumbnailAtCorner(bool bPrintThumbnailAtCorner) { m_bPrintThumbnailAtCorner = bPrintThumbnailAtCorner; }

private:
    // These initializers last only until the constructor calls reset(), which sets the quality to
    // 1.0 and the flag to true.
    QString m_fileExtension;
    double m_imageQuality = 0.0;
    bool m_bPrintThumbnailAtCorner = false;
};
