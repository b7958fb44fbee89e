#include "board/BoardAutoLayout.h"

#include "imaging/BivoMath.h"
#include "platform/Localization.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Grid
{
    qint64 rows = 0;
    qint64 columns = 0;
    double width = 0.0;
    double height = 0.0;
};

bool isPositiveFinite(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool isUsableSize(const QSizeF &size)
{
    return isPositiveFinite(size.width()) && isPositiveFinite(size.height());
}

// Width over height, or the fallback for a size that has no such ratio.
double ratioOr(const QSizeF &size, double fallback)
{
    return isUsableSize(size) ? size.width() / size.height() : fallback;
}

qint64 ceilDivide(qint64 count, qint64 lines)
{
    return count / lines + (count % lines != 0 ? 1 : 0);
}

void complete(const BoardAutoLayout::CompletionBlock &completionBlock)
{
    if (completionBlock)
        completionBlock();
}

// The fewest lines for which fits holds. fits only ever turns from false to true as lines
// are added, so doubling and then halving finds the count that adding one line at a time
// would find, in about a hundred tries for any ratio instead of one try per line.
std::optional<qint64> fewestFittingLines(const std::function<bool(qint64)> &fits)
{
    if (fits(1))
        return 1;
    qint64 tooFew = 1;
    qint64 enough = 2;
    while (!fits(enough)) {
        if (enough == BoardAutoLayout::kMaxGridLines)
            return std::nullopt;
        tooFew = enough;
        enough = std::min(enough * 2, BoardAutoLayout::kMaxGridLines);
    }
    while (enough - tooFew > 1) {
        const qint64 middle = tooFew + (enough - tooFew) / 2;
        (fits(middle) ? enough : tooFew) = middle;
    }
    return enough;
}

// Cells wider than the canvas fill rows of the area's full height, more rows as long as a
// row is too wide; narrower cells fill columns of its full width, more columns as long as
// a column is too high. The first grid that fits stands, also when it fills the area exactly.
std::optional<Grid> chooseGrid(const QSizeF &area, double canvasRatio, double smallImageWH, qint64 count)
{
    if (count <= 0 || !isUsableSize(area) || !isPositiveFinite(smallImageWH))
        return std::nullopt;
    const double W = area.width();
    const double H = area.height();
    const double a = smallImageWH;
    Grid grid;
    if (a > canvasRatio) {
        const auto rows = fewestFittingLines(
            [&](qint64 r) { return !(double(ceilDivide(count, r)) * (H / double(r) * a) > W); });
        if (!rows)
            return std::nullopt;
        grid.rows = *rows;
        grid.columns = ceilDivide(count, *rows);
        grid.height = H / double(*rows);
        grid.width = grid.height * a;
    } else {
        const auto columns = fewestFittingLines(
            [&](qint64 c) { return !(double(ceilDivide(count, c)) * (W / double(c) / a) > H); });
        if (!columns)
            return std::nullopt;
        grid.columns = *columns;
        grid.rows = ceilDivide(count, *columns);
        grid.width = W / double(*columns);
        grid.height = grid.width / a;
    }
    if (!isPositiveFinite(grid.width) || !isPositiveFinite(grid.height))
        return std::nullopt;
    return grid;
}

// Slot k of the grid, row by row from the bottom, left to right within a row.
QRectF slotFrame(const Grid &grid, qint64 k, const QPointF &offset)
{
    const qint64 row = k / grid.columns;
    const qint64 column = k % grid.columns;
    return QRectF(offset.x() + double(column) * grid.width, offset.y() + double(row) * grid.height, grid.width,
                  grid.height);
}

} // namespace

BoardAutoLayout::BoardAutoLayout(const QSizeF &sizePanelDesign, const CollageBoardSetting &collageBoardSetting)
    : m_sizePanelDesign(sizePanelDesign), m_sizeCanvas(collageBoardSetting.sizeCanvas())
{
}

BoardAutoLayout::SmallImageRatio BoardAutoLayout::smallImageRatio(const QSizeF &sizeSmallImageWH)
{
    SmallImageRatio ratio;
    ratio.bWidthRefused = !isPositiveFinite(sizeSmallImageWH.width());
    ratio.bHeightRefused = !isPositiveFinite(sizeSmallImageWH.height());
    if (ratio.bWidthRefused && ratio.bHeightRefused) {
        ratio.reasonRefused = Localization::text("Width and height must be numbers above 0");
        return ratio;
    }
    if (ratio.bWidthRefused) {
        ratio.reasonRefused = Localization::text("Width must be a number above 0");
        return ratio;
    }
    if (ratio.bHeightRefused) {
        ratio.reasonRefused = Localization::text("Height must be a number above 0");
        return ratio;
    }
    const double quotient = sizeSmallImageWH.width() / sizeSmallImageWH.height();
    if (!isPositiveFinite(quotient)) {
        ratio.bWidthRefused = true;
        ratio.bHeightRefused = true;
        ratio.reasonRefused = Localization::text("Width / height is too large or too small");
        return ratio;
    }
    ratio.smallImageWH = quotient;
    return ratio;
}

