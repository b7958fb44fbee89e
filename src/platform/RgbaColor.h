#pragma once

#include <QColor>
#include <QMetaType>

// A colour as records store it: four double components in sRGB, so stored values
// survive a round trip exactly. QColor keeps only 16 bits a channel; convert to it
// only to draw.
class RgbaColor
{
public:
    RgbaColor() = default;
    RgbaColor(double red, double green, double blue, double alpha);

    static RgbaColor fromQColor(const QColor &color);
    QColor toQColor() const;

    double redComponent() const { return m_red; }
    double greenComponent() const { return m_green; }
    double blueComponent() const { return m_blue; }
    double alphaComponent() const { return m_alpha; }

    RgbaColor withAlpha(double alpha) const;

    static RgbaColor white();
    static RgbaColor black();
    static RgbaColor lightGray();
    static RgbaColor clear();

    bool operator==(const RgbaColor &other) const;
    bool operator!=(const RgbaColor &other) const { return !(*this == other); }

private:
    double m_red = 0.0;
    double m_green = 0.0;
    double m_blue = 0.0;
    double m_alpha = 0.0;
};
Q_DECLARE_METATYPE(RgbaColor)
