#pragma once

#include "design/CanvasObjectModel.h"
#include "imaging/RenderableView.h"

#include <QList>
#include <QSizeF>

// A snapshot of a whole design: the canvas's size and its objects in drawing order, the
// last on top, without selection or any other mark of the screen. It is a value: the
// canvas makes one on the GUI thread and workers scale it to each output size and draw
// it, never touching the canvas. BivoGraphic::imageOfView renders it into an image of
// exactly its size.
class CanvasDesign : public RenderableView
{
public:
    CanvasDesign() = default;
    CanvasDesign(const QSizeF &canvasSize, const QList<CanvasObjectModel> &objects);

    QSizeF canvasSize() const { return m_canvasSize; }
    const QList<CanvasObjectModel> &objects() const { return m_objects; }

    // The design on a canvas of another size, by the canvas's own layout rules (centres
    // and image objects' sizes per axis, fonts by the ratio farther from 1, the width's on
    // a tie). A size with a side that is zero or not finite gives no ratio: the objects
    // then keep their coordinates on the new canvas.
    CanvasDesign scaledToSize(const QSizeF &size) const;

    QSizeF boundsSize() const override { return m_canvasSize; }
    void renderTree(QPainter &painter) const override;

private:
    QSizeF m_canvasSize;
    QList<CanvasObjectModel> m_objects;
};
