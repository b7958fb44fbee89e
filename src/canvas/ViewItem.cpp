/*
 * Keeps a view's y-up frame and turns it into a graphics item's position and rotation, draws the
 * view, and turns mouse, wheel and menu events into gesture signals. Changes of frame, angle,
 * parent or scene pass through applyGeometry, which needs the parent's height, so a resized view
 * places its children after storing its own frame. Pointer events must first pass takesPointerAt,
 * a hit test from the outermost view. An accepted press sets the press fields and the pan target,
 * which the moves, the release and a lost grab read for as long as m_pressed is set.
 */
#include "canvas/ViewItem.h"

#include "canvas/LayerBorderItem.h"
#include "design/LayerDrawing.h"
#include "design/YUpGeometry.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// One notch of a mouse wheel is 120 units: it magnifies by a tenth, or turns 5 degrees.
constexpr double kWheelNotch = 120.0;
constexpr double kMagnificationPerNotch = 0.1;
constexpr double kDegreesPerNotch = 5.0;

} // namespace

// initSubView is not run here: a virtual call in a constructor reaches only this class's version,
// so a derived class lays out its children in its own constructor.
ViewItem::ViewItem(const QRectF &frame, QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setFrameGeometry(frame);
}

ViewItem::~ViewItem() = default;

void ViewItem::setFrame(const QRectF &frame)
{
    setFrameGeometry(frame);
    initSubView();
}

QRectF ViewItem::bounds() const
{
    return QRectF(QPointF(0, 0), m_frame.size());
}

void ViewItem::setFrameCenterRotation(double degrees)
{
    m_frameCenterRotation = degrees;
    applyGeometry();
}

void ViewItem::addSubview(ViewItem *child)
{
    if (child->parentItem() != this) {
        // A new child lands above its siblings by itself, and the change of parent makes its
        // itemChange place it against this view's height.
        child->setParentItem(this);
        return;
    }
    // A child added again goes on top, as a re-added subview does.
    const QList<QGraphicsItem *> siblings = childItems();
    for (QGraphicsItem *sibling : siblings) {
        // The border is left out, as stackBefore would put it beneath the child that it has to be
        // drawn over.
        if (sibling != child && sibling != m_borderItem)
            sibling->stackBefore(child);
    }
}

void ViewItem::setLayerBackgroundColor(const RgbaColor &color)
{
    m_layerBackgroundColor = color;
    update();
}

void ViewItem::setLayerBorderColor(const RgbaColor &color)
{
    m_layerBorderColor = color;
    updateBorderItem();
}

void ViewItem::setLayerBorderWidth(double width)
{
    m_layerBorderWidth = width;
    updateBorderItem();
}

void ViewItem::setLayerCornerRadius(double radius)
{
    prepareGeometryChange();
    m_layerCornerRadius = radius;
    updateBorderItem();
    update();
}

void ViewItem::setMasksToBounds(bool masks)
{
    m_masksToBounds = masks;
    setFlag(ItemClipsChildrenToShape, masks);
    update();
}

// A view with neither parent nor scene gets 0 and is placed again by itemChange once it joins one.
qreal ViewItem::parentHeight() const
{
    if (const auto *parentView = qobject_cast<const ViewItem *>(parentObject()))
        return parentView->frame().height();
    if (parentItem() != nullptr)
        return parentItem()->boundingRect().height();
    if (scene() != nullptr)
        return scene()->sceneRect().height();
    return 0.0;
}

QPointF ViewItem::convertPointFromScene(const QPointF &scenePos) const
{
    return YUpGeometry::fromItemPoint(mapFromScene(scenePos), m_frame.height());
}

QPointF ViewItem::convertPointFromSceneToParent(const QPointF &scenePos) const
{
    const QPointF inParent = parentItem() != nullptr ? parentItem()->mapFromScene(scenePos) : scenePos;
    return YUpGeometry::fromItemPoint(inParent, parentHeight());
}

QPointF ViewItem::convertPointToScene(const QPointF &point) const
{
    return mapToScene(YUpGeometry::toItemPoint(point, m_frame.height()));
}

