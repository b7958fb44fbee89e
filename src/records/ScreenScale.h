#pragma once

// The number of pixels per point that off-screen drawing must assume: the largest
// device pixel ratio over all screens, never below 1.0 (1.0 without screens or
// without a GUI application).
float maxScreenBackingScaleFactor();
