#pragma once

#include "board/BoardCollageRender.h"
#include "board/BoardEdgeSnapping.h"
#include "board/CellFrameChange.h"
#include "board/TavViewCropDelegate.h"
#include "board/TavViewFrame.h"
#include "canvas/ViewItem.h"
#include "records/CollageBoardSetting.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSizeF>

#include <functional>

class QThreadPool;
class TavViewCollageBoardDelegate;
class TavViewCrop;

// The art board: the canvas drawn with its background colour and frame, and over it a
// transparent design panel holding the image cells in one list whose order is their
// stacking order, the last on top. Every layout makes each cell fill the board. The board
// makes the cells, keeps their selection, moves and scales them by pan and pinch, snaps
// their edges, lays them out, clears them, renders them, and applies a command on one cell
// to the group of selected cells. It is each cell's delegate and tells its own delegate,
// the window, about the selection and the cells' canvas events.
//
// Threads: the board and its cells live on the GUI thread. The operations documented as
// worker operations run on the caller's thread, which must not be the GUI thread: they
// copy what they need and change the cells through MainThread, and call their progress and
// completion blocks on the calling thread. The caller keeps the board alive until they
// return (the window's OperationRunner waits for its work before the board goes).
// Deferred changes (a layout's placements, the display-type and duplicate commands) name
// their cells through guards and are dropped when the cell has left the board or the board
// was cleared after they were made.
class TavViewCollageBoard : public ViewItem, public TavViewCropDelegate
{
    Q_OBJECT

public:
    // The fraction done and the stop flag, which the block may set.
    using ProgressBlock = std::function<void(double fraction, bool *stop)>;
    using CompletionBlock = std::function<void()>;
    using ImageProgressBlock = BoardCollageRender::ImageProgressBlock;
    // The number of cells skipped because their file gave no picture.
    using ImagesCompletionBlock = std::function<void(qsizetype skipped)>;
    using CollageCompletionBlock = std::function<void(const BoardCollageRender::Collage &collage)>;

    explicit TavViewCollageBoard(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~TavViewCollageBoard() override;

    // Records the ratio of the new size to the old one (zoomRatio; an axis without a
    // finite ratio gets 1) and lays the board out again.
    void setFrame(const QRectF &frame) override;

    TavViewCollageBoardDelegate *delegateTavViewCollageBoard() const { return m_delegateTavViewCollageBoard; }
    void setDelegateTavViewCollageBoard(TavViewCollageBoardDelegate *delegate)
    {
        m_delegateTavViewCollageBoard = delegate;
    }
    const CollageBoardSetting &collageBoardSetting() const { return m_collageBoardSetting; }
    // Takes the setting and lays the board out again: background, frame, cells.
    void setCollageBoardSetting(const CollageBoardSetting &setting);
    // Kept for the window; the board does not show it.
    const QImage &imageCurrent() const { return m_imageCurrent; }
    void setImageCurrent(const QImage &image);
    QSizeF zoomRatio() const { return m_zoomRatio; }
    void setZoomRatio(const QSizeF &ratio) { m_zoomRatio = ratio; }
    double pixelScaleRatioBetweenScreenAndImage() const { return m_pixelScaleRatioBetweenScreenAndImage; }
    void setPixelScaleRatioBetweenScreenAndImage(double ratio) { m_pixelScaleRatioBetweenScreenAndImage = ratio; }
    // The cells, bottom first; the board owns them.
    const QList<TavViewCrop *> &arrayObjects() const { return m_arrayObjects; }
    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }

    // The selected cells, bottom first.
    QList<TavViewCrop *> getSelectedImages() const;
    // Each then tells the delegate the selected cells.
    void selectAllImage();
    void unselectAllImage();
    void deselectAllImage();

    // A new cell for the picture, filling the design panel, selected and on top, its
    // setting a copy of its own with the path; none for a picture without area. The size
    // is not read. Tells the delegate nothing.
    TavViewCrop *addImageFile(const QImage &image, const QString &filePath, const QSizeF &sizeImage);
    // The widest an added picture should be, falling from 1650 towards 1000 as cells are added.
    double calculateCurrentAddedImageMaxWidth() const;
    QSizeF calculateCurrentAddedImageMaxSize(const QImage &image) const;

