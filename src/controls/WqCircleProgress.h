#pragma once

#include "controls/DoubleProgressIndicator.h"

class QPainterPath;

// A pie progress indicator in colorAccentPink: a wedge that starts at the bottom and grows
// counter-clockwise with the value, filled at 0.3 opacity and outlined. Nothing is drawn
// at or below the minimum, or when the maximum equals the minimum.
class WqCircleProgress : public DoubleProgressIndicator
{
    Q_OBJECT

public:
    static constexpr double kLineWidth = 2.0;
    static constexpr double kStartAngle = -90.0;

    explicit WqCircleProgress(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The wedge from startAngle to endAngle, degrees counter-clockwise from the positive x
    // axis with y up.
    void drawTheArcWithColor(QPainterPath *path, double startAngle, double endAngle, const QColor &color,
                             double lineWidth);
};
