/*
 * Keeps a row of colour tiles whose list order is the order of the gradient's colours, and reports
 * the resulting colours to the delegate after a change. Adding, deleting, recolouring and dragging
 * all work on m_arrayColorsView; initSubView then gives the tiles equal widths in list order, so a
 * change to the list needs that call to become visible in the layout. A drag moves a tile freely
 * until it ends, when autoAlighEdge either reorders the list or snaps the tile to nearby edges.
 * Tiles leave through removeTile, which cuts their ties before deleting them.
 */
#include "colortools/HnGradientColorElementSelectorView.h"

#include "colortools/HnColorTileView.h"
#include "colortools/HnGradientColorElementSelectorViewDelegate.h"
#include "controls/SharedColorPanel.h"
#include "controls/WidgetFrame.h"
#include "imaging/BivoMath.h"

#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Provisional width of a new tile; the next initSubView replaces it with an equal share of the
// panel.
constexpr double kNewTileWidth = 30.0;
constexpr double kMoveThresholdOfWidth = 0.2;
// Lies below the overlaps expected in a strip, which turn negative for tiles more than a width
// apart, so that even a distant tile can be chosen.
constexpr double kNoOverlapYet = -1000000.0;

// Edges of a frame in y-up coordinates.
struct Edges
{
    double left;
    double right;
    double bottom;
    double top;
};

Edges edgesOf(const QRectF &frame)
{
    // With y up, the top edge is y plus height, unlike QRectF::top(), which returns the smaller y.
    return {frame.x(), frame.x() + frame.width(), frame.y(), frame.y() + frame.height()};
}

// One way of laying an edge of the dragged tile against an edge of a target: how far
// apart they are, and the tile's x or y that joins them.
struct Alignment
{
    double (*distance)(const Edges &tile, const Edges &target);
    double (*coordinate)(const Edges &target, const QSizeF &tileSize);
};

const std::array<Alignment, 4> kHorizontalAlignments{{
    {[](const Edges &t, const Edges &v) { return std::abs(t.left - v.left); },
     [](const Edges &v, const QSizeF &) { return v.left; }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.left - v.right); },
     [](const Edges &v, const QSizeF &) { return v.right; }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.right - v.right); },
     [](const Edges &v, const QSizeF &s) { return v.right - s.width(); }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.right - v.left); },
     [](const Edges &v, const QSizeF &s) { return v.left - s.width(); }},
}};

const std::array<Alignment, 4> kVerticalAlignments{{
    {[](const Edges &t, const Edges &v) { return std::abs(t.top - v.top); },
     [](const Edges &v, const QSizeF &s) { return v.top - s.height(); }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.top - v.bottom); },
     [](const Edges &v, const QSizeF &s) { return v.bottom - s.height(); }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.bottom - v.bottom); },
     [](const Edges &v, const QSizeF &) { return v.bottom; }},
    {[](const Edges &t, const Edges &v) { return std::abs(t.bottom - v.top); },
     [](const Edges &v, const QSizeF &) { return v.top; }},
}};

// Each alignment starts with the panel as its target and takes the first target that
// comes strictly closer. When the closest of them lies within the threshold, every
// alignment at that distance sets the coordinate in turn, so the last of them wins.
double snappedCoordinate(const std::array<Alignment, 4> &alignments, const QRectF &frame, const Edges &panel,
                         const QList<Edges> &others, double threshold, double current)
{
    // Distances are measured from the dropped position throughout, so the horizontal and vertical
    // snaps do not influence each other.
    const Edges tile = edgesOf(frame);
    std::array<Edges, 4> targets;
    std::array<double, 4> best;
    for (size_t i = 0; i < alignments.size(); ++i) {
        targets[i] = panel;
        best[i] = alignments[i].distance(tile, panel);
    }
    for (const Edges &other : others) {
        for (size_t i = 0; i < alignments.size(); ++i) {
            const double distance = alignments[i].distance(tile, other);
            // The strict comparison keeps the earlier target on a tie, so the panel wins over a
            // tile at the same distance.
            if (distance < best[i]) {
                best[i] = distance;
                targets[i] = other;
            }
        }
    }
    const double closest = *std::min_element(best.begin(), best.end());
    // For a tile 100 wide the threshold is 20: dropped at x 112 beside a tile spanning 0 to 100,
    // it is 12 from that right edge and, with nothing closer, snaps to x 100.
    if (closest > threshold)
        return current;
    double coordinate = current;
    for (size_t i = 0; i < alignments.size(); ++i) {
        // Exact equality is sound here because closest is a copy of one of these values.
        if (best[i] == closest)
            coordinate = alignments[i].coordinate(targets[i], frame.size());
    }
    return coordinate;
}

