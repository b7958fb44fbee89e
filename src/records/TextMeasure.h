#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

// Sizes here are in points, one point being one device-independent pixel: a font of
// size 12 has a 12-pixel em on every paint device.

// The named font with an em of the given size. Qt draws fonts at whole pixel sizes, so the
// em is the size rounded to the nearest pixel, at least 1: keep the real size where the
// text is kept and make the font from it each time, so nothing drifts.
QFont fontWithPointSize(const QString &fontName, double size);

// The text measured on one line in the font, from the baseline origin with y up:
// (0, -descent, advance, ascent + descent). An empty text measures as the zero rectangle.
QRectF textLineBoundingRect(const QString &text, const QFont &font);

// The largest size the search tries: past it a target height is out of reach.
constexpr int kLargestFittingFontSize = 10000;

// Tries the sizes 1, 2, 3, ... of the named font until the text measures at least
// targetHeight high, stores that measurement in boundingRect (when given) and returns the
// size plus 1. Returns 1.0 without measuring when targetHeight is 0 or less; returns 1.0
// with the zero rectangle when the text is empty or the font measures no height; stops
// at kLargestFittingFontSize.
double fontSizeFittingHeight(const QString &fontName, const QString &text, QRectF *boundingRect,
                             double targetHeight);

// The height of the text wrapped in the font at the given width, without insets.
float textHeightForWidth(const QString &text, const QFont &font, float width);
