/*
 * A picture cell that keeps a design canvas stretched over its bounds and converts between its
 * on-screen size and its output size in pixels. Construction clears the links, makes the cell its
 * own holder delegate, then builds the canvas, which also reports to the cell. From there holder
 * and canvas events go one way, through the cell to its delegate, and are dropped while none is
 * set. Cell and canvas work on one shared image record, so a change of picture or record is
 * followed by handing it to the canvas again. Size conversion needs a board and does nothing
 * before one is set.
 */
#include "board/TavViewCrop.h"

#include "board/TavViewCollageBoard.h"
#include "board/TavViewCropDelegate.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/WqWatermarkView.h"

#include <cmath>

namespace {

// Zero passes; negative, infinite and NaN sides fail. This lets callers divide first and check the
// result afterwards.
bool isFiniteNonNegative(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() >= 0.0
        && size.height() >= 0.0;
}

} // namespace

// initValue runs before initSubView, which already reads the board pointer. The board is still
// null here, so no output size is worked out until setCollageBoardParent.
TavViewCrop::TavViewCrop(const QRectF &frame, QGraphicsItem *parent)
    : VoViewCropImage(PictureViewGestures{false, false}, frame, parent)
{
    TavViewCrop::initValue();
    TavViewCrop::initSubView();
}

// The canvas goes with the cell as its child; it must not report to a cell half gone.
TavViewCrop::~TavViewCrop()
{
    // Bases are destroyed in reverse order, so the WqWatermarkViewDelegate part is gone before the
    // graphics item part deletes its children. A late event from the canvas would otherwise call
    // into it.
    m_viewWatermark->setDelegate(nullptr);
}

void TavViewCrop::setImageCurrent(const QImage &image)
{
    // The base goes first, so the canvas receives the record as the cell holds it after the
    // change.
    VoViewCropImage::setImageCurrent(image);
    m_viewWatermark->setImageSettingOfParentView(sharedImageSetting());
}

void TavViewCrop::setImageSetting(const ImageSetting &setting)
{
    VoViewCropImage::setImageSetting(setting);
    m_viewWatermark->setImageSettingOfParentView(sharedImageSetting());
}

// The pointer is stored first because the size update reads it. A null board detaches the cell and
// leaves its output size as it was.
void TavViewCrop::setCollageBoardParent(TavViewCollageBoard *board)
{
    m_collageBoardParent = board;
    updateImageOutputSize();
}

// Each axis scales by itself: a 250 x 100 cell on a 500 x 400 board with a 2000 x 1600 canvas
// gives 1000 x 400 pixels.
void TavViewCrop::updateImageOutputSize()
{
    if (m_collageBoardParent == nullptr)
        return;
    const QSizeF board = m_collageBoardParent->frame().size();
    const QSizeF canvas = m_collageBoardParent->collageBoardSetting().sizeCanvas();
    const QSizeF size = frame().size();
    const QSizeF output(size.width() / board.width() * canvas.width(),
                        size.height() / board.height() * canvas.height());
    // A board side of 0 makes the division infinite, or NaN if the cell side is 0 too; either way
    // the previous output size stays.
    if (isFiniteNonNegative(output))
        imageSetting().setSizeOutput(output);
}

// With the same board and canvas as above, an output of 1000 x 400 gives back a 250 x 100 cell. A
// canvas side of 0 fails the check and leaves the frame alone.
void TavViewCrop::updateImageFrameByOutputSize()
{
    if (m_collageBoardParent == nullptr)
        return;
    const QSizeF board = m_collageBoardParent->frame().size();
    const QSizeF canvas = m_collageBoardParent->collageBoardSetting().sizeCanvas();
    const QSizeF output = imageSetting().sizeOutput();
    const QSizeF size(output.width() / canvas.width() * board.width(),
                      output.height() / canvas.height() * board.height());
    if (isFiniteNonNegative(size))
        setFrame(QRectF(frame().topLeft(), size));
}

ViewItem *TavViewCrop::hitTest(const QPointF &pointInParent)
{
    // Naming ViewItem passes over any hit test of the picture holder in between.
    return ViewItem::hitTest(pointInParent);
}

