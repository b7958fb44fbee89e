/*
 * Keeps one list of image cells and turns gestures, cell commands and layout runs into changes of
 * their frames, order and settings. Gestures and commands first settle which cells are meant, the
 * sender alone or the selected group, then change them directly or queue the change through defer.
 * Snapping and grid layouts work on plain copies and answer frames by list index, so the list
 * order must hold between copying and applying. Worker operations reach the cells through
 * MainThread and keep slow work on the calling thread. Late changes are checked against the list
 * and m_generation before they touch a cell.
 */
#include "board/TavViewCollageBoard.h"

#include "board/BoardAutoLayout.h"
#include "board/TavViewCollageBoardDelegate.h"
#include "board/TavViewCrop.h"
#include "canvas/ItemOwnership.h"
#include "canvas/WqWatermarkView.h"
#include "platform/Localization.h"
#include "platform/MainThread.h"
#include "records/AppGlobals.h"
#include "records/ScreenScale.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

// A gesture on a cell this small in either direction can only make it larger.
constexpr double kSmallestPinchedSide = 10.0;
constexpr double kDuplicateOffset = 10.0;

// A zero old size gives infinity or NaN, which becomes 1 so that a later scaling leaves that axis
// alone. A new size of 0 over a positive old one is finite and does give 0.
double ratioOrOne(double now, double before)
{
    const double ratio = now / before;
    return std::isfinite(ratio) ? ratio : 1.0;
}

// Whole degrees, the remainder of a full turn with the sign of the angle.
double wholeDegreesWithinTurn(double degrees)
{
    // For example -725.9 is cut to -725 and leaves -5. An infinite or NaN angle comes out as NaN,
    // so callers test the result before using it.
    return std::fmod(std::trunc(degrees), 360.0);
}

// Calling an empty std::function throws, so an absent block has to be skipped here.
void complete(const TavViewCollageBoard::CompletionBlock &completionBlock)
{
    if (completionBlock)
        completionBlock();
}

} // namespace

TavViewCollageBoard::TavViewCollageBoard(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    // Virtual calls in a constructor do not reach a subclass, and the qualified names make that
    // plain. The panel made by initSubView exists from here on, which is why the other methods use
    // it without a null check.
    TavViewCollageBoard::initValue();
    TavViewCollageBoard::initSubView();
}

// The cells go with the design panel; none may report to a board half gone.
TavViewCollageBoard::~TavViewCollageBoard()
{
    for (TavViewCrop *cell : std::as_const(m_arrayObjects)) {
        cell->setDelegateTavViewCrop(nullptr);
        cell->setCollageBoardParent(nullptr);
    }
}

void TavViewCollageBoard::setFrame(const QRectF &frame)
{
    // The old size must be read before the base class takes the new frame. Going from 400 x 300 to
    // 800 x 300 stores (2, 1). Each call replaces the stored ratio; it does not multiply it.
    const QSizeF old = this->frame().size();
    m_zoomRatio = QSizeF(ratioOrOne(frame.width(), old.width()), ratioOrOne(frame.height(), old.height()));
    ViewItem::setFrame(frame);
}

void TavViewCollageBoard::setCollageBoardSetting(const CollageBoardSetting &setting)
{
    m_collageBoardSetting = setting;
    initSubView();
}

void TavViewCollageBoard::setImageCurrent(const QImage &image)
{
    m_imageCurrent = image;
    // The layout sets every cell to the whole board, so positions reached by gestures do not
    // survive this call.
    initSubView();
}

QList<TavViewCrop *> TavViewCollageBoard::getSelectedImages() const
{
    QList<TavViewCrop *> selected;
    for (TavViewCrop *cell : m_arrayObjects) {
        if (cell->bSelected())
            selected.append(cell);
    }
    return selected;
}

void TavViewCollageBoard::selectAllImage()
{
    for (auto cell = m_arrayObjects.crbegin(); cell != m_arrayObjects.crend(); ++cell)
        (*cell)->setBSelected(true);
    // One report after the loop gives the delegate the finished selection.
    reportSelection();
}

void TavViewCollageBoard::unselectAllImage()
{
    for (auto cell = m_arrayObjects.crbegin(); cell != m_arrayObjects.crend(); ++cell)
        (*cell)->setBSelected(false);
    reportSelection();
}

void TavViewCollageBoard::deselectAllImage()
{
    // Inverts the selection: with only A selected among A, B and C, the delegate is then told B
    // and C.
    for (auto cell = m_arrayObjects.crbegin(); cell != m_arrayObjects.crend(); ++cell)
        (*cell)->setBSelected(!(*cell)->bSelected());
    reportSelection();
}

