#pragma once

#include "controls/TavSliderCell.h"

#include <QSlider>

// The program's slider over a range of reals, horizontal unless its orientation is set. A value set from code is kept as
// given (a slider set to 0.125 reads 0.125) and reports nothing; the knob shows it at the
// nearest of its steps. The user's changes arrive as triggered(), and a press and release
// of the left button are reported on their own, so a panel can record an undo step at
// those moments: a press reports pressed() and then triggered(); a release reports
// released() and then triggered(). A continuous slider (Qt's tracking, the default) also
// triggers on every move of a drag; one that is not triggers only at the release. Keys
// and the wheel trigger without a press. A click on the groove moves the knob there.
// Use the real-valued calls below: the integer range of QSlider holds the knob's steps.
class TavSlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kSteps = 10000;

    explicit TavSlider(QWidget *parent = nullptr);
    explicit TavSlider(const QImage &imageKnob, QWidget *parent = nullptr);

    double minValue() const { return m_minValue; }
    void setMinValue(double minValue);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double maxValue);
    double doubleValue() const { return m_value; }
    // Held to the range; NaN reads as the minimum.
    void setDoubleValue(double value);
    bool isContinuous() const { return hasTracking(); }
    void setContinuous(bool continuous) { setTracking(continuous); }
    const TavSliderCell &tavSliderCell() const { return m_tavSliderCell; }

Q_SIGNALS:
    void pressed(double value);
    void released(double value);
    void triggered(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double heldToRange(double value) const;
    int positionForValue(double value) const;
    double valueForPosition(int position) const;
    void showValue();
    void positionChangedByUser(int position);
    void moveKnobToPointer(const QPoint &pointer);

    double m_minValue = 0.0;
    double m_maxValue = 1.0;
    double m_value = 0.0;
    bool m_leftButtonDown = false;
    bool m_inMouseTransition = false;
    TavSliderCell m_tavSliderCell;
};
