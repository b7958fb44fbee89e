#pragma once

#include <QGraphicsView>

class ViewItem;

// Shows one view item in an ordinary widget, away from the board: the item fills the
// widget and follows its size, and touchpad gestures reach it. The widget owns the item.
class ViewItemHost : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ViewItemHost(ViewItem *item, QWidget *parent = nullptr);

    ViewItem *item() const { return m_item; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitItem();

    ViewItem *m_item;
};