// A hidden view or a point outside the bounds rules out the children too, even one that overhangs
// the edge. The test is against the rectangle, so the cut-off corners of a rounded view still
// count as inside.
ViewItem *ViewItem::hitTest(const QPointF &pointInParent)
{
    if (!isVisible())
        return nullptr;
    const QPointF point = pointFromParent(pointInParent);
    if (!bounds().contains(point))
        return nullptr;
    const QList<QGraphicsItem *> children = childItems();
    // childItems runs from the bottom of the stack to the top, so the reverse walk meets the
    // topmost child first. The point is now in this view's y-up coordinates, which are the
    // parent's coordinates that the child's hitTest expects.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto *childView = qobject_cast<ViewItem *>((*child)->toGraphicsObject());
        if (childView == nullptr)
            continue;
        if (ViewItem *hit = childView->hitTest(point))
            return hit;
    }
    return this;
}

bool ViewItem::takesPointerAt(const QPointF &scenePos) const
{
    const ViewItem *root = outermostView();
    // The search starts at the outermost view so that covering siblings and hitTest overrides on
    // the way down have their say. A hit on a descendant counts too, which lets a view take a
    // press that lands on one of its children.
    ViewItem *target = const_cast<ViewItem *>(root)->hitTest(root->convertPointFromSceneToParent(scenePos));
    return target != nullptr && (target == this || isAncestorOf(target));
}

bool ViewItem::hasPanGesture() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ViewItem::panGesture));
}

bool ViewItem::hasClickGesture() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ViewItem::clickGesture));
}

bool ViewItem::hasMagnificationGesture() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ViewItem::magnificationGesture));
}

bool ViewItem::hasRotationGesture() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ViewItem::rotationGesture));
}

bool ViewItem::hasContextMenuGesture() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ViewItem::contextMenuGesture));
}

bool ViewItem::acceptsFirstResponder() const
{
    return flags().testFlag(ItemIsFocusable);
}

void ViewItem::setAcceptsFirstResponder(bool accepts)
{
    setFlag(ItemIsFocusable, accepts);
}

void ViewItem::setPaintedByOwner(bool painted)
{
    m_paintedByOwner = painted;
    update();
}

bool ViewItem::isPaintedByOwner() const
{
    // The flag is looked up through the parents, not copied to the children, so a child added
    // later follows it too.
    for (const ViewItem *view = this; view != nullptr; view = qobject_cast<const ViewItem *>(view->parentObject())) {
        if (view->m_paintedByOwner)
            return true;
    }
    return false;
}

QRectF ViewItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_frame.size());
}

QPainterPath ViewItem::shape() const
{
    QPainterPath path;
    const double radius = clampedCornerRadius();
    if (m_masksToBounds && radius > 0.0)
        path.addRoundedRect(boundingRect(), radius, radius);
    else
        path.addRect(boundingRect());
    return path;
}

void ViewItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (isPaintedByOwner())
        return;
    LayerDrawing::fillBackground(*painter, boundingRect(), m_layerCornerRadius, m_layerBackgroundColor);
    painter->save();
    // IntersectClip narrows the clip the painter already has, such as one from a masking parent.
    // The restore below also undoes what drawContent changed in the painter.
    if (m_masksToBounds)
        painter->setClipPath(shape(), Qt::IntersectClip);
    drawContent(painter);
    painter->restore();
}

void ViewItem::initValue()
{
}

void ViewItem::initSubView()
{
}

void ViewItem::setFrameGeometry(const QRectF &frame)
{
    // A resize has to be announced before m_frame changes, because boundingRect reads it and the
    // scene would keep a stale area. The children follow once the new frame is stored, since they
    // measure themselves against its height. A mere move needs neither.
    const bool resized = frame.size() != m_frame.size();
    if (resized)
        prepareGeometryChange();
    m_frame = frame;
    applyGeometry();
    if (resized) {
        placeChildren();
        updateBorderItem();
    }
}

void ViewItem::drawContent(QPainter *)
{
}

bool ViewItem::respondsToMouseDrag() const
{
    return false;
}

void ViewItem::mouseDragged(QGraphicsSceneMouseEvent *)
{
}

void ViewItem::cancelPress()
{
    // The flags go first: ungrabMouse sends UngrabMouse to sceneEvent, which would report a
    // running pan as cancelled if m_pressed were still set.
    m_pressed = false;
    m_panning = false;
    ungrabMouse();
}

bool ViewItem::keyDown(QKeyEvent *)
{
    return false;
}

