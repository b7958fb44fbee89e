/*
 * Stores the range and the value and schedules a repaint on each change; the setters neither order
 * nor limit them.
 */
#include "controls/DoubleProgressIndicator.h"

#include <algorithm>
#include <cmath>

DoubleProgressIndicator::DoubleProgressIndicator(QWidget *parent) : QWidget(parent) {}

void DoubleProgressIndicator::setMinValue(double minValue)
{
    m_minValue = minValue;
    update();
}

void DoubleProgressIndicator::setMaxValue(double maxValue)
{
    m_maxValue = maxValue;
    update();
}

void DoubleProgressIndicator::setDoubleValue(double doubleValue)
{
    m_doubleValue = doubleValue;
    update();
}

std::optional<double> DoubleProgressIndicator::fraction(double part, double whole)
{
    // Tested before dividing, because 5 / 0 is infinite and would be clamped to a full 1.
    if (whole == 0.0 || std::isinf(whole))
        return std::nullopt;
    const double quotient = part / whole;
    // std::clamp would let a NaN through.
    if (std::isnan(quotient))
        return std::nullopt;
    return std::clamp(quotient, 0.0, 1.0);
}
