/*
 * Lays out a grid of tiles inside a view and turns a click on a tile into a row and column for the
 * delegate. Each setter that changes the look stores its value and runs initSubView again, which
 * recomputes the grid frame, creates the tiles on the first pass with room for them, and only
 * moves and restyles them later. A tile's tag ties the layout to the click handler. A click does
 * not change the selection here; that is left to unSelectAll and selectAtRow.
 */
#include "panels/TavViewPositionSelector.h"

#include "canvas/TavViewMouseLighted.h"
#include "panels/TavViewPositionSelectorDelegate.h"
#include "records/AppGlobals.h"

#include <algorithm>

namespace {

constexpr double kGridCornerRadius = 2.0;

} // namespace

TavViewPositionSelector::TavViewPositionSelector(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    // The values come first because the layout reads the colours, which the class itself only
    // default-constructs.
    TavViewPositionSelector::initValue();
    TavViewPositionSelector::initSubView();
}

void TavViewPositionSelector::setMarginPanel(double margin)
{
    m_marginPanel = margin;
    initSubView();
}

void TavViewPositionSelector::setWidthGridGap(double width)
{
    m_widthGridGap = width;
    initSubView();
}

void TavViewPositionSelector::setColorGrid(const RgbaColor &color)
{
    m_colorGrid = color;
    initSubView();
}

void TavViewPositionSelector::setColorTile(const RgbaColor &color)
{
    m_colorTile = color;
    initSubView();
}

void TavViewPositionSelector::setBEnableChangeColorWhenMouseInOut(bool enable)
{
    m_bEnableChangeColorWhenMouseInOut = enable;
    initSubView();
}

void TavViewPositionSelector::unSelectAll()
{
    for (TavViewMouseLighted *tile : std::as_const(m_arrayBtnViews))
        tile->setBSelected(false);
}

void TavViewPositionSelector::selectAtRow(qint64 row, qint64 col, bool bSelected)
{
    // Checked per axis: a column past the last would otherwise name a tile of the next row.
    if (row < 0 || row >= m_numRows || col < 0 || col >= m_numColumns)
        return;
    const qint64 index = col + m_numColumns * row;
    // The list is empty until a layout has had room, so a valid address can still have no tile;
    // the request is then dropped, not remembered.
    if (index < m_arrayBtnViews.size())
        m_arrayBtnViews.at(index)->setBSelected(bSelected);
}

void TavViewPositionSelector::handleClickGestureImageView(ViewItem *view)
{
    const qint64 tag = view->tag();
    // Undoes the tag's formula: with 3 columns, tag 7 gives row 2 and column 1.
    const qint64 row = tag / m_numColumns;
    const qint64 col = (tag - row * m_numColumns) % m_numColumns;
    if (m_delegate != nullptr)
        m_delegate->TavViewPositionSelectorDelegateSubviewClicked(this, qobject_cast<TavViewMouseLighted *>(view),
                                                                  row, col);
}

void TavViewPositionSelector::initValue()
{
    m_bEnableChangeColorWhenMouseInOut = true;
    m_numColumns = 3;
    m_numRows = 3;
    m_marginPanel = 5.0;
    m_colorGrid = RgbaColor::black();
    m_colorTile = colorAccentPink();
    m_widthGridGap = 2.0;
    m_colorSelected = colorAccentPink();
}

void TavViewPositionSelector::initSubView()
{
    const QRectF grid = gridFrame();
    if (m_viewPanelDesign == nullptr) {
        m_viewPanelDesign = new ViewItem(grid);
        addSubview(m_viewPanelDesign);
    }
    m_viewPanelDesign->setFrame(grid);
    m_viewPanelDesign->setMasksToBounds(true);
    m_viewPanelDesign->setLayerCornerRadius(kGridCornerRadius);
    m_viewPanelDesign->setLayerBackgroundColor(m_colorGrid);
    placeTiles(grid.size());
}

// The ratio is taken in single precision, as the grid has always measured it.
QRectF TavViewPositionSelector::gridFrame() const
{
    const float ratio = float(m_numColumns) / float(m_numRows);
    const QSizeF size = frame().size();
    double width = 0.0;
    double height = 0.0;
    // The tighter side sets the scale and the other follows from the ratio. For 3 by 3 tiles, a
    // frame of 100 by 60 with margin 5 gives a grid of 50 by 50. An empty frame makes 0 / 0, which
    // compares false, and the negative size that follows is held to zero below.
    if (ratio > size.width() / size.height()) {
        width = size.width() - 2 * m_marginPanel;
        height = width / ratio;
    } else {
        height = size.height() - 2 * m_marginPanel;
        width = ratio * height;
    }
    return QRectF(m_marginPanel, m_marginPanel, std::max(0.0, width), std::max(0.0, height));
}

void TavViewPositionSelector::placeTiles(const QSizeF &grid)
{
    const double columnWidth = grid.width() / m_numColumns;
    const double rowHeight = grid.height() / m_numRows;
    const double tileWidth = columnWidth - m_widthGridGap;
    const double tileHeight = rowHeight - m_widthGridGap;
    // Written as "not greater" so that a size that is not a number also stops here.
    if (!(tileWidth > 0.0) || !(tileHeight > 0.0) || m_numRows <= 0)
        return;
    for (qint64 r = 0; r < m_numRows; ++r) {
        for (qint64 c = 0; c < m_numColumns; ++c) {
            // Half a gap lies on each side of a tile: a column 30 wide with gap 2 holds a tile 28
            // wide, starting 1 in.
            const QRectF tileFrame(c * columnWidth + m_widthGridGap / 2, r * rowHeight + m_widthGridGap / 2,
                                   tileWidth, tileHeight);
            const qint64 index = c + m_numColumns * r;
            // While the first pass fills the list its size equals the index, so each step appends
            // in tag order. Once the list is full, later passes only move tiles.
            if (m_arrayBtnViews.size() < m_numRows * m_numColumns) {
                auto *tile = new TavViewMouseLighted(tileFrame);
                m_arrayBtnViews.append(tile);
                m_viewPanelDesign->addSubview(tile);
                tile->setTag(int(index));
                connect(tile, &ViewItem::clickGesture, this,
                        [this](ViewItem *view) { handleClickGestureImageView(view); });
            } else {
                m_arrayBtnViews.at(index)->setFrame(tileFrame);
            }
        }
    }
    // Restyling on each pass is what carries a changed colour to tiles that exist already.
    for (TavViewMouseLighted *tile : std::as_const(m_arrayBtnViews))
        styleTile(tile);
}

// The selected flag is left alone, so a new layout keeps the selection.
void TavViewPositionSelector::styleTile(TavViewMouseLighted *tile) const
{
    tile->setMasksToBounds(true);
    tile->setLayerCornerRadius(0.0);
    tile->setBEnableChangeColorWhenMouseInOut(m_bEnableChangeColorWhenMouseInOut);
    tile->setColorMouseIn(m_colorTile);
    tile->setColorMouseOut(RgbaColor::white());
    tile->setColorSelected(m_colorSelected);
}
