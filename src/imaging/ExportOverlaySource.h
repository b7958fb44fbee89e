#pragma once

#include "imaging/ExportOverlayPiece.h"

#include <QList>
#include <QSize>

// The design an export draws over every picture, rendered on demand for a picture's
// pixel size. The canvas provides one from a frozen copy of the design, so that it
// renders on worker threads without touching a view.
class ExportOverlaySource
{
public:
    virtual ~ExportOverlaySource() = default;

    // The design laid out for a picture of pixelSize (one design point per picture
    // pixel after the canvas is scaled to that size), as pieces that together cover
    // every pixel the design draws on, each no larger than the bounds of what it
    // holds, so an export never composites a transparent full-size layer. Pieces may
    // overlap (later ones lie on top) and reach beyond the picture (they are clipped).
    // Called from worker threads, at the same time for different sizes, once for each
    // size in a run.
    virtual QList<ExportOverlayPiece> renderOverlay(const QSize &pixelSize) const = 0;
};
