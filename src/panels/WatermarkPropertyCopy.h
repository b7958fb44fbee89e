#pragma once

#include "panels/ImageInfoPropertyId.h"

class TavWatermarkTextProperty;

// What each variant code carries from the editor's record (the source) into the canvas
// record of a selected cell (the target): exactly the named field, every other field of
// the target stays as it was. Records hold their colours, strings and shadow by value, so
// every target gets its own copy and none shares one with the source or another target.
// The rotation and the scale ranges travel as pairs, put in order, so a target's range
// never runs backwards whichever end was edited.
class WatermarkPropertyCopy
{
public:
    WatermarkPropertyCopy() = delete;

    using FieldCopy = void (*)(const TavWatermarkTextProperty &source, TavWatermarkTextProperty &target);

    // The copy for the code; none for a code that names no carried field.
    static FieldCopy fieldCopy(ImageInfoPropertyId variantCode);
};
