#pragma once

#include <QtGlobal>

// The byte a computed channel value stands for.
class PixelByte
{
public:
    // The integer part kept within 0 to 255, so values beyond a byte saturate instead of
    // wrapping round; values that are not numbers count as 0.
    static quint8 wholeByte(double value)
    {
        if (!(value > 0.0))
            return 0;
        if (value >= 255.0)
            return 255;
        return quint8(value);
    }
};