TavViewCrop *TavViewCollageBoard::addImageFile(const QImage &image, const QString &filePath, const QSizeF &)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return nullptr;
    auto *cell = new TavViewCrop(QRectF(QPointF(0, 0), m_viewPanelDesign->frame().size()));
    cell->imageViewToCrop()->setAllowDrop(false);
    cell->setCollageBoardParent(this);
    cell->setDelegateTavViewCrop(this);
    // The path is written into a copy which is then handed to the cell, so the setting the cell
    // started with is not altered in place.
    ImageSetting setting = cell->imageSetting().copy();
    setting.setFileFullPath(filePath);
    cell->setImageSetting(setting);
    cell->setDelegate(cell);
    cell->setWidthEdge(0);
    cell->setColorMouseIn(colorAccentPink());
    cell->setColorMouseOut(RgbaColor::clear());
    cell->setBUnlockWidthHeightWhenDragEdge(true);
    cell->setBForbidDragEdgeToScaleGesture(true);
    cell->setBForbidMouseInOutCursor(true);
    cell->setBForbidGesture(true);
    cell->setAllowDrop(false);
    cell->setAllowDrag(false);
    cell->setBSelected(true);
    m_viewPanelDesign->addSubview(cell);
    cell->setImageCurrent(image);
    // The end of the list is the top of the stack, matching the new subview's place above its
    // siblings in the panel.
    m_arrayObjects.append(cell);
    return cell;
}

double TavViewCollageBoard::calculateCurrentAddedImageMaxWidth() const
{
    // Each term halves at its own scale of n, so the width falls in stages: 0 cells give 1650, 100
    // give about 1448, 1000 give about 1154. The constant 1000 is the floor.
    const double n = double(m_arrayObjects.size());
    const float a = float(n / 10000.0);
    const float b = float(n / 1000.0);
    const float c = float(n / 100.0);
    const float width = 50.0f / (1.0f + a * a) + 1000.0f + 200.0f / (1.0f + b * b) + 400.0f / (1.0f + c * c);
    return double(width);
}

QSizeF TavViewCollageBoard::calculateCurrentAddedImageMaxSize(const QImage &image) const
{
    // Pixels become device-independent points: 2000 x 1000 pixels at a ratio of 2 give 1000 x 500.
    return QSizeF(image.size()) / image.devicePixelRatio();
}

void TavViewCollageBoard::relayerAllSubviewAdapingForParentView(const ProgressBlock &progressBlock,
                                                                const CompletionBlock &completionBlock)
{
    Q_ASSERT_X(!MainThread::isCurrent(), "relayerAllSubviewAdapingForParentView", "waits for the GUI thread");
    bool stop = false;
    for (qsizetype k = 0; !stop; ++k) {
        qsizetype count = 0;
        // The count is read again in every step, because the GUI thread is free between steps and
        // may add or remove cells. The index is checked in the same block that uses it, so the
        // list cannot change in between.
        const bool ran = MainThread::runSync([&] {
            count = m_arrayObjects.size();
            if (k >= count)
                return;
            TavViewCrop *cell = m_arrayObjects.at(k);
            const QRectF f = cell->frame();
            const double zx = m_zoomRatio.width();
            const double zy = m_zoomRatio.height();
            cell->setFrame(QRectF(f.x() * zx, f.y() * zy, f.width() * zx, f.height() * zy));
        });
        // Leaving here also keeps the division below from meeting a count of 0 on an empty board.
        // Four cells report 0, 0.25, 0.5 and 0.75, so the fraction does not reach 1.
        if (!ran || k >= count)
            break;
        if (progressBlock)
            progressBlock(double(k) / double(count), &stop);
    }
    // Reached on every way out of the loop, also when the GUI thread did not run the step. Cells
    // scaled before a stop keep their new frames.
    complete(completionBlock);
}

void TavViewCollageBoard::handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos)
{
    TavViewCrop *cell = cellOf(view);
    if (cell == nullptr)
        return;
    // Cell frames are in panel coordinates, so the pointer has to be converted before it is
    // compared with them.
    const QPointF p = m_viewPanelDesign->convertPointFromScene(scenePos);
    const QList<TavViewCrop *> moving = cell->bSelected() ? getSelectedImages() : QList<TavViewCrop *>{cell};
    switch (state) {
    case GestureState::Began:
        m_panOffsets.clear();
        // Each cell keeps its own distance to the pointer, which preserves the group's
        // arrangement. A cell at (100, 50) grabbed at (120, 80) stores (20, 30); with the pointer
        // at (150, 90) it moves to (130, 60).
        for (TavViewCrop *c : moving)
            m_panOffsets.insert(c, p - c->frame().topLeft());
        break;
    case GestureState::Changed:
        for (TavViewCrop *c : moving) {
            // The selection is read anew on each event. A cell selected after the pan began has no
            // stored offset, and the default (0, 0) would make its corner jump to the pointer.
            if (m_panOffsets.contains(c))
                c->setFrame(QRectF(p - m_panOffsets.value(c), c->frame().size()));
        }
        break;
    case GestureState::Ended:
        autoAlighEdge(cell);
        break;
    default:
        break;
    }
}