bool ViewItem::movedPastDragDistance(const QGraphicsSceneMouseEvent *event)
{
    // Measured in screen pixels, so the view's zoom plays no part, and as the sum of both axes: 6
    // across and 5 down make 11 and pass a drag distance of 10.
    const QPointF moved = event->screenPos() - event->buttonDownScreenPos(Qt::LeftButton);
    return moved.manhattanLength() >= QApplication::startDragDistance();
}

QVariant ViewItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemParentHasChanged || change == ItemSceneHasChanged) {
        followSceneRect();
        applyGeometry();
    }
    return QGraphicsObject::itemChange(change, value);
}

void ViewItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The double-click event that follows a second press is that same press again.
    if (m_pressed) {
        event->accept();
        return;
    }
    const bool wanted = hasPanGesture() || hasClickGesture() || respondsToMouseDrag();
    if (event->button() != Qt::LeftButton || !wanted || !takesPointerAt(event->scenePos())) {
        event->ignore();
        return;
    }
    m_pressScenePos = event->scenePos();
    m_lastScenePos = m_pressScenePos;
    m_pressed = true;
    m_panning = false;
    m_moved = false;
    m_clickCount = m_clickCounter.press(event->timestamp(), event->screenPos());
    // The item's own pan handler wins. An item that takes clicks hands its drag to a view around
    // it; one that only responds to mouse drags has no target, so its moves reach mouseDragged.
    m_panTarget = hasPanGesture() ? this : (hasClickGesture() ? panHandlerAround() : nullptr);
    event->accept();
}

void ViewItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pressed)
        return;
    // A hand that slips a little during a click still clicks.
    m_moved = m_moved || movedPastDragDistance(event);
    m_lastScenePos = event->scenePos();
    // The item's own pan begins at once; a pan handed to a view around it waits until the
    // press can no longer be a click.
    if (!m_panning && m_panTarget != nullptr && (m_panTarget == this || m_moved)) {
        m_panning = true;
        // Began carries the press position and Changed follows in the same event, so no distance
        // is lost: a press at x 100 and a first move to 103 give Began at 100, then Changed at
        // 103.
        m_panTarget->sendPan(GestureState::Began, m_pressScenePos);
    }
    // If the target is destroyed in mid-pan, its QPointer turns null while m_panning stays set,
    // and the rest of the drag is dropped instead of turning into mouseDragged.
    if (m_panning && m_panTarget != nullptr)
        m_panTarget->sendPan(GestureState::Changed, event->scenePos());
    else if (!m_panning)
        mouseDragged(event);
}

void ViewItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pressed)
        return;
    // Cleared before anything is sent, because the scene takes the grab back after the release and
    // sceneEvent would otherwise see an unfinished press.
    m_pressed = false;
    // An item with its own pan handler starts panning at the first move event, so it clicks only
    // if none came before the release.
    if (m_panning) {
        m_panning = false;
        if (m_panTarget != nullptr)
            m_panTarget->sendPan(GestureState::Ended, event->scenePos());
    } else if (!m_moved && hasClickGesture()) {
        Q_EMIT clickGesture(this, PointerClick{event->scenePos(), m_clickCount, event->modifiers()});
    }
}

void ViewItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    mousePressEvent(event);
}

// Losing the pointer in the middle of a drag (a menu opening, another grab) breaks the
// pan off.
bool ViewItem::sceneEvent(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse && m_pressed) {
        m_pressed = false;
        // The ungrab event has no position, so the cancellation reports the last one seen.
        if (m_panning && m_panTarget != nullptr)
            m_panTarget->sendPan(GestureState::Cancelled, m_lastScenePos);
        m_panning = false;
    }
    return QGraphicsObject::sceneEvent(event);
}

void ViewItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    event->setAccepted(sendWheelGesture(event));
}

void ViewItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!hasContextMenuGesture() || !takesPointerAt(event->scenePos())) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT contextMenuGesture(this, event->scenePos(), event->screenPos());
}

void ViewItem::keyPressEvent(QKeyEvent *event)
{
    event->setAccepted(keyDown(event));
}