RgbaColor randomOpaqueColor()
{
    return BivoMath::colorGetRandomColor().withAlpha(1.0);
}

} // namespace

HnGradientColorElementSelectorView::HnGradientColorElementSelectorView(QWidget *parent) : QWidget(parent)
{
    initSubView();
}

void HnGradientColorElementSelectorView::setArrayColors(const QList<RgbaColor> &colors)
{
    m_arrayColors = colors;
    // removeTile shortens the list, which ends the loop. It sends no notification; the addColor
    // calls below do, so three colours are reported as lists of one, two and then three.
    while (!m_arrayColorsView.isEmpty())
        removeTile(m_arrayColorsView.constLast());
    for (const RgbaColor &color : colors)
        addColor(color);
    initSubView();
}

void HnGradientColorElementSelectorView::addColor(const RgbaColor &color)
{
    // The tile is not yet in its slot: callers run initSubView afterwards, once for a whole batch
    // in setArrayColors.
    auto *tile = new HnColorTileView(QRectF(0, 0, kNewTileWidth, m_viewBasePanel->height()), m_viewBasePanel);
    tile->setDelegate(this);
    tile->setLayerBackgroundColor(color);
    connect(tile, &HnColorTileView::panGesture, this, &HnGradientColorElementSelectorView::handlePanGestureImageView);
    tile->show();
    m_arrayColorsView.append(tile);
    colorsChangedNotify();
}

void HnGradientColorElementSelectorView::addRandomColor()
{
    addColor(randomOpaqueColor());
    initSubView();
}

void HnGradientColorElementSelectorView::randomAllColors()
{
    // Setting a tile's colour directly does not call its delegate, so the whole recolouring is
    // reported once, after the loop.
    for (HnColorTileView *tile : std::as_const(m_arrayColorsView))
        tile->setLayerBackgroundColor(randomOpaqueColor());
    initSubView();
    colorsChangedNotify();
}

void HnGradientColorElementSelectorView::clearColors()
{
    // Two colours are the least a gradient keeps here, as in HnColorTileViewDelegateDelete; the
    // first two tiles survive and a shorter list is left alone.
    while (m_arrayColorsView.size() > 2)
        removeTile(m_arrayColorsView.constLast());
    initSubView();
    colorsChangedNotify();
}

void HnGradientColorElementSelectorView::removeColorPanel()
{
    for (HnColorTileView *tile : std::as_const(m_arrayColorsView))
        tile->removeColorPanel();
}

void HnGradientColorElementSelectorView::colorsChangedNotify()
{
    if (m_delegate != nullptr)
        m_delegate->HnGradientColorElementSelectorViewDelegateColorChanged(tileColors());
}

QList<RgbaColor> HnGradientColorElementSelectorView::tileColors() const
{
    // Colours are read from the tiles rather than from m_arrayColors, so recolouring and
    // reordering are included.
    QList<RgbaColor> colors;
    colors.reserve(m_arrayColorsView.size());
    for (const HnColorTileView *tile : m_arrayColorsView)
        colors.append(tile->layerBackgroundColor());
    return colors;
}

void HnGradientColorElementSelectorView::HnColorTileViewDelegateDelete(HnColorTileView *tile)
{
    if (m_arrayColorsView.size() <= 2 || !m_arrayColorsView.contains(tile))
        return;
    removeTile(tile);
    initSubView();
    colorsChangedNotify();
}

void HnGradientColorElementSelectorView::HnColorTileViewDelegateColorChanged(HnColorTileView *)
{
    colorsChangedNotify();
}

void HnGradientColorElementSelectorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void HnGradientColorElementSelectorView::initSubView()
{
    // The constructor's call creates the panel, which addColor relies on as the parent of new
    // tiles.
    if (m_viewBasePanel == nullptr)
        m_viewBasePanel = new QWidget(this);
    m_viewBasePanel->setGeometry(rect());
    const qsizetype count = m_arrayColorsView.size();
    // Returning on an empty list also avoids a division by zero below.
    if (count == 0)
        return;
    const double height = m_viewBasePanel->height();
    // A panel 300 wide with four tiles gives each 75, at x 0, 75, 150 and 225. The division is
    // done in doubles, so no remainder is left at the right end.
    const double tileWidth = double(m_viewBasePanel->width()) / double(count);
    for (qsizetype i = 0; i < count; ++i)
        m_arrayColorsView[i]->setFrame(QRectF(double(i) * tileWidth, 0, tileWidth, height));
}

