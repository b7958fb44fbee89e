#pragma once

#include <QGraphicsItem>

class ViewItem;

// Draws a view's layer border above all of the view's children, as a layer draws its
// border over its sublayers. It takes no events.
class LayerBorderItem : public QGraphicsItem
{
public:
    explicit LayerBorderItem(ViewItem *view);

    // The view's size or border changed.
    void viewChanged();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    ViewItem *m_view;
};
