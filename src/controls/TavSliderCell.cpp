/*
 * Scales the knob image into the given rectangle at full opacity, whatever opacity the painter
 * had, and restores the painter's state afterwards.
 */
#include "controls/TavSliderCell.h"

#include <QPainter>
#include <QRectF>

TavSliderCell::TavSliderCell(const QImage &imageKnob) : m_imageKnob(imageKnob) {}

void TavSliderCell::drawKnob(QPainter *painter, const QRectF &knobRect) const
{
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(knobRect, m_imageKnob);
    painter->restore();
}