void HnGradientColorElementSelectorView::handlePanGestureImageView(HnColorTileView *tile, GestureState state,
                                                                   const QPointF &globalPos)
{
    if (!m_arrayColorsView.contains(tile))
        return;
    const QPointF point = WidgetFrame::pointFromGlobal(m_viewBasePanel, globalPos);
    switch (state) {
    case GestureState::Began:
        // Kept until the drag ends, when it tells how far the tile has travelled.
        m_dragStartFrame = tile->frame();
        moveViewToTop(tile);
        // In y-up coordinates topLeft() is the lower left corner, the frame's x and y. Subtracting
        // this offset on each move keeps the grabbed spot under the pointer.
        m_dragGrabOffset = point - tile->frame().topLeft();
        break;
    case GestureState::Changed:
        tile->setFrame(QRectF(point - m_dragGrabOffset, tile->frame().size()));
        break;
    case GestureState::Ended:
        autoAlighEdge(tile, m_dragStartFrame);
        break;
    }
}

void HnGradientColorElementSelectorView::moveViewToTop(HnColorTileView *tile)
{
    // Raising the tiles in list order first undoes the stacking left by an earlier drag.
    for (HnColorTileView *each : std::as_const(m_arrayColorsView))
        each->raise();
    tile->raise();
}

// A tile dropped further than a fifth of its width from where it started takes the slot
// of the tile it overlaps most; a shorter move only snaps it to the nearest edges.
void HnGradientColorElementSelectorView::autoAlighEdge(HnColorTileView *tile, const QRectF &originViewFrame)
{
    const double threshold = kMoveThresholdOfWidth * tile->frame().width();
    if (std::abs(originViewFrame.x() - tile->frame().x()) > threshold) {
        if (HnColorTileView *chosen = mostOverlappingTile(tile)) {
            // The slot is read before the tile is removed. With A, B, C, D each 75 wide, A dropped
            // at x 140 overlaps C by 65, so slot 2 gives B, C, A, D; D dropped at x 80 overlaps B
            // by 70, so slot 1 gives A, D, B, C. The tile thus lands after the chosen one when
            // moved right and before it when moved left. The last slot is still a valid insert
            // position after the removal.
            const qsizetype slot = m_arrayColorsView.indexOf(chosen);
            m_arrayColorsView.removeOne(tile);
            m_arrayColorsView.insert(slot, tile);
            colorsChangedNotify();
            initSubView();
            return;
        }
    }
    // Also reached after a long move when there is no other tile to trade places with.
    snapToEdges(tile);
}

HnColorTileView *HnGradientColorElementSelectorView::mostOverlappingTile(const HnColorTileView *tile) const
{
    HnColorTileView *chosen = nullptr;
    double best = kNoOverlapYet;
    const QRectF frame = tile->frame();
    for (HnColorTileView *other : m_arrayColorsView) {
        if (other == tile)
            continue;
        // Only x counts, and the tiles are taken as equally wide: at 75 wide, left edges 65 apart
        // overlap by 10 and edges 85 apart give -10.
        const double overlap = frame.width() - std::abs(other->frame().x() - frame.x());
        if (overlap > best) {
            best = overlap;
            chosen = other;
        }
    }
    return chosen;
}

// The horizontal and the vertical snap both use a fifth of the tile's width. A tile that
// would end up wholly outside the panel stays where it was dropped.
void HnGradientColorElementSelectorView::snapToEdges(HnColorTileView *tile)
{
    const QRectF frame = tile->frame();
    const double threshold = kMoveThresholdOfWidth * frame.width();
    const double panelWidth = m_viewBasePanel->width();
    const double panelHeight = m_viewBasePanel->height();
    const Edges panel{0.0, panelWidth, 0.0, panelHeight};
    QList<Edges> others;
    for (const HnColorTileView *other : std::as_const(m_arrayColorsView)) {
        if (other != tile)
            others.append(edgesOf(other->frame()));
    }
    const double x = snappedCoordinate(kHorizontalAlignments, frame, panel, others, threshold, frame.x());
    const double y = snappedCoordinate(kVerticalAlignments, frame, panel, others, threshold, frame.y());
    // The strict bounds reject a tile that merely touches the panel from outside, such as one
    // whose right edge snapped to the panel's left edge at x = -width. Both coordinates are then
    // dropped, even if only one is out of range.
    if (x > -frame.width() && x < panelWidth && y > -frame.height() && y < panelHeight)
        tile->setFrame(QRectF(x, y, frame.width(), frame.height()));
}

void HnGradientColorElementSelectorView::removeTile(HnColorTileView *tile)
{
    // Leaving the list first makes the contains checks in the pan and delete handlers turn this
    // tile away.
    m_arrayColorsView.removeOne(tile);
    // The panel may still hold the callback that captures this tile, so it is released before the
    // deletion.
    SharedColorPanel::shared().release(tile);
    tile->disconnect(this);
    tile->setDelegate(nullptr);
    // Deletion waits for the event loop, so the tile is hidden now to vanish at once.
    tile->hide();
    // The tile may be the one whose click asked for the removal.
    tile->deleteLater();
}