// A wheel notch with Control held stands for a pinch and with Shift held for a turn, for
// users without a touchpad. A handler may apply at each change what it measured at the
// one before (the pinch does), so the notch's change is sent twice: such a handler takes
// the whole notch at once, and one that works from the total since the start is unmoved.
bool ViewItem::sendWheelGesture(QGraphicsSceneWheelEvent *event)
{
    // Half a notch back, a delta of -60, gives -0.5: a magnification of -0.05 or a turn of -2.5
    // degrees.
    const double notches = event->delta() / kWheelNotch;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPointF scenePos = event->scenePos();
    if (!takesPointerAt(scenePos))
        return false;
    if (modifiers.testFlag(Qt::ControlModifier) && hasMagnificationGesture()) {
        const double magnification = notches * kMagnificationPerNotch;
        Q_EMIT magnificationGesture(this, GestureState::Began, 0.0, scenePos);
        Q_EMIT magnificationGesture(this, GestureState::Changed, magnification, scenePos);
        Q_EMIT magnificationGesture(this, GestureState::Changed, magnification, scenePos);
        Q_EMIT magnificationGesture(this, GestureState::Ended, magnification, scenePos);
        return true;
    }
    if (modifiers.testFlag(Qt::ShiftModifier) && hasRotationGesture()) {
        const double rotation = notches * kDegreesPerNotch;
        Q_EMIT rotationGesture(this, GestureState::Began, 0.0, scenePos);
        Q_EMIT rotationGesture(this, GestureState::Changed, rotation, scenePos);
        Q_EMIT rotationGesture(this, GestureState::Changed, rotation, scenePos);
        Q_EMIT rotationGesture(this, GestureState::Ended, rotation, scenePos);
        return true;
    }
    return false;
}

ViewItem *ViewItem::panHandlerAround() const
{
    for (auto *view = qobject_cast<ViewItem *>(parentObject()); view != nullptr;
         view = qobject_cast<ViewItem *>(view->parentObject())) {
        if (view->hasPanGesture())
            return view;
    }
    return nullptr;
}

void ViewItem::sendPan(GestureState state, const QPointF &scenePos)
{
    Q_EMIT panGesture(this, state, scenePos);
}

void ViewItem::applyGeometry()
{
    // In a parent 100 high, a frame at y 10 with height 30 has its top edge 60 below the parent's
    // top, since 100 - 10 - 30 = 60. The rotation origin depends on the size, so it is set again
    // along with the position.
    setPos(YUpGeometry::itemPosition(m_frame, parentHeight()));
    setTransformOriginPoint(YUpGeometry::rotationOrigin(m_frame.size()));
    setRotation(YUpGeometry::itemRotation(m_frameCenterRotation));
}

// Children keep their distance from the bottom edge, so a new height moves them.
void ViewItem::placeChildren()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *childView = qobject_cast<ViewItem *>(child->toGraphicsObject()))
            childView->applyGeometry();
    }
}

// An item at the top of a scene measures its frame against the scene rectangle.
void ViewItem::followSceneRect()
{
    // This runs at each change of parent or scene, so the old connection goes first; otherwise
    // connections would pile up, and an item moved into a view would still follow the scene. A
    // nested item needs none, as its parent's resize places it.
    QObject::disconnect(m_sceneRectConnection);
    if (scene() != nullptr && parentItem() == nullptr)
        m_sceneRectConnection = connect(scene(), &QGraphicsScene::sceneRectChanged, this,
                                        [this] { applyGeometry(); });
}

ViewItem *ViewItem::outermostView()
{
    ViewItem *view = this;
    while (auto *parentView = qobject_cast<ViewItem *>(view->parentObject()))
        view = parentView;
    return view;
}

const ViewItem *ViewItem::outermostView() const
{
    return const_cast<ViewItem *>(this)->outermostView();
}

QPointF ViewItem::pointFromParent(const QPointF &pointInParent) const
{
    // Flips the point into the parent's y-down space, lets Qt undo the item's position and
    // rotation, then flips it back with the item's own height. A turned view is thus tested
    // against its unturned bounds.
    const QPointF inParent = YUpGeometry::toItemPoint(pointInParent, parentHeight());
    return YUpGeometry::fromItemPoint(mapFromParent(inParent), m_frame.height());
}

double ViewItem::clampedCornerRadius() const
{
    return LayerDrawing::clampedRadius(m_layerCornerRadius, boundingRect());
}

void ViewItem::updateBorderItem()
{
    // Made at the first positive width, so a view that never had a border carries no extra item.
    // Once made, it stays and is told of later changes, even at width 0.
    if (m_borderItem == nullptr && m_layerBorderWidth > 0.0)
        m_borderItem = new LayerBorderItem(this);
    if (m_borderItem != nullptr) {
        m_borderItem->viewChanged();
    }
}
