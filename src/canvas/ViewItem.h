#pragma once

#include "canvas/ClickCounter.h"
#include "canvas/GestureState.h"
#include "canvas/PointerClick.h"
#include "platform/RgbaColor.h"

#include <QGraphicsObject>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class LayerBorderItem;

// A view that lives in a Graphics View scene. Its frame is kept in the program's
// coordinates (origin at the parent's bottom-left corner, y up) and turns by
// frameCenterRotation degrees counter-clockwise about its centre; YUpGeometry turns both
// into the item's position and rotation. Like a layer, it draws a background under its
// children and a border over them, with rounded corners, and may clip its children.
//
// Construction follows one idiom: a class's constructor runs initValue (defaults) and then
// initSubView (makes the missing children once and places all of them); setFrame runs
// initSubView again.
//
// Gestures reach their handlers as signals, so attaching a recogniser is a connection:
// an item takes a press, a wheel turn, a touchpad gesture or a context-menu request only
// when a handler is connected for it and the pointer's hit test lands on the item or
// inside it. An item that takes clicks but has no pan handler hands a drag that goes past
// the slip of a click to the nearest view around it that has one, as a recogniser on an
// outer view sees the events of the views inside it. An item that accepts first
// responder takes key focus when clicked and gets the keys while it has it; keys it does
// not handle go on to the views around it.
class ViewItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit ViewItem(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~ViewItem() override;

    QRectF frame() const { return m_frame; }
    // Takes the frame and lays the item out again.
    virtual void setFrame(const QRectF &frame);
    // (0, 0, width, height): the item's own coordinates, y up.
    QRectF bounds() const;
    double frameCenterRotation() const { return m_frameCenterRotation; }
    void setFrameCenterRotation(double degrees);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Adds the child above its siblings.
    void addSubview(ViewItem *child);

    RgbaColor layerBackgroundColor() const { return m_layerBackgroundColor; }
    void setLayerBackgroundColor(const RgbaColor &color);
    RgbaColor layerBorderColor() const { return m_layerBorderColor; }
    void setLayerBorderColor(const RgbaColor &color);
    double layerBorderWidth() const { return m_layerBorderWidth; }
    void setLayerBorderWidth(double width);
    double layerCornerRadius() const { return m_layerCornerRadius; }
    void setLayerCornerRadius(double radius);
    // The radius drawn: never below 0 nor above half the shorter side.
    double clampedCornerRadius() const;
    bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks);

    // The height that the frame's y is measured in: the parent's, or the scene's for an
    // item at the top of a scene.
    qreal parentHeight() const;
    // Scene positions (Graphics View) in the item's own coordinates and its parent's.
    QPointF convertPointFromScene(const QPointF &scenePos) const;
    QPointF convertPointFromSceneToParent(const QPointF &scenePos) const;
    QPointF convertPointToScene(const QPointF &point) const;

    // The item that takes the pointer at a point of the parent's coordinates: the
    // topmost child that takes it, else the item itself when the point is inside its
    // bounds, else none.
    virtual ViewItem *hitTest(const QPointF &pointInParent);
    // Whether a pointer event at the scene position is for this item: the hit test from
    // the outermost view lands on it or on one of its children.
    bool takesPointerAt(const QPointF &scenePos) const;

    bool hasPanGesture() const;
    bool hasClickGesture() const;
    bool hasMagnificationGesture() const;
    bool hasRotationGesture() const;
    bool hasContextMenuGesture() const;

    bool acceptsFirstResponder() const;
    void setAcceptsFirstResponder(bool accepts);
    // The item and everything inside it draw nothing of their own: a view around them
    // draws them with its painter. They still take input.
    void setPaintedByOwner(bool painted);
    bool isPaintedByOwner() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    // Scene positions; a pan begins at the press and follows every movement.
    void panGesture(ViewItem *view, GestureState state, QPointF scenePos);
    // Sent at the release of every click, with its place in a quick succession of clicks.
    void clickGesture(ViewItem *view, const PointerClick &click);
    // The secondary click, or the keyboard's menu key, asks for a context menu.
    void contextMenuGesture(ViewItem *view, QPointF scenePos, QPoint screenPos);
    // The magnification and the rotation (degrees, counter-clockwise) are totals since
    // the gesture began.
    void magnificationGesture(ViewItem *view, GestureState state, double magnification,
                              QPointF scenePos);
    void rotationGesture(ViewItem *view, GestureState state, double rotation, QPointF scenePos);

protected:
    virtual void initValue();
    virtual void initSubView();
    // Moves the item without laying it out again.
    void setFrameGeometry(const QRectF &frame);
    // The item's own drawing between its background and its children, in item
    // coordinates (y down) over boundingRect().
    virtual void drawContent(QPainter *painter);
    // Whether a press should be taken even without a pan or click handler.
    virtual bool respondsToMouseDrag() const;
    // A movement with the button down that no pan handler takes.
    virtual void mouseDragged(QGraphicsSceneMouseEvent *event);
    // Forgets the press, for a drag that took the rest of it elsewhere.
    void cancelPress();
    // A key pressed while the item has focus; false passes it on to the views around it.
    virtual bool keyDown(QKeyEvent *event);
    // Whether the pointer has gone further from the press than a hand slips in a click.
    static bool movedPastDragDistance(const QGraphicsSceneMouseEvent *event);

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyGeometry();
    void placeChildren();
    void followSceneRect();
    ViewItem *outermostView();
    const ViewItem *outermostView() const;
    QPointF pointFromParent(const QPointF &pointInParent) const;
    void updateBorderItem();
    bool sendWheelGesture(QGraphicsSceneWheelEvent *event);
    ViewItem *panHandlerAround() const;
    void sendPan(GestureState state, const QPointF &scenePos);

    QRectF m_frame;
    double m_frameCenterRotation = 0.0;
    int m_tag = 0;
    RgbaColor m_layerBackgroundColor = RgbaColor::clear();
    RgbaColor m_layerBorderColor = RgbaColor::black();
    double m_layerBorderWidth = 0.0;
    double m_layerCornerRadius = 0.0;
    bool m_masksToBounds = false;
    LayerBorderItem *m_borderItem = nullptr;
    QMetaObject::Connection m_sceneRectConnection;
    bool m_paintedByOwner = false;
    QPointF m_pressScenePos;
    QPointF m_lastScenePos;
    bool m_pressed = false;
    bool m_panning = false;
    bool m_moved = false;
    int m_clickCount = 0;
    ClickCounter m_clickCounter;
    // The view whose pan handler this press drives: the item itself or a view around it.
    QPointer<ViewItem> m_panTarget;
};
