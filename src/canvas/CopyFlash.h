#pragma once

class HnTextView;

// The blink that shows an object was copied: for a moment the object is drawn at an
// opacity far from its own, then at its own again. The pause runs on a GUI-thread timer
// bound to the object, so an object that goes away meanwhile is never touched.
class CopyFlash
{
public:
    static constexpr int kDurationMilliseconds = 100;

    // a × 0.2 + (1 − a)², the square in single precision: an opaque object flashes at
    // 0.2, a half transparent one at 0.35, an invisible one at 1.
    static double opacityDuringFlash(double opacity);
    static void start(HnTextView &object);
};
