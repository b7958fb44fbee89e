#include "board/BoardEdgeSnapping.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

enum Edge { EdgeLeft, EdgeRight, EdgeTop, EdgeBottom };
using EdgeFlags = std::array<bool, 4>;

struct EdgePair
{
    Edge cellEdge;
    Edge targetEdge;
};

// In the order the pairs are tested: the four horizontal pairs, then the four vertical ones.
constexpr std::array<EdgePair, 8> kPairs = {{
    {EdgeLeft, EdgeLeft},
    {EdgeLeft, EdgeRight},
    {EdgeRight, EdgeRight},
    {EdgeRight, EdgeLeft},
    {EdgeTop, EdgeTop},
    {EdgeTop, EdgeBottom},
    {EdgeBottom, EdgeBottom},
    {EdgeBottom, EdgeTop},
}};
constexpr int kHorizontalPairs = 0;
constexpr int kVerticalPairs = 4;
constexpr int kPairsPerAxis = 4;

// The nearest target found so far for one pair; difference is cell edge minus target edge.
struct Candidate
{
    double distance = 0.0;
    double difference = 0.0;
    double targetEdge = 0.0;
};
using Candidates = std::array<Candidate, kPairs.size()>;

// One axis of a frame: x and width, or y and height.
struct Span
{
    double origin;
    double size;
};

double edgeOf(const QRectF &frame, Edge edge)
{
    switch (edge) {
    case EdgeLeft:
        return frame.x();
    case EdgeRight:
        return frame.x() + frame.width();
    case EdgeTop:
        return frame.y() + frame.height();
    case EdgeBottom:
        return frame.y();
    }
    return 0.0;
}

double edgeOfPanel(const QSizeF &panel, Edge edge)
{
    return edgeOf(QRectF(QPointF(0, 0), panel), edge);
}

bool isLowerEdge(Edge edge)
{
    return edge == EdgeLeft || edge == EdgeBottom;
}

Candidate candidate(double cellEdge, double targetEdge)
{
    const double difference = cellEdge - targetEdge;
    return Candidate{std::abs(difference), difference, targetEdge};
}

// Cells of one selection move together, so they are never each other's targets.
bool takesPart(const QList<BoardEdgeSnapping::Cell> &cells, qsizetype index, qsizetype other)
{
    return other != index && !(cells[index].bSelected && cells[other].bSelected);
}

Candidates searchCandidates(const QList<BoardEdgeSnapping::Cell> &cells, qsizetype index, const QSizeF &panel,
                            const EdgeFlags &searchedEdges)
{
    const QRectF snapped = cells[index].frame;
    Candidates found;
    for (std::size_t p = 0; p < kPairs.size(); ++p)
        found[p] = candidate(edgeOf(snapped, kPairs[p].cellEdge), edgeOfPanel(panel, kPairs[p].targetEdge));
    for (qsizetype other = 0; other < cells.size(); ++other) {
        if (!takesPart(cells, index, other))
            continue;
        for (std::size_t p = 0; p < kPairs.size(); ++p) {
            if (!searchedEdges[kPairs[p].cellEdge])
                continue;
            const Candidate nearer =
                candidate(edgeOf(snapped, kPairs[p].cellEdge), edgeOf(cells[other].frame, kPairs[p].targetEdge));
            if (nearer.distance < found[p].distance)
                found[p] = nearer;
        }
    }
    return found;
}

// The axis's smallest distance when it is close enough to snap, passing over distances that
// are not numbers; NaN when the axis does not snap.
double snapDistance(const Candidates &found, int first)
{
    double minimum = std::numeric_limits<double>::infinity();
    for (int p = first; p < first + kPairsPerAxis; ++p) {
        if (!std::isnan(found[p].distance))
            minimum = std::min(minimum, found[p].distance);
    }
    return minimum <= BoardEdgeSnapping::kSnapDistance ? minimum : std::numeric_limits<double>::quiet_NaN();
}

// Each snapped edge lands on its target and the opposite edge stays; when both pairs of one
// edge are nearest, the first of them in the table moves it, once.
Span resizedSpan(const Span &span, const Candidates &found, int first)
{
    const double minimum = snapDistance(found, first);
    Span result = span;
    bool lowerMoved = false;
    bool upperMoved = false;
    for (int p = first; p < first + kPairsPerAxis; ++p) {
        if (found[p].distance != minimum)
            continue;
        if (isLowerEdge(kPairs[p].cellEdge) && !lowerMoved) {
            result.origin = found[p].targetEdge;
            result.size += found[p].difference;
            lowerMoved = true;
        } else if (!isLowerEdge(kPairs[p].cellEdge) && !upperMoved) {
            result.size -= found[p].difference;
            upperMoved = true;
        }
    }
    return result;
}