    // Worker operation: scales every cell by zoomRatio, one cell per step on the GUI thread,
    // reporting k / n after each; completes once, also when stopped.
    void relayerAllSubviewAdapingForParentView(const ProgressBlock &progressBlock,
                                               const CompletionBlock &completionBlock);

    // Gesture handlers for a pan or pinch on a cell (the view), with scene positions:
    // the cell, or with it every selected cell, moves or scales, and snaps when it ends.
    void handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos);
    void handleMagnificationGesture(ViewItem *view, GestureState state, double magnification,
                                    const QPointF &scenePos);

    // Snap the cell's edges within 5 points of another cell's or the panel's edges onto
    // them: by resizing the dragged edges, or by moving. The other selected cells follow.
    void autoAlighEdgeForDragingEdge(TavViewCrop *cell, bool bDragLeft, bool bDragRight, bool bDragTop,
                                     bool bDragBottom);
    void autoAlighEdge(TavViewCrop *cell);

    // Worker operations: lay the cells out as a proportional grid of cells of the ratio
    // (mode 0) or as a fill of the design panel (mode 1). Every listed cell's rotations go
    // to 0 first; each placement then reaches the GUI thread on its own. Another mode does
    // nothing and answers false; a ratio or board the layout refuses places nothing, still
    // completes, and answers false. The fill reports no progress and has no stop.
    bool autolayerAllImages(const QList<TavViewCrop *> &cells, double smallImageWH, quint32 layerMode,
                            const ProgressBlock &progressBlock, const CompletionBlock &completionBlock);
    bool autolayerAllImagesProportion(const QList<TavViewCrop *> &cells, double smallImageWH,
                                      const ProgressBlock &progressBlock, const CompletionBlock &completionBlock);
    bool autolayerAllImagesFullfill(const QList<TavViewCrop *> &cells, double smallImageWH,
                                    const CompletionBlock &completionBlock);
    // The grid frames of that many cells of the ratio in a rectangle of rect's size, from (0, 0).
    static QList<TavViewFrame> calculateImagesFrame(const QRectF &rect, double smallImageWH, qsizetype imageCount);
    // Every cell at once in a grid of cells shaped like the panel, on the GUI thread.
    void autolayerAllImagesProportion_back();

    // Takes the cell off the board (a cell not on it is only taken out of its parent) and
    // deletes it once control returns to the event loop; with bUpdateUI the board lays
    // itself out again. When the cell was selected the delegate is told the selection.
    void removeImage(TavViewCrop *cell, bool bUpdateUI);
    // Worker operation: removes the cells from the top down, one per step on the GUI
    // thread, reporting k / n after each (n the count at the start) until none is left or
    // the block stops it; then lays the board out and completes once. Drops every deferred
    // change made before it.
    void removeAllImages(const ProgressBlock &progressBlock, const CompletionBlock &completionBlock);

    // The per-image render of the cells that are on the board, from copies taken now on
    // the GUI thread, run on the pool; the blocks run there.
    void cropAllImagesFromCollage_thread(const QList<TavViewCrop *> &cells, QThreadPool *pool,
                                         const ImageProgressBlock &progressBlock,
                                         const ImagesCompletionBlock &completionBlock);
    // Worker operation: the same on the calling thread; answers the number skipped.
    qsizetype cropAllImagesFromCollage(const QList<TavViewCrop *> &cells, const ImageProgressBlock &progressBlock,
                                       const ImagesCompletionBlock &completionBlock);
    // The collage of the cells that are on the board, copied through MainThread and drawn on
    // the calling thread (any thread; it reads every source file, so a worker's task).
    // Completes once with the answer.
    BoardCollageRender::Collage composeCollage(const QList<TavViewCrop *> &cells, const ProgressBlock &progressBlock,
                                               const CollageCompletionBlock &completionBlock);
    // The same on the full canvas, without the group crop and text watermarks.
    BoardCollageRender::Collage composeCollage_back(const QList<TavViewCrop *> &cells,
                                                    const ProgressBlock &progressBlock,
                                                    const CollageCompletionBlock &completionBlock);

    // The cells' reports. A command from a cell acts on it and, when it is selected, on
    // every selected cell.
    void tavViewCropDelegateRotateChange(TavViewCrop *cell, double degree) override;
    void tavViewCropDelegateDragEdgeToScaleBegin(ViewItem *handle) override;
    void tavViewCropDelegateDragEdgeToScaleChange(TavViewCrop *cell, const QRectF &scaleRatio) override;
    void tavViewCropDelegateDragEdgeToScaleEnd(TavViewCrop *cell, bool bDragLeft, bool bDragRight, bool bDragTop,
                                               bool bDragBottom) override;
    // Takes the cells off the board; when selected ones went, tells the delegate the
    // selection before they are deleted.
    void tavViewCropDelegateDelete(TavViewCrop *cell) override;
    // Deferred: a duplicate on top, 10 points up and right, for each cell.
    void tavViewCropDelegateDuplicate(TavViewCrop *cell) override;
    void tavViewCropDelegateLayerTop(TavViewCrop *cell) override;
    void tavViewCropDelegateLayerUp(TavViewCrop *cell) override;
    void tavViewCropDelegateLayerDown(TavViewCrop *cell) override;
    void tavViewCropDelegateLayerBottom(TavViewCrop *cell) override;
    // Deferred: the display type in each cell's own setting.
    void tavViewCropDelegateProportion(TavViewCrop *cell) override;
    void tavViewCropDelegateCrop(TavViewCrop *cell) override;
    void tavViewCropDelegateFullfill(TavViewCrop *cell) override;
    void tavViewCropDelegateSelected(TavViewCrop *cell) override;
    void tavViewCropDelegateDropComplete(TavViewCrop *cell, const QString &filePath) override;
    void tavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(TavViewCrop *cell,
                                                                          HnTextView *textView) override;
    void TavViewCropDelegateWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) override;
    void TavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas) override;

