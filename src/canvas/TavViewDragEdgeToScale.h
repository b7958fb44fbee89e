#pragma once

#include "canvas/DragDropImageView.h"
#include "canvas/EdgeHandleSet.h"
#include "canvas/TavViewMouseLightedDelegate.h"

class TavViewDragEdgeToScaleDelegate;

// An image view with eight handles along its edges and at its corners that resize it
// when dragged, with resize cursors over them, and a pinch handler that scales it about
// the pinch point. The handles are child items, so they work wherever the view is shown.
class TavViewDragEdgeToScale : public DragDropImageView, public TavViewMouseLightedDelegate
{
    Q_OBJECT

public:
    explicit TavViewDragEdgeToScale(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);

    bool bUnlockWidthHeightWhenDragEdge() const { return m_bUnlockWidthHeightWhenDragEdge; }
    void setBUnlockWidthHeightWhenDragEdge(bool unlock) { m_bUnlockWidthHeightWhenDragEdge = unlock; }
    bool bForbidMouseInOutCursor() const { return m_bForbidMouseInOutCursor; }
    void setBForbidMouseInOutCursor(bool forbid) { m_bForbidMouseInOutCursor = forbid; }
    bool bForbidDragEdgeToScaleGesture() const { return m_bForbidDragEdgeToScaleGesture; }
    void setBForbidDragEdgeToScaleGesture(bool forbid) { m_bForbidDragEdgeToScaleGesture = forbid; }
    double widthEdge() const { return m_widthEdge; }
    void setWidthEdge(double width);
    // One delegate for resizing and, when it also is one, for drops.
    TavViewDragEdgeToScaleDelegate *delegate() const { return m_scaleDelegate; }
    void setDelegate(TavViewDragEdgeToScaleDelegate *delegate);
    RgbaColor colorMouseIn() const { return m_colorMouseIn; }
    void setColorMouseIn(const RgbaColor &color);
    RgbaColor colorMouseOut() const { return m_colorMouseOut; }
    void setColorMouseOut(const RgbaColor &color);

    const EdgeHandleSet &handles() const { return m_handles; }
    TavViewMouseLighted *handle(EdgeDragGeometry::Handle which) const { return m_handles.handle(which); }

    // The edge drag: the action of every handle's pan.
    void handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos);
    // The pinch, for whatever pinch an owner connects to the view.
    void handleMagnificationGesture(ViewItem *view, GestureState state, double magnification,
                                    const QPointF &scenePos);

    void tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *view) override;
    void tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *view) override;

protected:
    // For subclasses that build a layout of their own: runs neither this class's
    // initValue nor its initSubView.
    struct OwnLayout
    {
    };
    TavViewDragEdgeToScale(OwnLayout, const QRectF &frame, QGraphicsItem *parent);

    void initValue() override;
    void initSubView() override;
    void drawContent(QPainter *painter) override;

    // The handle drag of every view with handles: a drag begins at a scene position, and
    // each step resizes the frame by the pointer's movement since the last one, measured
    // in the view's present coordinates so that a handle whose side moves the view's
    // origin follows the pointer as closely as the others. A step returns the frame it
    // started from.
    static void beginHandleDrag(const QPointF &scenePos);
    QRectF stepHandleDrag(EdgeDragGeometry::Handle handle, const QPointF &scenePos, double minimum, bool keepAspect);

private:
    void reportScaling();

    bool m_bUnlockWidthHeightWhenDragEdge = false;
    bool m_bForbidMouseInOutCursor = false;
    bool m_bForbidDragEdgeToScaleGesture = false;
    double m_widthEdge = 10.0;
    TavViewDragEdgeToScaleDelegate *m_scaleDelegate = nullptr;
    RgbaColor m_colorMouseIn;
    RgbaColor m_colorMouseOut;
    EdgeHandleSet m_handles;
};
