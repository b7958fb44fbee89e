/*
 * Maps a real value onto the integer steps of a QSlider and turns Qt's mouse handling into press,
 * release and trigger signals. The real value in m_value is what callers read; the integer
 * position only shows it. Values set from code go through showValue() with signals blocked, while
 * the user's changes come back through valueChanged into positionChangedByUser(). During a press
 * or release m_inMouseTransition holds back that path's trigger, so the mouse handlers can emit
 * their signals in a fixed order.
 */
#include "controls/TavSlider.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <cmath>

namespace {
// A key step moves a hundredth of the range and a page step a tenth: 100 and 1000 of the 10000
// steps.
constexpr int kSingleStep = TavSlider::kSteps / 100;
constexpr int kPageStep = TavSlider::kSteps / 10;
} // namespace

TavSlider::TavSlider(QWidget *parent) : TavSlider(QImage(), parent) {}

TavSlider::TavSlider(const QImage &imageKnob, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), m_tavSliderCell(imageKnob)
{
    setRange(0, kSteps);
    setSingleStep(kSingleStep);
    setPageStep(kPageStep);
    connect(this, &QAbstractSlider::valueChanged, this, &TavSlider::positionChangedByUser);
}

void TavSlider::setMinValue(double minValue)
{
    // The value is held to the new bound at once, so set the range before the value: with the
    // default range 0 to 1, a value of 5 set before the maximum is raised to 10 stays at 1.
    m_minValue = minValue;
    m_value = heldToRange(m_value);
    showValue();
}

void TavSlider::setMaxValue(double maxValue)
{
    m_maxValue = maxValue;
    m_value = heldToRange(m_value);
    showValue();
}

void TavSlider::setDoubleValue(double value)
{
    m_value = heldToRange(value);
    showValue();
}

void TavSlider::paintEvent(QPaintEvent *event)
{
    if (!m_tavSliderCell.drawsOwnKnob()) {
        QSlider::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionSlider option;
    // The knob's rectangle is taken from the style first; then only the groove and ticks are
    // drawn, so the style's knob doesn't show behind the image.
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    option.subControls = QStyle::SC_SliderGroove;
    if (tickPosition() != NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    painter.drawComplexControl(QStyle::CC_Slider, option);
    m_tavSliderCell.drawKnob(&painter, knob);
}

void TavSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    m_inMouseTransition = true;
    // The knob must move before QSlider sees the press, which then lands on the knob and starts a
    // drag.
    moveKnobToPointer(event->position().toPoint());
    QSlider::mousePressEvent(event);
    m_inMouseTransition = false;
    m_leftButtonDown = true;
    Q_EMIT pressed(m_value);
    if (isContinuous())
        Q_EMIT triggered(m_value);
}

void TavSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftButtonDown) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    m_inMouseTransition = true;
    // Without tracking, QSlider brings its value up to the knob's position in this call, so
    // m_value is current before released() is emitted.
    QSlider::mouseReleaseEvent(event);
    m_inMouseTransition = false;
    m_leftButtonDown = false;
    Q_EMIT released(m_value);
    Q_EMIT triggered(m_value);
}

double TavSlider::heldToRange(double value) const
{
    // The negated comparison also catches a NaN bound, besides a maximum below the minimum.
    if (std::isnan(value) || !(m_maxValue >= m_minValue))
        return m_minValue;
    return qBound(m_minValue, value, m_maxValue);
}

int TavSlider::positionForValue(double value) const
{
    double fraction = (value - m_minValue) / (m_maxValue - m_minValue);
    // NaN (an empty or unbounded range) lands on the first step.
    if (!(fraction >= 0.0))
        fraction = 0.0;
    return qRound(std::min(fraction, 1.0) * kSteps);
}

double TavSlider::valueForPosition(int position) const
{
    // With a range of -10 to 10, position 2500 gives -10 + 20 * 2500 / 10000 = -5.
    return heldToRange(m_minValue + (m_maxValue - m_minValue) * position / kSteps);
}

void TavSlider::showValue()
{
    // Unblocked, valueChanged would overwrite m_value with its rounded step: 0.12344 in 0 to 1
    // would become 0.1234.
    const QSignalBlocker blocker(this);
    setValue(positionForValue(m_value));
}

void TavSlider::positionChangedByUser(int position)
{
    m_value = valueForPosition(position);
    if (!m_inMouseTransition)
        Q_EMIT triggered(m_value);
}

// Qt's styles page through the range on a click beside the knob; a click here puts the
// knob under the pointer, so the press can go straight on into a drag.
void TavSlider::moveKnobToPointer(const QPoint &pointer)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (knob.contains(pointer))
        return;
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    // The span is the knob's travel and the offset the place of its leading edge, half a knob
    // before the pointer. With a groove 220 wide from 0 and a knob of 20, a click at 110 gives
    // offset 100 of 200, position 5000.
    const int span = horizontal ? groove.width() - knob.width() : groove.height() - knob.height();
    const int offset = horizontal ? pointer.x() - groove.x() - knob.width() / 2
                                  : pointer.y() - groove.y() - knob.height() / 2;
    setSliderPosition(QStyle::sliderValueFromPosition(minimum(), maximum(), offset, span, option.upsideDown));
}
