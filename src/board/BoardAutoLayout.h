#pragma once

#include "board/CellFrameChange.h"
#include "board/TavViewFrame.h"
#include "records/CollageBoardSetting.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// The board's automatic layout of a list of cells: a proportional grid of equal cells of a
// given width-to-height ratio, centred on the board (mode 0), or a fill of the design panel
// (mode 1); also the grid frames of a rectangle and the whole-board grid. Coordinates are
// the design panel's, y up: row 0 is the lowest row.
//
// How the board calls it: the layout panel (ViewCollageTemplate) checks its ratio with
// smallImageRatio and shows the reason in its ratio fields instead of asking for a layout it
// refuses, so the window only hears of accepted ratios. In the pool task that runs the
// layout, the board resets the listed cells' rotations and copies the design panel's size
// and its CollageBoardSetting in one synchronous step on the GUI thread, builds a
// BoardAutoLayout from them and calls autolayerAllImages with the number of listed cells.
// The grid search runs right there in the pool task, since it touches no item; each
// placement names a listed cell by its index, and the board hands it to the GUI thread,
// which sets that cell's frame and fits its picture. The progress and completion blocks run
// on the calling thread.
class BoardAutoLayout
{
public:
    enum LayerMode : quint32 {
        LayerModeProportion = 0,
        LayerModeFullfill = 1,
    };

    // The fraction done and the stop flag, which the block may set.
    using ProgressBlock = std::function<void(double fraction, bool *stop)>;
    using CompletionBlock = std::function<void()>;
    using PlacementBlock = std::function<void(const CellFrameChange &placement)>;

    // The panel's ratio fields read as a cell ratio: accepted when both sides, and their
    // quotient, are finite and above 0; otherwise the refused fields are flagged and
    // reasonRefused says why in the program's words.
    struct SmallImageRatio
    {
        double smallImageWH = 0.0;
        bool bWidthRefused = false;
        bool bHeightRefused = false;
        QString reasonRefused;

        bool isAccepted() const { return reasonRefused.isEmpty(); }
    };

    // The largest number of rows or columns a grid may have; a ratio that needs more leaves
    // no grid rather than cells too thin to hold a picture.
    static constexpr qint64 kMaxGridLines = qint64(1) << 53;

    // Copies of what the layouts read: the design panel's size, which is the board's size,
    // and the canvas size of the board's setting.
    BoardAutoLayout(const QSizeF &sizePanelDesign, const CollageBoardSetting &collageBoardSetting);

    static SmallImageRatio smallImageRatio(const QSizeF &sizeSmallImageWH);

    // Mode 0 runs the proportional grid, mode 1 the fill; another mode calls neither block
    // and answers false.
    bool autolayerAllImages(qsizetype imageCount, double smallImageWH, quint32 layerMode,
                            const PlacementBlock &placementBlock, const ProgressBlock &progressBlock,
                            const CompletionBlock &completionBlock) const;
    // Places cell k of the grid, reports k / imageCount and stops at the stop flag, then
    // completes once. Answers false, placing nothing but still completing, when the ratio is
    // not finite and above 0 or the panel has no such size.
    bool autolayerAllImagesProportion(qsizetype imageCount, double smallImageWH,
                                      const PlacementBlock &placementBlock, const ProgressBlock &progressBlock,
                                      const CompletionBlock &completionBlock) const;
    // Places the fill rectangles and completes once; it has no progress and no stop. Answers
    // false as the proportional grid does.
    bool autolayerAllImagesFullfill(qsizetype imageCount, double smallImageWH, const PlacementBlock &placementBlock,
                                    const CompletionBlock &completionBlock) const;
    // Every cell of the board in a grid of whole rows and columns of cells shaped like the
    // panel, centred; the board applies the frames at once, without fitting or turning.
    QList<CellFrameChange> autolayerAllImagesProportion_back(qsizetype imageCount) const;

    // The grid frames of imageCount cells in a rectangle of rect's size, from the origin
    // (0, 0): neither centred nor moved to rect's origin. Empty for no cells or a refused
    // ratio or rectangle.
    static QList<TavViewFrame> calculateImagesFrame(const QRectF &rect, double smallImageWH, qsizetype imageCount);

private:
    QSizeF m_sizePanelDesign;
    QSizeF m_sizeCanvas;
};