void TavViewCollageBoard::handleMagnificationGesture(ViewItem *view, GestureState state, double magnification,
                                                     const QPointF &scenePos)
{
    TavViewCrop *cell = cellOf(view);
    if (cell == nullptr)
        return;
    const bool alone = !cell->bSelected();
    // As with the pan, a selected cell brings the whole selection along, while an unselected one
    // is scaled by itself.
    const QList<TavViewCrop *> scaling = alone ? QList<TavViewCrop *>{cell} : getSelectedImages();
    switch (state) {
    case GestureState::Began:
        m_pinchSteps.clear();
        for (TavViewCrop *c : scaling)
            m_pinchSteps.insert(c, PinchStep());
        break;
    case GestureState::Changed:
        for (TavViewCrop *c : scaling) {
            // Cells that joined the selection after the pinch began have no record and stay as
            // they are; operator[] below would otherwise create one.
            if (!m_pinchSteps.contains(c))
                continue;
            PinchStep &record = m_pinchSteps[c];
            const QRectF f = c->frame();
            // The size limit binds only a cell pinched alone. An 8 x 40 cell keeps its frame at a
            // step of -0.1 and grows to 8.8 x 44 at +0.1. In a group every recorded cell follows
            // the step, so that the group scales together.
            const bool large = f.width() > kSmallestPinchedSide && f.height() > kSmallestPinchedSide;
            c->setFrame(!alone || large || record.step > 0 ? pinchedFrame(c, record.step, scenePos) : f);
            // The magnification counts from the start of the pinch, so a step is the difference
            // between two events: 0.10 then 0.25 gives steps of 0.10 and 0.15. The frame above
            // uses the step stored by the event before, which is 0 on the first change.
            record.step = magnification - record.lastMagnification;
            record.lastMagnification = magnification;
            // The loop covers the whole group, but the delegate is told only once per event, for
            // the cell under the gesture.
            if (!alone && c == cell)
                tavViewCropDelegateSelected(cell);
        }
        break;
    case GestureState::Ended:
        autoAlighEdge(cell);
        break;
    default:
        break;
    }
}

void TavViewCollageBoard::autoAlighEdgeForDragingEdge(TavViewCrop *cell, bool bDragLeft, bool bDragRight,
                                                      bool bDragTop, bool bDragBottom)
{
    // snappingCells has one entry per cell in list order, so indexOf names the same cell in the
    // copies, and applyFrames can map the answers back. A cell that is not on the board would give
    // -1; the handlers in this class check membership before they come here.
    applyFrames(BoardEdgeSnapping::autoAlighEdgeForDragingEdge(snappingCells(), m_arrayObjects.indexOf(cell),
                                                               m_viewPanelDesign->frame().size(), bDragLeft,
                                                               bDragRight, bDragTop, bDragBottom));
}

void TavViewCollageBoard::autoAlighEdge(TavViewCrop *cell)
{
    applyFrames(BoardEdgeSnapping::autoAlighEdge(snappingCells(), m_arrayObjects.indexOf(cell),
                                                 m_viewPanelDesign->frame().size()));
}

bool TavViewCollageBoard::autolayerAllImages(const QList<TavViewCrop *> &cells, double smallImageWH,
                                             quint32 layerMode, const ProgressBlock &progressBlock,
                                             const CompletionBlock &completionBlock)
{
    // This return comes before any completion call, so a caller waiting for its completion block
    // must read the answer as well.
    if (layerMode != BoardAutoLayout::LayerModeProportion && layerMode != BoardAutoLayout::LayerModeFullfill)
        return false;
    return layOutCells(cells, smallImageWH, layerMode, progressBlock, completionBlock);
}

bool TavViewCollageBoard::autolayerAllImagesProportion(const QList<TavViewCrop *> &cells, double smallImageWH,
                                                       const ProgressBlock &progressBlock,
                                                       const CompletionBlock &completionBlock)
{
    return layOutCells(cells, smallImageWH, BoardAutoLayout::LayerModeProportion, progressBlock, completionBlock);
}

bool TavViewCollageBoard::autolayerAllImagesFullfill(const QList<TavViewCrop *> &cells, double smallImageWH,
                                                     const CompletionBlock &completionBlock)
{
    return layOutCells(cells, smallImageWH, BoardAutoLayout::LayerModeFullfill, ProgressBlock(), completionBlock);
}

QList<TavViewFrame> TavViewCollageBoard::calculateImagesFrame(const QRectF &rect, double smallImageWH,
                                                              qsizetype imageCount)
{
    return BoardAutoLayout::calculateImagesFrame(rect, smallImageWH, imageCount);
}

