#pragma once

#include <QWidget>

#include <optional>

// The shared state of the progress indicators that paint themselves: a range and a value
// in reals (QProgressBar holds integers only). Changing any of them redraws the indicator.
// The range starts at 0 to 100, the value at 0.
class DoubleProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    double minValue() const { return m_minValue; }
    void setMinValue(double minValue);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double maxValue);
    double doubleValue() const { return m_doubleValue; }
    void setDoubleValue(double doubleValue);

protected:
    explicit DoubleProgressIndicator(QWidget *parent);

    // part / whole held to 0...1; none when the quotient is not a number (a zero or
    // infinite whole, a NaN part), so an indicator with an empty range draws nothing.
    static std::optional<double> fraction(double part, double whole);

private:
    double m_minValue = 0.0;
    double m_maxValue = 100.0;
    double m_doubleValue = 0.0;
};
