#pragma once

#include <QtGlobal>

// The underline a text carries: its line and the pattern the line is drawn in. The text
// watermark records store these values, and the rich-text codec reads and writes them.

enum WatermarkTextPropertyUnderlineStyle : quint32 {
    WatermarkTextPropertyUnderlineStyleNone = 0,
    WatermarkTextPropertyUnderlineStyleSingle = 1,
    WatermarkTextPropertyUnderlineStyleThick = 2,
    WatermarkTextPropertyUnderlineStyleDouble = 3,
};

enum WatermarkTextPropertyUnderlineStylePattern : quint32 {
    WatermarkTextPropertyUnderlineStylePatternSolid = 0,
    WatermarkTextPropertyUnderlineStylePatternDot = 1,
    WatermarkTextPropertyUnderlineStylePatternDash = 2,
    WatermarkTextPropertyUnderlineStylePatternDashDot = 3,
    WatermarkTextPropertyUnderlineStylePatternDashDotDot = 4,
    WatermarkTextPropertyUnderlineStylePatternUnderlineByWord = 5,
};