void TavViewCollageBoard::autolayerAllImagesProportion_back()
{
    const BoardAutoLayout layout(m_viewPanelDesign->frame().size(), m_collageBoardSetting);
    // The frames are set at once and by list index. Unlike layOutCells, this leaves the cells'
    // rotations alone.
    applyFrames(layout.autolayerAllImagesProportion_back(m_arrayObjects.size()));
}

void TavViewCollageBoard::removeImage(TavViewCrop *cell, bool bUpdateUI)
{
    if (cell == nullptr)
        return;
    if (!m_arrayObjects.contains(cell)) {
        ItemOwnership::detach(cell);
        return;
    }
    // The report follows takeOff, so the list the delegate gets no longer holds this cell.
    const bool selected = cell->bSelected();
    takeOff(cell);
    if (selected)
        reportSelection();
    if (bUpdateUI)
        initSubView();
    // Deletion waits for the event loop, because the call may come from one of the cell's own
    // handlers.
    cell->deleteLater();
}

void TavViewCollageBoard::removeAllImages(const ProgressBlock &progressBlock, const CompletionBlock &completionBlock)
{
    Q_ASSERT_X(!MainThread::isCurrent(), "removeAllImages", "waits for the GUI thread");
    qsizetype count = 0;
    bool ran = MainThread::runSync([&] {
        // Raised before the first removal, so changes already queued are dropped even for cells
        // that remain after a stop.
        ++m_generation;
        count = m_arrayObjects.size();
    });
    bool stop = false;
    for (qsizetype k = 0; ran && count > 0 && !stop; ++k) {
        qsizetype left = 0;
        ran = MainThread::runSync([&] {
            // Another event may have emptied the list between two steps, and last() needs at least
            // one element. Cells added meanwhile are removed too, since the loop runs until the
            // list is empty.
            if (!m_arrayObjects.isEmpty())
                removeImage(m_arrayObjects.last(), false);
            left = m_arrayObjects.size();
        });
        if (!ran)
            break;
        // Reported before the test for an empty list, so the last removal is reported as well:
        // four cells give 0, 0.25, 0.5 and 0.75.
        if (progressBlock)
            progressBlock(double(k) / double(count), &stop);
        if (left == 0)
            break;
    }
    // The removals skip their own layout, and this single one replaces them. After a stop it makes
    // the remaining cells fill the board.
    if (ran)
        MainThread::runSync([this] { initSubView(); });
    complete(completionBlock);
}

void TavViewCollageBoard::cropAllImagesFromCollage_thread(const QList<TavViewCrop *> &cells, QThreadPool *pool,
                                                          const ImageProgressBlock &progressBlock,
                                                          const ImagesCompletionBlock &completionBlock)
{
    // The cells are read directly here, without MainThread, so the caller must already be on the
    // GUI thread.
    Q_ASSERT(MainThread::isCurrent());
    const QList<BoardCollageRender::Cell> copies = renderCopies(cells);
    const double scale = maxScreenBackingScaleFactor();
    // The job captures copies and blocks but not the board, so cells can change or go while it
    // runs. The pool is not waited for.
    pool->start([copies, scale, progressBlock, completionBlock] {
        const qsizetype skipped = BoardCollageRender::cropAllImages(copies, scale, progressBlock);
        if (completionBlock)
            completionBlock(skipped);
    });
}

qsizetype TavViewCollageBoard::cropAllImagesFromCollage(const QList<TavViewCrop *> &cells,
                                                        const ImageProgressBlock &progressBlock,
                                                        const ImagesCompletionBlock &completionBlock)
{
    Q_ASSERT_X(!MainThread::isCurrent(), "cropAllImagesFromCollage", "reads every source file");
    QList<BoardCollageRender::Cell> copies;
    double scale = 1.0;
    // If the GUI thread does not run this block, the renderer gets an empty list and a scale of 1,
    // and the completion block is still called.
    MainThread::runSync([&] {
        copies = renderCopies(cells);
        scale = maxScreenBackingScaleFactor();
    });
    const qsizetype skipped = BoardCollageRender::cropAllImages(copies, scale, progressBlock);
    if (completionBlock)
        completionBlock(skipped);
    return skipped;
}

BoardCollageRender::Collage TavViewCollageBoard::composeCollage(const QList<TavViewCrop *> &cells,
                                                                const ProgressBlock &progressBlock,
                                                                const CollageCompletionBlock &completionBlock)
{
    return collage(cells, true, progressBlock, completionBlock);
}

BoardCollageRender::Collage TavViewCollageBoard::composeCollage_back(const QList<TavViewCrop *> &cells,
                                                                     const ProgressBlock &progressBlock,
                                                                     const CollageCompletionBlock &completionBlock)
{
    return collage(cells, false, progressBlock, completionBlock);
}

