#pragma once

#include "board/CellFrameChange.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

// Pulls an edge of a board cell that ends within 5 points of another cell's edge, or of the
// design panel's edge, onto that edge once the user has finished moving, pinching or
// edge-dragging the cell; the rest of the selection follows a selected cell.
//
// How the board calls it: on the GUI thread, at the end of the pan, pinch or edge drag, the
// board copies every cell's frame (design panel coordinates, y up) and selection flag in
// list order and the design panel's size, calls one of the two functions with the index of
// the gestured cell, and gives each listed cell its new frame (setFrame) in the order
// returned. Nothing here touches a view, so the functions may run on any thread.
//
// Both answer no change when no edge snaps, when the snapped frame would lie wholly beside
// the panel, or when the index names no cell. An axis whose snap would leave the cell's
// side at zero or below, or not finite, keeps its place while the other axis may snap.
class BoardEdgeSnapping
{
public:
    struct Cell
    {
        QRectF frame;
        bool bSelected = false;
    };

    static constexpr double kSnapDistance = 5.0;

    BoardEdgeSnapping() = delete;

    // After a handle drag: the snapped edges move, the opposite edges stay. Only the dragged
    // edges look for other cells; every edge may still snap to the panel's edges. The other
    // selected cells shift by the snapped cell's change of origin and scale by its change of
    // size (an axis on which the cell started with no positive size keeps their sizes).
    static QList<CellFrameChange> autoAlighEdgeForDragingEdge(const QList<Cell> &cells, qsizetype index,
                                                              const QSizeF &sizePanelDesign, bool bDragLeft,
                                                              bool bDragRight, bool bDragTop, bool bDragBottom);
    // After a move or pinch: the cell keeps its size and shifts onto the nearest edges; the
    // other selected cells shift with it.
    static QList<CellFrameChange> autoAlighEdge(const QList<Cell> &cells, qsizetype index,
                                                const QSizeF &sizePanelDesign);
};
