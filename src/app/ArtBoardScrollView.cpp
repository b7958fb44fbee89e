/*
 * Sets up a graphics view with its own scene and a single clipped top-level item, whose frame is
 * kept equal to the scene rectangle. Resizing the document updates scene, view and item together,
 * and centring reads the rectangle set there.
 */
#include "app/ArtBoardScrollView.h"

#include "canvas/NativeGestureRouter.h"
#include "canvas/ViewItem.h"

#include <QGraphicsScene>
#include <QNativeGestureEvent>

ArtBoardScrollView::ArtBoardScrollView(QWidget *parent)
    : QGraphicsView(parent), m_viewPanelDesign(new ViewItem)
{
    auto *scene = new QGraphicsScene(this);
    setScene(scene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundBrush(Qt::black);
    viewport()->setMouseTracking(true);
    m_viewPanelDesign->setMasksToBounds(true);
    scene->addItem(m_viewPanelDesign);
    setDocumentSize(QSizeF());
}

QSizeF ArtBoardScrollView::visibleSize() const
{
    // Counts both always-on scroll bars as taking space, without waiting for a layout.
    return maximumViewportSize();
}

void ArtBoardScrollView::setDocumentSize(const QSizeF &size)
{
    const QRectF document(QPointF(0, 0), size);
    // A top-level item measures its frame against the scene's rectangle.
    scene()->setSceneRect(document);
    setSceneRect(document);
    m_viewPanelDesign->setFrame(document);
}

void ArtBoardScrollView::scrollToCenter()
{
    centerOn(sceneRect().center());
}

bool ArtBoardScrollView::viewportEvent(QEvent *event)
{
    // A gesture the router does not take falls through to the normal view handling.
    if (event->type() == QEvent::NativeGesture
        && NativeGestureRouter::deliver(this, static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QGraphicsView::viewportEvent(event);
}
