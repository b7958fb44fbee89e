/*
 * Resizes the view by two routes, a drag on one of its handles and a pinch, which both set a new
 * frame and then tell the delegate. Each gesture starts by resetting a record shared by all views,
 * and each change is applied as a step relative to that record. The handles are laid out by
 * initSubView, which connects their pans to the drag handler.
 */
#include "canvas/TavViewDragEdgeToScale.h"

#include "canvas/DragDropImageViewDelegate.h"
#include "canvas/TavViewDragEdgeToScaleDelegate.h"
#include "canvas/TavViewMouseLighted.h"


namespace {

// One handle drag and one pinch run at a time, so all views share these records.
QPointF s_lastDragScenePos;
// The magnification change waiting to be applied, and the total at the last update.
double s_pinchStep = 0.0;
double s_lastMagnification = 0.0;

} // namespace

TavViewDragEdgeToScale::TavViewDragEdgeToScale(const QRectF &frame, QGraphicsItem *parent)
    : DragDropImageView(frame, parent)
{
    TavViewDragEdgeToScale::initValue();
    TavViewDragEdgeToScale::initSubView();
}

// Leaves the handles unbuilt; the subclass's constructor has to set its values and lay out its
// handles.
TavViewDragEdgeToScale::TavViewDragEdgeToScale(OwnLayout, const QRectF &frame, QGraphicsItem *parent)
    : DragDropImageView(frame, parent)
{
}

void TavViewDragEdgeToScale::setWidthEdge(double width)
{
    m_widthEdge = width;
    // A virtual call, so a subclass with its own layout gets that one redone.
    initSubView();
}

void TavViewDragEdgeToScale::setDelegate(TavViewDragEdgeToScaleDelegate *delegate)
{
    m_scaleDelegate = delegate;
    // Null when the delegate takes no drops, which also clears a drop delegate set earlier.
    DragDropImageView::setDelegate(dynamic_cast<DragDropImageViewDelegate *>(delegate));
}

void TavViewDragEdgeToScale::setColorMouseIn(const RgbaColor &color)
{
    m_colorMouseIn = color;
    m_handles.setColorMouseIn(color);
}

void TavViewDragEdgeToScale::setColorMouseOut(const RgbaColor &color)
{
    m_colorMouseOut = color;
    m_handles.setColorMouseOut(color);
}

void TavViewDragEdgeToScale::handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos)
{
    // The inherited flag stops drags and pinches alike; the second one stops the edge drag only.
    if (bForbidGesture() || m_bForbidDragEdgeToScaleGesture)
        return;
    if (state == GestureState::Began) {
        beginHandleDrag(scenePos);
        return;
    }
    // The index doubles as the Handle value, so the set's order and the enum must agree. A view
    // that isn't one of the handles gives a negative index and is ignored.
    const int index = m_handles.indexOf(view);
    if (state != GestureState::Changed || index < 0)
        return;
    // The minimum is two edge widths, 20 at the default of 10. The aspect is kept unless it has
    // been unlocked.
    stepHandleDrag(EdgeDragGeometry::Handle(index), scenePos, 2 * m_widthEdge, !m_bUnlockWidthHeightWhenDragEdge);
    reportScaling();
}

void TavViewDragEdgeToScale::beginHandleDrag(const QPointF &scenePos)
{
    s_lastDragScenePos = scenePos;
}

QRectF TavViewDragEdgeToScale::stepHandleDrag(EdgeDragGeometry::Handle handle, const QPointF &scenePos,
                                              double minimum, bool keepAspect)
{
    // Both points are converted now, with the view where it currently is. Keeping the last point
    // in view coordinates instead would count the view's own movement since then as pointer
    // movement.
    const QPointF delta = convertPointFromScene(scenePos) - convertPointFromScene(s_lastDragScenePos);
    const QRectF old = frame();
    setFrame(EdgeDragGeometry::resizedFrame(handle, old, delta, minimum, keepAspect));
    s_lastDragScenePos = scenePos;
    return old;
}

void TavViewDragEdgeToScale::handleMagnificationGesture(ViewItem *, GestureState state, double magnification,
                                                        const QPointF &scenePos)
{
    if (bForbidGesture())
        return;
    if (state == GestureState::Began) {
        s_pinchStep = 0.0;
        s_lastMagnification = 0.0;
        return;
    }
    if (state != GestureState::Changed)
        return;
    const QPointF p = convertPointFromScene(scenePos);
    QRectF resized = frame();
    const double limit = 4 * m_widthEdge;
    // Shrinking needs both sides above four edge widths, 40 by default, before the step; growing
    // is always allowed, so a small view can still be enlarged.
    if ((resized.width() > limit && resized.height() > limit) || s_pinchStep > 0) {
        const double s = s_pinchStep;
        // Moves the origin so that the pinch point stays in place. With x 0, width 100, the point
        // at 50 and a step of 0.1, x becomes -5 and the width 110, and -5 + 55 is 50 again.
        resized = QRectF(resized.x() - s * p.x(), resized.y() - s * p.y(), resized.width() * (1 + s),
                         resized.height() * (1 + s));
    }
    setFrame(resized);
    reportScaling();
    // The signal carries totals, so the step is the difference from the last one. It is used at
    // the next update; the first update after Began applies a step of 0.
    s_pinchStep = magnification - s_lastMagnification;
    s_lastMagnification = magnification;
}

void TavViewDragEdgeToScale::tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *view)
{
    m_handles.pointerEntered(view, m_bForbidMouseInOutCursor);
}

void TavViewDragEdgeToScale::tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *view)
{
    EdgeHandleSet::pointerExited(view);
}

void TavViewDragEdgeToScale::initValue()
{
    m_bUnlockWidthHeightWhenDragEdge = false;
    m_bForbidMouseInOutCursor = false;
    m_bForbidDragEdgeToScaleGesture = false;
    m_widthEdge = 10.0;
    m_colorMouseIn = TavViewMouseLighted::systemYellow();
    m_colorMouseOut = RgbaColor::clear();
}

void TavViewDragEdgeToScale::initSubView()
{
    // The set calls back through the lambda and reports hovering to this view, which is why it is
    // passed as delegate as well as parent.
    m_handles.layOut(this, this,
                     [this](ViewItem *handle, GestureState state, QPointF scenePos) {
                         handlePanGestureImageView(handle, state, scenePos);
                     },
                     EdgeHandleSet::Shown::All, frame().size(), m_widthEdge);
}

void TavViewDragEdgeToScale::drawContent(QPainter *painter)
{
    // Without an image there is nothing for the base class to draw; the handles are child items
    // and still appear.
    if (!image().isNull())
        DragDropImageView::drawContent(painter);
}

void TavViewDragEdgeToScale::reportScaling()
{
    if (m_scaleDelegate != nullptr)
        m_scaleDelegate->tavViewDragEdgeToScaleMouseScaling(this);
}
