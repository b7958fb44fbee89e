#pragma once

#include "canvas/GestureState.h"
#include "colortools/HnColorTileViewDelegate.h"
#include "platform/RgbaColor.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class HnColorTileView;
class HnGradientColorElementSelectorViewDelegate;

// The gradient tile strip: an ordered list of colours shown as tiles of equal width side
// by side, in list order. After every change it sends the whole list, read from the
// tiles left to right, to its delegate. Tiles are recoloured through the shared colour
// panel, deleted through their badge (never below two), and moved to another place in
// the list by dragging them sideways; a short drag snaps the tile to the nearest edges.
class HnGradientColorElementSelectorView : public QWidget, public HnColorTileViewDelegate
{
    Q_OBJECT

public:
    explicit HnGradientColorElementSelectorView(QWidget *parent = nullptr);

    // Replaces every tile by one tile per colour; the delegate hears the list grow by
    // one colour at a time.
    void setArrayColors(const QList<RgbaColor> &colors);
    // The list last given to setArrayColors; later edits do not change it.
    const QList<RgbaColor> &arrayColors() const { return m_arrayColors; }
    // Appends a tile and notifies; the caller lays the strip out.
    void addColor(const RgbaColor &color);
    void addRandomColor();
    // Gives every tile a new random opaque colour.
    void randomAllColors();
    // Keeps the first two tiles.
    void clearColors();
    // Closes the shared colour panel if one of the tiles opened it and still holds it.
    void removeColorPanel();
    void colorsChangedNotify();
    // The tiles' colours, left to right.
    QList<RgbaColor> tileColors() const;

    const QList<HnColorTileView *> &arrayColorsView() const { return m_arrayColorsView; }
    QWidget *viewBasePanel() const { return m_viewBasePanel; }
    HnGradientColorElementSelectorViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(HnGradientColorElementSelectorViewDelegate *delegate) { m_delegate = delegate; }

    void HnColorTileViewDelegateDelete(HnColorTileView *tile) override;
    void HnColorTileViewDelegateColorChanged(HnColorTileView *tile) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initSubView();
    void handlePanGestureImageView(HnColorTileView *tile, GestureState state, const QPointF &globalPos);
    void moveViewToTop(HnColorTileView *tile);
    void autoAlighEdge(HnColorTileView *tile, const QRectF &originViewFrame);
    HnColorTileView *mostOverlappingTile(const HnColorTileView *tile) const;
    void snapToEdges(HnColorTileView *tile);
    void removeTile(HnColorTileView *tile);

    QWidget *m_viewBasePanel = nullptr;
    QList<RgbaColor> m_arrayColors;
    QList<HnColorTileView *> m_arrayColorsView;
    HnGradientColorElementSelectorViewDelegate *m_delegate = nullptr;
    // The dragged tile's frame when the drag began, and the pointer's offset from its
    // origin, in the base panel's coordinates.
    QRectF m_dragStartFrame;
    QPointF m_dragGrabOffset;
};