protected:
    void initValue() override;
    void initSubView() override;

private:
    struct PinchStep
    {
        double step = 0.0;
        double lastMagnification = 0.0;
    };
    using CellJob = std::function<void(TavViewCrop *cell)>;

    TavViewCrop *cellOf(const ViewItem *view) const;
    void reportSelection();
    // The cell and, when it is selected, every selected cell; from the top down.
    QList<TavViewCrop *> affectedCells(TavViewCrop *sender) const;
    QList<TavViewCrop *> otherSelectedCells(TavViewCrop *sender) const;
    // Out of the panel and the list, without a back reference to the board.
    void takeOff(TavViewCrop *cell);
    void restackCells();
    QList<BoardEdgeSnapping::Cell> snappingCells() const;
    void applyFrames(const QList<CellFrameChange> &changes);
    QRectF pinchedFrame(const TavViewCrop *cell, double step, const QPointF &scenePos) const;
    void setDisplayType(TavViewCrop *sender, ImageDisplayType type);
    void duplicateCell(TavViewCrop *cell);
    // Runs the job on the GUI thread after the present event, if the cell is still on the
    // board and the board was not cleared meanwhile.
    void defer(TavViewCrop *cell, const CellJob &job);
    bool isOnBoard(const QPointer<TavViewCrop> &cell, quint64 generation) const;
    bool layOutCells(const QList<TavViewCrop *> &cells, double smallImageWH, quint32 layerMode,
                     const ProgressBlock &progressBlock, const CompletionBlock &completionBlock);
    QList<BoardCollageRender::Cell> renderCopies(const QList<TavViewCrop *> &cells) const;
    BoardCollageRender::Collage collage(const QList<TavViewCrop *> &cells, bool groupAndWatermarks,
                                        const ProgressBlock &progressBlock,
                                        const CollageCompletionBlock &completionBlock);

    TavViewCollageBoardDelegate *m_delegateTavViewCollageBoard = nullptr;
    CollageBoardSetting m_collageBoardSetting;
    QList<TavViewCrop *> m_arrayObjects;
    QImage m_imageCurrent;
    QSizeF m_zoomRatio{1.0, 1.0};
    double m_pixelScaleRatioBetweenScreenAndImage = 0.0;
    ViewItem *m_viewPanelDesign = nullptr;
    // Counts the clears; a deferred change made before the last one is dropped.
    quint64 m_generation = 0;
    // One pan and one pinch run at a time: where each moving cell was grabbed, and each
    // scaling cell's step.
    QHash<TavViewCrop *, QPointF> m_panOffsets;
    QHash<TavViewCrop *, PinchStep> m_pinchSteps;
};