// The size stays and the cell shifts; of several nearest pairs the last in the table decides.
Span movedSpan(const Span &span, const Candidates &found, int first)
{
    const double minimum = snapDistance(found, first);
    Span result = span;
    for (int p = first; p < first + kPairsPerAxis; ++p) {
        if (found[p].distance != minimum)
            continue;
        const double target = found[p].targetEdge;
        result.origin = isLowerEdge(kPairs[p].cellEdge) ? target : target - span.size;
    }
    return result;
}

// A cell with no positive side could not show its picture, so such an axis keeps its place.
Span keptUnlessDegenerate(const Span &before, const Span &after)
{
    const bool usable = std::isfinite(after.origin) && std::isfinite(after.size) && after.size > 0.0;
    return usable ? after : before;
}

bool sameSpan(const Span &a, const Span &b)
{
    return a.origin == b.origin && a.size == b.size;
}

bool overlapsPanel(const QRectF &frame, const QSizeF &panel)
{
    return frame.x() + frame.width() > 0.0 && frame.x() < panel.width() && frame.y() + frame.height() > 0.0
           && frame.y() < panel.height();
}

// How much the group scales on one axis; an axis that started with no positive size has no
// defined factor, and the followers keep their sizes on it.
double followScale(double startSize, double snappedSize)
{
    return std::isfinite(startSize) && startSize > 0.0 ? snappedSize / startSize : 1.0;
}

QList<CellFrameChange> withFollowers(const QList<BoardEdgeSnapping::Cell> &cells, qsizetype index,
                                     const QRectF &snapped)
{
    QList<CellFrameChange> changes{CellFrameChange{index, snapped}};
    if (!cells[index].bSelected)
        return changes;
    const QRectF start = cells[index].frame;
    const double dx = snapped.x() - start.x();
    const double dy = snapped.y() - start.y();
    const double scaleX = followScale(start.width(), snapped.width());
    const double scaleY = followScale(start.height(), snapped.height());
    for (qsizetype other = 0; other < cells.size(); ++other) {
        if (other == index || !cells[other].bSelected)
            continue;
        const QRectF f = cells[other].frame;
        changes.append(
            CellFrameChange{other, QRectF(f.x() + dx, f.y() + dy, f.width() * scaleX, f.height() * scaleY)});
    }
    return changes;
}

QList<CellFrameChange> snap(const QList<BoardEdgeSnapping::Cell> &cells, qsizetype index, const QSizeF &panel,
                            const EdgeFlags &searchedEdges, bool resizing)
{
    if (index < 0 || index >= cells.size())
        return {};
    const QRectF start = cells[index].frame;
    const Candidates found = searchCandidates(cells, index, panel, searchedEdges);
    const auto snapAxis = resizing ? resizedSpan : movedSpan;
    const Span startX{start.x(), start.width()};
    const Span startY{start.y(), start.height()};
    const Span x = keptUnlessDegenerate(startX, snapAxis(startX, found, kHorizontalPairs));
    const Span y = keptUnlessDegenerate(startY, snapAxis(startY, found, kVerticalPairs));
    const QRectF snapped(x.origin, y.origin, x.size, y.size);
    if ((sameSpan(x, startX) && sameSpan(y, startY)) || !overlapsPanel(snapped, panel))
        return {};
    return withFollowers(cells, index, snapped);
}

} // namespace

QList<CellFrameChange> BoardEdgeSnapping::autoAlighEdgeForDragingEdge(const QList<Cell> &cells, qsizetype index,
                                                                      const QSizeF &sizePanelDesign, bool bDragLeft,
                                                                      bool bDragRight, bool bDragTop,
                                                                      bool bDragBottom)
{
    return snap(cells, index, sizePanelDesign, EdgeFlags{bDragLeft, bDragRight, bDragTop, bDragBottom}, true);
}

QList<CellFrameChange> BoardEdgeSnapping::autoAlighEdge(const QList<Cell> &cells, qsizetype index,
                                                        const QSizeF &sizePanelDesign)
{
    return snap(cells, index, sizePanelDesign, EdgeFlags{true, true, true, true}, false);
}