bool BoardAutoLayout::autolayerAllImages(qsizetype imageCount, double smallImageWH, quint32 layerMode,
                                         const PlacementBlock &placementBlock, const ProgressBlock &progressBlock,
                                         const CompletionBlock &completionBlock) const
{
    switch (layerMode) {
    case LayerModeProportion:
        return autolayerAllImagesProportion(imageCount, smallImageWH, placementBlock, progressBlock,
                                            completionBlock);
    case LayerModeFullfill:
        return autolayerAllImagesFullfill(imageCount, smallImageWH, placementBlock, completionBlock);
    default:
        return false;
    }
}

bool BoardAutoLayout::autolayerAllImagesProportion(qsizetype imageCount, double smallImageWH,
                                                   const PlacementBlock &placementBlock,
                                                   const ProgressBlock &progressBlock,
                                                   const CompletionBlock &completionBlock) const
{
    if (imageCount <= 0) {
        complete(completionBlock);
        return true;
    }
    const double canvasRatio = ratioOr(m_sizeCanvas, ratioOr(m_sizePanelDesign, 0.0));
    const std::optional<Grid> grid = chooseGrid(m_sizePanelDesign, canvasRatio, smallImageWH, imageCount);
    if (!grid) {
        complete(completionBlock);
        return false;
    }
    // One of the two offsets is 0, so the grid is centred along one axis only.
    const QPointF offset((m_sizePanelDesign.width() - double(grid->columns) * grid->width) * 0.5,
                         (m_sizePanelDesign.height() - double(grid->rows) * grid->height) * 0.5);
    bool stop = false;
    for (qint64 k = 0; k < imageCount && !stop; ++k) {
        placementBlock(CellFrameChange{k, slotFrame(*grid, k, offset)});
        if (progressBlock)
            progressBlock(double(k) / double(imageCount), &stop);
    }
    complete(completionBlock);
    return true;
}

bool BoardAutoLayout::autolayerAllImagesFullfill(qsizetype imageCount, double smallImageWH,
                                                 const PlacementBlock &placementBlock,
                                                 const CompletionBlock &completionBlock) const
{
    if (imageCount <= 0) {
        complete(completionBlock);
        return true;
    }
    if (!isUsableSize(m_sizePanelDesign) || !isPositiveFinite(smallImageWH)) {
        complete(completionBlock);
        return false;
    }
    const QList<BivoRect> rects =
        BivoMath::arrayAutoFullFillRectangle(QRectF(QPointF(0, 0), m_sizePanelDesign), quint64(imageCount),
                                             smallImageWH);
    const qsizetype placed = std::min(rects.size(), imageCount);
    for (qsizetype i = 0; i < placed; ++i)
        placementBlock(CellFrameChange{i, rects[i].rect()});
    complete(completionBlock);
    return true;
}

QList<CellFrameChange> BoardAutoLayout::autolayerAllImagesProportion_back(qsizetype imageCount) const
{
    if (imageCount <= 0 || !isUsableSize(m_sizePanelDesign))
        return {};
    const double W = m_sizePanelDesign.width();
    const double H = m_sizePanelDesign.height();
    const double r = W / H;
    const qint64 slots = imageCount + imageCount % 2;
    const double realRows = double(std::sqrt(float(double(slots) / r)));
    if (!(realRows > 0.0 && realRows <= double(kMaxGridLines)))
        return {};
    // Whole rows and columns give every cell a slot of its own inside the panel; for counts
    // whose grid is whole already they are the grid itself.
    Grid grid;
    grid.rows = std::max<qint64>(1, std::llround(realRows));
    grid.columns = ceilDivide(slots, grid.rows);
    grid.width = std::min(W / double(grid.columns), r * H / double(grid.rows));
    grid.height = grid.width / r;
    if (!isPositiveFinite(grid.width) || !isPositiveFinite(grid.height))
        return {};
    const QPointF offset((W - double(grid.columns) * grid.width) * 0.5, (H - double(grid.rows) * grid.height) * 0.5);
    QList<CellFrameChange> frames;
    for (qint64 k = 0; k < imageCount; ++k)
        frames.append(CellFrameChange{k, slotFrame(grid, k, offset)});
    return frames;
}

QList<TavViewFrame> BoardAutoLayout::calculateImagesFrame(const QRectF &rect, double smallImageWH,
                                                          qsizetype imageCount)
{
    const std::optional<Grid> grid = chooseGrid(rect.size(), ratioOr(rect.size(), 0.0), smallImageWH, imageCount);
    if (!grid)
        return {};
    QList<TavViewFrame> frames;
    for (qint64 k = 0; k < imageCount; ++k)
        frames.append(TavViewFrame(slotFrame(*grid, k, QPointF(0, 0))));
    return frames;
}
