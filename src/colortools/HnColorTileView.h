#pragma once

#include "canvas/GestureState.h"
#include "platform/RgbaColor.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

class HnColorTileViewDelegate;
class QLabel;

// One colour stop of the gradient tile strip. A click opens the shared colour panel on
// the tile's colour, and every colour the panel then reports recolours the tile; while
// the pointer is over the tile a badge is shown whose click asks the delegate to delete
// the tile; a drag is reported as a pan for the strip to move the tile.
class HnColorTileView : public QWidget
{
    Q_OBJECT

public:
    // The frame is in the parent's coordinates, y up.
    HnColorTileView(const QRectF &frame, QWidget *parent);

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    // The tile's colour, which it fills itself with.
    RgbaColor layerBackgroundColor() const { return m_layerBackgroundColor; }
    void setLayerBackgroundColor(const RgbaColor &color);
    // The delete badge.
    QLabel *imageViewDel() const { return m_imageViewDel; }
    // Closes the shared colour panel if it still serves this tile.
    void removeColorPanel();

    HnColorTileViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(HnColorTileViewDelegate *delegate) { m_delegate = delegate; }

Q_SIGNALS:
    // A drag of the tile in global pointer positions. It begins, at the press, once the
    // pointer has moved further than a hand slips in a click.
    void panGesture(HnColorTileView *tile, GestureState state, QPointF globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initSubView();
    void makeBadge();
    void handleClickGestureImageView(const QWidget *view);
    void colorUpdate(const RgbaColor &color);

    QRectF m_frame;
    RgbaColor m_layerBackgroundColor = RgbaColor::clear();
    QLabel *m_imageViewDel = nullptr;
    int m_badgeSide = 0;
    HnColorTileViewDelegate *m_delegate = nullptr;
    QPointF m_pressGlobalPos;
    bool m_pressed = false;
    bool m_panning = false;
};