void TavViewCollageBoard::tavViewCropDelegateRotateChange(TavViewCrop *cell, double degree)
{
    // The degree is a change, added to each cell's own rotation: 350 turned by 25.7 gives 375.7,
    // cut to 375 and stored as 15. When the sender is not selected there are no other cells and
    // nothing turns.
    for (TavViewCrop *other : otherSelectedCells(cell)) {
        const double turned = wholeDegreesWithinTurn(other->frameCenterRotation() + degree);
        if (!std::isfinite(turned))
            continue;
        other->setFrameCenterRotation(turned);
        // The angle is kept both on the item and in its setting, and renderCopies takes both, so
        // the two must be changed together.
        other->imageSetting().setRotateDegreeFrame(turned);
    }
}

void TavViewCollageBoard::tavViewCropDelegateDragEdgeToScaleBegin(ViewItem *)
{
}

void TavViewCollageBoard::tavViewCropDelegateDragEdgeToScaleChange(TavViewCrop *cell, const QRectF &scaleRatio)
{
    // The rectangle carries relative shifts in x and y and factors in width and height. A frame
    // (100, 50, 200, 80) with (0.1, 0, 0.9, 1) becomes (110, 50, 180, 80). As the shift multiplies
    // the position, a cell at x = 0 keeps its x.
    for (TavViewCrop *other : otherSelectedCells(cell)) {
        const QRectF f = other->frame();
        other->setFrame(QRectF(f.x() * (1 + scaleRatio.x()), f.y() * (1 + scaleRatio.y()),
                               f.width() * scaleRatio.width(), f.height() * scaleRatio.height()));
    }
}

void TavViewCollageBoard::tavViewCropDelegateDragEdgeToScaleEnd(TavViewCrop *cell, bool bDragLeft, bool bDragRight,
                                                                bool bDragTop, bool bDragBottom)
{
    // Without this test a cell already taken off would reach the snapping with an index of -1.
    if (m_arrayObjects.contains(cell))
        autoAlighEdgeForDragingEdge(cell, bDragLeft, bDragRight, bDragTop, bDragBottom);
}

void TavViewCollageBoard::tavViewCropDelegateDelete(TavViewCrop *cell)
{
    // The affected cells are collected in a list of their own, since takeOff changes
    // m_arrayObjects while the loop runs.
    const QList<TavViewCrop *> removed = affectedCells(cell);
    bool selectionLeft = false;
    for (TavViewCrop *c : removed) {
        selectionLeft = selectionLeft || c->bSelected();
        takeOff(c);
    }
    if (selectionLeft)
        reportSelection();
    // The sender is still in its own menu action.
    for (TavViewCrop *c : removed)
        c->deleteLater();
}

void TavViewCollageBoard::tavViewCropDelegateDuplicate(TavViewCrop *cell)
{
    // Jobs run in the order they were queued, from the top cell down, and each appends its
    // duplicate. With A and C selected in A, B, C the list ends as A, B, C, then the copy of C,
    // then the copy of A. Queuing also keeps the new cells out of the list until the sender's
    // command has returned.
    for (TavViewCrop *c : affectedCells(cell))
        defer(c, [this](TavViewCrop *original) { duplicateCell(original); });
}

void TavViewCollageBoard::tavViewCropDelegateLayerTop(TavViewCrop *cell)
{
    // The bottom cell is appended first, which keeps the order within the group: A, B, C, D with A
    // and C selected becomes B, D, A, C.
    QList<TavViewCrop *> raised = affectedCells(cell);
    std::reverse(raised.begin(), raised.end());
    for (TavViewCrop *c : raised) {
        m_arrayObjects.removeOne(c);
        m_arrayObjects.append(c);
    }
    restackCells();
}

void TavViewCollageBoard::tavViewCropDelegateLayerUp(TavViewCrop *cell)
{
    // Working from the top down lets each cell move into a place its upper neighbour has left:
    // with A and B selected, A, B, C, D becomes A, C, B, D and then C, A, B, D. From the bottom
    // up, A and B would only swap with each other and back.
    for (TavViewCrop *c : affectedCells(cell)) {
        const qsizetype i = m_arrayObjects.indexOf(c);
        // The top cell has no place above it, and move needs a valid target index.
        if (i == m_arrayObjects.size() - 1)
            continue;
        m_arrayObjects.move(i, i + 1);
    }
    restackCells();
}

void TavViewCollageBoard::tavViewCropDelegateLayerDown(TavViewCrop *cell)
{
    // The mirror of moving up, so the bottom cell must go first: with C and D selected, A, B, C, D
    // becomes A, C, B, D and then A, C, D, B.
    QList<TavViewCrop *> lowered = affectedCells(cell);
    std::reverse(lowered.begin(), lowered.end());
    for (TavViewCrop *c : lowered) {
        const qsizetype i = m_arrayObjects.indexOf(c);
        if (i == 0)
            continue;
        m_arrayObjects.move(i, i - 1);
    }
    restackCells();
}

