/*
 * Fits one view item to a widget: the constructor and each resize run fitItem, which sizes the
 * scene rectangle and then the item to the viewport. Native gestures are offered to
 * NativeGestureRouter first, and those it does not take follow the normal path.
 */
#include "canvas/ViewItemHost.h"

#include "canvas/NativeGestureRouter.h"
#include "canvas/ViewItem.h"

#include <QGraphicsScene>
#include <QNativeGestureEvent>

ViewItemHost::ViewItemHost(ViewItem *item, QWidget *parent) : QGraphicsView(parent), m_item(item)
{
    auto *scene = new QGraphicsScene(this);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("background: transparent"));
    viewport()->setMouseTracking(true);
    scene->addItem(item);
    fitItem();
}

void ViewItemHost::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitItem();
}

bool ViewItemHost::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture
        && NativeGestureRouter::deliver(this, static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QGraphicsView::viewportEvent(event);
}

void ViewItemHost::fitItem()
{
    const QRectF area(QPointF(0, 0), viewport()->size());
    // A top-level item measures its y against this rectangle, so it is set before the frame.
    scene()->setSceneRect(area);
    m_item->setFrame(area);
}
