#pragma once

#include "canvas/VoViewCropImage.h"
#include "canvas/VoViewCropImageDelegate.h"
#include "canvas/WqWatermarkViewDelegate.h"
#include "panels/OutputTarget.h"

class TavViewCollageBoard;
class TavViewCropDelegate;
class WqWatermarkView;

// One picture of the art board: the picture holder with the design canvas over its
// picture, the board it belongs to and an output size that follows the cell's share of the
// board. The canvas covers the whole cell, so the pointer inside the cell reaches the
// canvas and its objects; the cell itself turns no picture by gesture. The holder's reports
// and the canvas's events go to the cell's delegate, the board. The Output tab sees a
// selected cell as its OutputTarget.
class TavViewCrop : public VoViewCropImage,
                    private VoViewCropImageDelegate,
                    public WqWatermarkViewDelegate,
                    public OutputTarget
{
    Q_OBJECT

public:
    explicit TavViewCrop(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~TavViewCrop() override;

    // The canvas also takes the cell's record, which it shares.
    void setImageCurrent(const QImage &image) override;
    void setImageSetting(const ImageSetting &setting) override;

    TavViewCollageBoard *collageBoardParent() const { return m_collageBoardParent; }
    // Non-owning: the board holds the cell. Updates the output size.
    void setCollageBoardParent(TavViewCollageBoard *board);
    TavViewCropDelegate *delegateTavViewCrop() const { return m_delegateTavViewCrop; }
    void setDelegateTavViewCrop(TavViewCropDelegate *delegate) { m_delegateTavViewCrop = delegate; }
    WqWatermarkView *viewWatermark() const { return m_viewWatermark; }

    // The output size (pixels) is the cell's share of the board's canvas size; a board
    // without a finite positive size leaves the last one in place.
    void updateImageOutputSize();
    // The reverse: the cell's size from its output size, at its present origin.
    void updateImageFrameByOutputSize();

    // Hit tested as any view: the canvas on top takes what falls inside the cell.
    ViewItem *hitTest(const QPointF &pointInParent) override;

    void WqWatermarkViewDelegateTextViewDidChangeSelection(WqWatermarkView *canvas, HnTextView *textView) override;
    void WqWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) override;
    void WqWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas) override;

    const TavWatermarkTextProperty &canvasWatermarkProperty() const override;
    void setCanvasWatermarkProperty(const TavWatermarkTextProperty &record) override;
    QImage currentPicture() const override { return imageCurrent(); }
    QSizeF pictureViewSize() const override;
    // Until the cell is given another picture.
    void showPictureInView(const QImage &picture) override;

protected:
    void initValue() override;
    void initSubView() override;

private:
    void makeCanvas();

    void VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *handle) override;
    void VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *holder, const QRectF &scaleRatio) override;
    void VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *holder, bool bDragLeft, bool bDragRight,
                                                   bool bDragTop, bool bDragBottom) override;
    void VoViewCropImageDelegateDelete(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateDuplicate(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerTop(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerUp(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerDown(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerBottom(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateProportion(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateCrop(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateFullfill(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateSelected(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateDropComplete(VoViewCropImage *holder, const QString &filePath) override;

    TavViewCropDelegate *m_delegateTavViewCrop = nullptr;
    TavViewCollageBoard *m_collageBoardParent = nullptr;
    WqWatermarkView *m_viewWatermark = nullptr;
};
