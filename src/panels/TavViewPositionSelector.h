#pragma once

#include "canvas/ViewItem.h"

#include <QList>

class TavViewMouseLighted;
class TavViewPositionSelectorDelegate;

// A grid of numRows by numColumns clickable tiles that reports the tile clicked by row and
// column (row 0 at the bottom, column 0 at the left) and shows which tiles are selected. It
// gives the tiles no meaning: its user decides which are selected. The grid keeps the
// ratio of columns to rows and sits in the lower-left corner, marginPanel in from the edges;
// the grid colour shows through the gaps between the tiles.
class TavViewPositionSelector : public ViewItem
{
    Q_OBJECT

public:
    explicit TavViewPositionSelector(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);

    qint64 numRows() const { return m_numRows; }
    qint64 numColumns() const { return m_numColumns; }
    double marginPanel() const { return m_marginPanel; }
    void setMarginPanel(double margin);
    double widthGridGap() const { return m_widthGridGap; }
    void setWidthGridGap(double width);
    RgbaColor colorGrid() const { return m_colorGrid; }
    void setColorGrid(const RgbaColor &color);
    RgbaColor colorTile() const { return m_colorTile; }
    void setColorTile(const RgbaColor &color);
    RgbaColor colorSelected() const { return m_colorSelected; }
    bool bEnableChangeColorWhenMouseInOut() const { return m_bEnableChangeColorWhenMouseInOut; }
    void setBEnableChangeColorWhenMouseInOut(bool enable);
    TavViewPositionSelectorDelegate *delegate() const { return m_delegate; }
    void setDelegate(TavViewPositionSelectorDelegate *delegate) { m_delegate = delegate; }

    // The grid area; the tiles are its children.
    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }
    // Row-major: the tile at row r and column c has the index and tag c + numColumns × r.
    // Empty until a layout has room for tiles.
    const QList<TavViewMouseLighted *> &arrayBtnViews() const { return m_arrayBtnViews; }

    void unSelectAll();
    // A row or column outside the grid selects nothing.
    void selectAtRow(qint64 row, qint64 col, bool bSelected);
    // The action of every tile's click.
    void handleClickGestureImageView(ViewItem *view);

protected:
    void initValue() override;
    void initSubView() override;

private:
    QRectF gridFrame() const;
    void placeTiles(const QSizeF &grid);
    void styleTile(TavViewMouseLighted *tile) const;

    ViewItem *m_viewPanelDesign = nullptr;
    QList<TavViewMouseLighted *> m_arrayBtnViews;
    bool m_bEnableChangeColorWhenMouseInOut = true;
    qint64 m_numColumns = 3;
    qint64 m_numRows = 3;
    double m_marginPanel = 5.0;
    RgbaColor m_colorGrid;
    RgbaColor m_colorTile;
    double m_widthGridGap = 2.0;
    RgbaColor m_colorSelected;
    TavViewPositionSelectorDelegate *m_delegate = nullptr;
};