void TavViewCollageBoard::tavViewCropDelegateLayerBottom(TavViewCrop *cell)
{
    // Each cell goes to index 0 and pushes the earlier ones up, so the top cell has to go first to
    // keep the group's order: B and D in A, B, C, D give D, A, B, C and then B, D, A, C.
    for (TavViewCrop *c : affectedCells(cell)) {
        const qsizetype i = m_arrayObjects.indexOf(c);
        if (i == 0)
            continue;
        m_arrayObjects.move(i, 0);
    }
    restackCells();
}

void TavViewCollageBoard::tavViewCropDelegateProportion(TavViewCrop *cell)
{
    setDisplayType(cell, ImageDisplayTypeProportion);
}

void TavViewCollageBoard::tavViewCropDelegateCrop(TavViewCrop *cell)
{
    setDisplayType(cell, ImageDisplayTypeCrop);
}

void TavViewCollageBoard::tavViewCropDelegateFullfill(TavViewCrop *cell)
{
    setDisplayType(cell, ImageDisplayTypeFullfill);
}

void TavViewCollageBoard::tavViewCropDelegateSelected(TavViewCrop *cell)
{
    // Names only the given cell, even when others are selected; reportSelection is the call that
    // sends the whole selection.
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard->tavViewCollageBoardDelegateSelected(this, {cell});
}

void TavViewCollageBoard::tavViewCropDelegateDropComplete(TavViewCrop *, const QString &filePath)
{
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard->tavViewCollageBoardDelegateDropComplete(this, filePath);
}

void TavViewCollageBoard::tavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(TavViewCrop *cell,
                                                                                           HnTextView *textView)
{
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard
            ->TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(this, cell,
                                                                                                    textView);
}

void TavViewCollageBoard::TavViewCropDelegateWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas)
{
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard->TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(canvas);
}

void TavViewCollageBoard::TavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas)
{
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard
            ->TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(canvas);
}

void TavViewCollageBoard::initValue()
{
    m_arrayObjects.clear();
    m_zoomRatio = QSizeF(1.0, 1.0);
}

void TavViewCollageBoard::initSubView()
{
    const QSizeF size = frame().size();
    const QRectF whole(QPointF(0, 0), size);
    setLayerBackgroundColor(m_collageBoardSetting.colorCanvasBackground());
    setMasksToBounds(true);
    setLayerBorderColor(m_collageBoardSetting.colorCanvasFrame());
    // The setting is a percentage of half the shorter side: 10 on a 400 x 300 board gives 10 / 100
    // * 300 * 0.5 = 15.
    setLayerBorderWidth(m_collageBoardSetting.widthCanvasFrame() / 100 * std::min(size.width(), size.height()) * 0.5);
    // This method runs again on every layout, so the panel is made only the first time and merely
    // resized afterwards. Replacing it would lose the cells it holds.
    if (m_viewPanelDesign == nullptr) {
        m_viewPanelDesign = new ViewItem(whole);
        m_viewPanelDesign->setLayerBackgroundColor(RgbaColor::clear());
        m_viewPanelDesign->setMasksToBounds(true);
        addSubview(m_viewPanelDesign);
    }
    m_viewPanelDesign->setFrame(whole);
    for (TavViewCrop *cell : std::as_const(m_arrayObjects))
        cell->setFrame(whole);
}

TavViewCrop *TavViewCollageBoard::cellOf(const ViewItem *view) const
{
    // Compares addresses with the list only, so null, or a view that is not itself a listed cell,
    // gives nullptr and the gesture handlers then do nothing.
    for (TavViewCrop *cell : m_arrayObjects) {
        if (cell == view)
            return cell;
    }
    return nullptr;
}

void TavViewCollageBoard::reportSelection()
{
    if (m_delegateTavViewCollageBoard != nullptr)
        m_delegateTavViewCollageBoard->tavViewCollageBoardDelegateSelected(this, getSelectedImages());
}

QList<TavViewCrop *> TavViewCollageBoard::affectedCells(TavViewCrop *sender) const
{
    // The sender must not be null. It is found through the list, so one that is off the board is
    // not in the answer. The layer commands rely on the order from the top down.
    const bool group = sender->bSelected();
    QList<TavViewCrop *> affected;
    for (auto cell = m_arrayObjects.crbegin(); cell != m_arrayObjects.crend(); ++cell) {
        if (*cell == sender || (group && (*cell)->bSelected()))
            affected.append(*cell);
    }
    return affected;
}

