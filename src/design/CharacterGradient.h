#pragma once

#include "platform/RgbaColor.h"

#include <QList>

// The colours of a per-character gradient over a run of text: the run is cut into steps
// of max(1, length / (stops - 1)) characters (whole division), each blending linearly
// from one stop to the next, and past the last full step the stops go on from the last
// back to the first. Every component is blended in double precision, taken times 255,
// cut to a whole number and kept to its last eight bits, so a blend stops short of its
// end colour (red to blue over five characters ends at red 50, not 51).
class CharacterGradient
{
public:
    CharacterGradient() = delete;

    // One colour for each of the run's characters, in order; none with fewer than two stops.
    static QList<RgbaColor> colorsForRun(const QList<RgbaColor> &stops, int length);

private:
    static double blendComponent(double from, double to, double t);
};