// The cell puts itself in place of the canvas, so the receiver learns which cell the text belongs
// to. The two canvas events below pass the canvas on instead.
void TavViewCrop::WqWatermarkViewDelegateTextViewDidChangeSelection(WqWatermarkView *, HnTextView *textView)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(this, textView);
}

void TavViewCrop::WqWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->TavViewCropDelegateWatermarkViewDelegateTextViewDidAddText(canvas);
}

void TavViewCrop::WqWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->TavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(canvas);
}

// The watermark properties live in the canvas; the cell keeps no copy that could drift from it.
const TavWatermarkTextProperty &TavViewCrop::canvasWatermarkProperty() const
{
    return m_viewWatermark->watermarkProperty();
}

void TavViewCrop::setCanvasWatermarkProperty(const TavWatermarkTextProperty &record)
{
    m_viewWatermark->setWatermarkProperty(record);
}

// Measures the inner picture view, whose frame can differ from the cell's own.
QSizeF TavViewCrop::pictureViewSize() const
{
    return imageViewToCrop()->frame().size();
}

void TavViewCrop::showPictureInView(const QImage &picture)
{
    // Goes straight to the inner view, not through setImageCurrent, so the canvas is not handed
    // the record again.
    imageViewToCrop()->setImage(picture);
}

// Running this again would cut the cell off from its board and its delegate.
void TavViewCrop::initValue()
{
    m_delegateTavViewCrop = nullptr;
    m_collageBoardParent = nullptr;
    setDelegateVoViewCropImage(this);
}

void TavViewCrop::initSubView()
{
    updateImageOutputSize();
    VoViewCropImage::initSubView();
    // Made once only, so a repeated layout keeps the canvas and the objects on it and merely
    // refits its frame below.
    if (m_viewWatermark == nullptr)
        makeCanvas();
    m_viewWatermark->setFrame(bounds());
}

// Above the picture, below the one handle that is shown.
void TavViewCrop::makeCanvas()
{
    m_viewWatermark = new WqWatermarkView(bounds());
    m_viewWatermark->setImageSettingOfParentView(sharedImageSetting());
    m_viewWatermark->setDelegate(this);
    addSubview(m_viewWatermark);
    // stackBefore works only between siblings, so the canvas must already have been added to the
    // cell.
    m_viewWatermark->stackBefore(handle(EdgeDragGeometry::CornerRightTop));
}

// Passes the dragged handle, not the cell, unlike the other holder reports below.
void TavViewCrop::VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *handle)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDragEdgeToScaleBegin(handle);
}

void TavViewCrop::VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *, const QRectF &scaleRatio)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDragEdgeToScaleChange(this, scaleRatio);
}

void TavViewCrop::VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *, bool bDragLeft, bool bDragRight,
                                                            bool bDragTop, bool bDragBottom)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDragEdgeToScaleEnd(this, bDragLeft, bDragRight, bDragTop,
                                                                     bDragBottom);
}

// The cell does not remove itself; it only asks its delegate. Nothing here touches the cell after
// the call, and the menu commands below follow the same pattern.
void TavViewCrop::VoViewCropImageDelegateDelete(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDelete(this);
}

void TavViewCrop::VoViewCropImageDelegateDuplicate(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDuplicate(this);
}

void TavViewCrop::VoViewCropImageDelegateLayerTop(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateLayerTop(this);
}

void TavViewCrop::VoViewCropImageDelegateLayerUp(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateLayerUp(this);
}

void TavViewCrop::VoViewCropImageDelegateLayerDown(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateLayerDown(this);
}

void TavViewCrop::VoViewCropImageDelegateLayerBottom(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateLayerBottom(this);
}

void TavViewCrop::VoViewCropImageDelegateProportion(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateProportion(this);
}

void TavViewCrop::VoViewCropImageDelegateCrop(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateCrop(this);
}

void TavViewCrop::VoViewCropImageDelegateFullfill(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateFullfill(this);
}

void TavViewCrop::VoViewCropImageDelegateSelected(VoViewCropImage *)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateSelected(this);
}

void TavViewCrop::VoViewCropImageDelegateDropComplete(VoViewCropImage *, const QString &filePath)
{
    if (m_delegateTavViewCrop != nullptr)
        m_delegateTavViewCrop->tavViewCropDelegateDropComplete(this, filePath);
}