QList<TavViewCrop *> TavViewCollageBoard::otherSelectedCells(TavViewCrop *sender) const
{
    QList<TavViewCrop *> others = affectedCells(sender);
    others.removeAll(sender);
    return others;
}

void TavViewCollageBoard::takeOff(TavViewCrop *cell)
{
    ItemOwnership::detach(cell);
    m_arrayObjects.removeOne(cell);
    // The hashes are keyed by address. An entry left behind could be matched to a later cell
    // created at the same address, or leave a pointer to a deleted one.
    m_panOffsets.remove(cell);
    m_pinchSteps.remove(cell);
    // The cell may live on until the event loop deletes it, and without a delegate it can no
    // longer report to this board.
    cell->setDelegateTavViewCrop(nullptr);
    cell->setCollageBoardParent(nullptr);
}

// The panel's stacking order follows the list, the last cell on top.
void TavViewCollageBoard::restackCells()
{
    // Starting below the top, each cell is put under the one already placed above it: for A, B, C
    // first B under C, then A under B. stackBefore works among siblings, which the panel's cells
    // are. With fewer than two cells the signed index starts below 0 and nothing runs.
    for (qsizetype i = m_arrayObjects.size() - 2; i >= 0; --i)
        m_arrayObjects.at(i)->stackBefore(m_arrayObjects.at(i + 1));
}

QList<BoardEdgeSnapping::Cell> TavViewCollageBoard::snappingCells() const
{
    QList<BoardEdgeSnapping::Cell> cells;
    cells.reserve(m_arrayObjects.size());
    // Unselected cells are included as well, because a position in this list has to equal the
    // position in m_arrayObjects.
    for (const TavViewCrop *cell : m_arrayObjects)
        cells.append(BoardEdgeSnapping::Cell{cell->frame(), cell->bSelected()});
    return cells;
}

void TavViewCollageBoard::applyFrames(const QList<CellFrameChange> &changes)
{
    for (const CellFrameChange &change : changes) {
        if (change.index >= 0 && change.index < m_arrayObjects.size())
            m_arrayObjects.at(change.index)->setFrame(change.frame);
    }
}

// Scaled by the step about the pinch point, in the cell's own turned coordinates.
QRectF TavViewCollageBoard::pinchedFrame(const TavViewCrop *cell, double step, const QPointF &scenePos) const
{
    // The pinch point, turned by the cell's rotation and multiplied by the step, is how far the
    // origin moves back. An unturned frame (100, 100, 200, 100) pinched at (50, 20) with step 0.1
    // becomes (95, 98, 220, 110), and the point stays at (150, 120) in the panel. At 90 degrees
    // the same pinch shifts the origin by (+2, -5).
    const QPointF p = cell->convertPointFromScene(scenePos);
    const double theta = cell->frameCenterRotation() * M_PI / 180.0;
    const QRectF f = cell->frame();
    return QRectF(f.x() - step * (p.x() * std::cos(theta) - p.y() * std::sin(theta)),
                  f.y() - step * (p.x() * std::sin(theta) + p.y() * std::cos(theta)), f.width() * (1 + step),
                  f.height() * (1 + step));
}

void TavViewCollageBoard::setDisplayType(TavViewCrop *sender, ImageDisplayType type)
{
    for (TavViewCrop *cell : affectedCells(sender)) {
        // The setting is copied when the command is given and replaces the cell's setting as a
        // whole when the job runs. Of two queued commands the later one wins.
        ImageSetting setting = cell->imageSetting().copy();
        setting.setImageDisplayType(type);
        defer(cell, [setting](TavViewCrop *c) { c->setImageSetting(setting); });
    }
}

void TavViewCollageBoard::duplicateCell(TavViewCrop *cell)
{
    const QImage picture = cell->imageOrigin();
    TavViewCrop *copy = addImageFile(picture.copy(), cell->imageSetting().fileFullPath(),
                                     calculateCurrentAddedImageMaxSize(picture));
    // A cell whose picture has no area gives no duplicate.
    if (copy == nullptr)
        return;
    // Cells turn about their centres, so the copy's frame is the cell's, moved.
    copy->setFrame(cell->frame().translated(kDuplicateOffset, kDuplicateOffset));
    copy->setFrameCenterRotation(cell->frameCenterRotation());
    // Replaces the setting from addImageFile, which carried the path, by a copy of the original's,
    // so that later edits to one cell do not reach the other.
    copy->setImageSetting(cell->imageSetting().copy());
}

void TavViewCollageBoard::defer(TavViewCrop *cell, const CellJob &job)
{
    // The guard turns null when the cell is deleted, and the captured generation shows whether a
    // clear came in between. Both are needed, as a stopped clear can leave the cell alive and on
    // the board.
    const QPointer<TavViewCrop> guarded(cell);
    const quint64 generation = m_generation;
    // With the board as context object, Qt drops the queued call if the board is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, guarded, generation, job] {
            if (isOnBoard(guarded, generation))
                job(guarded.data());
        },
        Qt::QueuedConnection);
}

