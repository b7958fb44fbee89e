#pragma once

#include "design/CanvasDesign.h"
#include "imaging/ExportOverlaySource.h"

// The design an export draws, from a snapshot the canvas froze on the GUI thread. For
// each picture size it rescales the snapshot by the canvas's own rules and paints each
// object with the canvas's painter into a piece of its own, just the object's turned
// bounds clipped to the picture, in drawing order; the empty rest of the picture gets
// no pixels. Objects so crowded that their pieces would hold more pixels than the box
// around them all share that one box instead. The snapshot is never changed, so any
// number of workers may render at once.
class CanvasDesignOverlaySource : public ExportOverlaySource
{
public:
    explicit CanvasDesignOverlaySource(CanvasDesign design);

    const CanvasDesign &design() const { return m_design; }

    // Throws std::runtime_error when a piece's pixels cannot be had, so the files that
    // need it fail instead of going out without their design.
    QList<ExportOverlayPiece> renderOverlay(const QSize &pixelSize) const override;

private:
    // The objects painted in order into a piece of the picture's box.
    static ExportOverlayPiece piece(const QRect &box, const QList<const CanvasObjectModel *> &objects,
                                    double canvasHeight);

    CanvasDesign m_design;
};
