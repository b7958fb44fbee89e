#pragma once

#include <QImage>

class QPainter;
class QRectF;

// The knob of a TavSlider. Without a knob image the style's own knob is drawn; with one,
// the whole image is drawn scaled into the knob rectangle.
class TavSliderCell
{
public:
    TavSliderCell() = default;
    explicit TavSliderCell(const QImage &imageKnob);

    const QImage &imageKnob() const { return m_imageKnob; }
    bool drawsOwnKnob() const { return !m_imageKnob.isNull(); }
    void drawKnob(QPainter *painter, const QRectF &knobRect) const;

private:
    QImage m_imageKnob;
};