bool TavViewCollageBoard::isOnBoard(const QPointer<TavViewCrop> &cell, quint64 generation) const
{
    // For example, a change made at generation 3 is refused once a clear has raised the count to
    // 4. The test reads the list, so it belongs on the GUI thread.
    return generation == m_generation && cell != nullptr && m_arrayObjects.contains(cell.data());
}

bool TavViewCollageBoard::layOutCells(const QList<TavViewCrop *> &cells, double smallImageWH, quint32 layerMode,
                                      const ProgressBlock &progressBlock, const CompletionBlock &completionBlock)
{
    Q_ASSERT_X(!MainThread::isCurrent(), "autolayerAllImages", "waits for the GUI thread");
    QList<QPointer<TavViewCrop>> guards;
    QPointer<TavViewCollageBoard> board;
    QSizeF panel;
    CollageBoardSetting setting;
    quint64 generation = 0;
    const bool ran = MainThread::runSync([&] {
        for (TavViewCrop *cell : cells) {
            // Membership is tested before the cell is dereferenced. A cell off the board gets a
            // null guard instead of being left out, so guards keep the indices of the caller's
            // list: with A, X, B and X gone, B still takes placement 2 and the place of X stays
            // empty.
            const bool onBoard = m_arrayObjects.contains(cell);
            guards.append(onBoard ? QPointer<TavViewCrop>(cell) : QPointer<TavViewCrop>());
            if (onBoard) {
                cell->imageSetting().setRotateDegreeFrame(0);
                cell->imageSetting().setRotateDegreeImage(0);
            }
        }
        board = this;
        panel = m_viewPanelDesign->frame().size();
        setting = m_collageBoardSetting;
        generation = m_generation;
    });
    if (!ran) {
        complete(completionBlock);
        return false;
    }
    // Runs on the worker and therefore only copies the guard and passes it on. The board and the
    // cell are looked at inside the queued block, on the GUI thread, where neither can vanish
    // between test and use.
    const auto place = [guards, board, generation](const CellFrameChange &placement) {
        const QPointer<TavViewCrop> cell = guards.at(placement.index);
        const QRectF frame = placement.frame;
        MainThread::runAsync([board, cell, generation, frame] {
            if (board == nullptr || !board->isOnBoard(cell, generation))
                return;
            cell->setFrame(frame);
            cell->ajustImageViewAccordingToImage();
        });
    };
    // Placements are queued and not waited for, so the completion block may run before the last
    // frames are set.
    return BoardAutoLayout(panel, setting)
        .autolayerAllImages(cells.size(), smallImageWH, layerMode, place, progressBlock, completionBlock);
}

QList<BoardCollageRender::Cell> TavViewCollageBoard::renderCopies(const QList<TavViewCrop *> &cells) const
{
    QList<BoardCollageRender::Cell> copies;
    for (TavViewCrop *cell : cells) {
        // The test comes before any read of the cell, so a pointer kept from before a removal is
        // skipped. The copies follow the order of the given list, which need not be the stacking
        // order. This must run on the GUI thread.
        if (!m_arrayObjects.contains(cell))
            continue;
        BoardCollageRender::Cell copy;
        copy.imageSetting = cell->imageSetting().copy();
        copy.frame = cell->frame();
        copy.frameCenterRotation = cell->frameCenterRotation();
        copy.crop = cell->cropGeometry();
        copy.design = cell->viewWatermark()->designSnapshot();
        copy.watermarkProperty = cell->viewWatermark()->watermarkProperty();
        copies.append(copy);
    }
    return copies;
}

BoardCollageRender::Collage TavViewCollageBoard::collage(const QList<TavViewCrop *> &cells, bool groupAndWatermarks,
                                                         const ProgressBlock &progressBlock,
                                                         const CollageCompletionBlock &completionBlock)
{
    QList<BoardCollageRender::Cell> copies;
    BoardCollageRender::Board board;
    BoardCollageRender::Collage collage;
    // Cells, setting and panel size are read in one block, so they belong to the same moment. The
    // drawing then works from these copies outside the GUI-thread block.
    if (MainThread::runSync([&] {
            copies = renderCopies(cells);
            board.collageBoardSetting = m_collageBoardSetting;
            board.sizePanelDesign = m_viewPanelDesign->frame().size();
            board.screenScale = maxScreenBackingScaleFactor();
        }))
        collage = BoardCollageRender::composeCollage(copies, board, groupAndWatermarks, progressBlock);
    else
        collage.reasonRefused = Localization::text("The program is closing");
    // Called for a refused collage too, so the receiver has to look at reasonRefused.
    if (completionBlock)
        completionBlock(collage);
    return collage;
}
