#pragma once

#include <QRectF>
#include <QString>

class HnTextView;
class TavViewCrop;
class ViewItem;
class WqWatermarkView;

// Told by a board cell about its handle drags, menu choices, selection steps, drops and
// the events of its design canvas. Non-owning: the board that holds the cell.
class TavViewCropDelegate
{
public:
    virtual ~TavViewCropDelegate() = default;

    // The cell was turned by the angle it has just added to its own rotation. No cell
    // turns by gesture; the board's group rotation answers it for whoever turns one.
    virtual void tavViewCropDelegateRotateChange(TavViewCrop *cell, double degree) = 0;
    // The argument is the handle being dragged, not the cell.
    virtual void tavViewCropDelegateDragEdgeToScaleBegin(ViewItem *handle) = 0;
    // While the cell is selected, after every step: the relative change of the origin
    // ((new - old) / old per axis, 0 for an old origin of 0) and the size ratios.
    virtual void tavViewCropDelegateDragEdgeToScaleChange(TavViewCrop *cell, const QRectF &scaleRatio) = 0;
    // The sides the dragged handle moved.
    virtual void tavViewCropDelegateDragEdgeToScaleEnd(TavViewCrop *cell, bool bDragLeft, bool bDragRight,
                                                       bool bDragTop, bool bDragBottom) = 0;
    virtual void tavViewCropDelegateDelete(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateDuplicate(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateLayerTop(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateLayerUp(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateLayerDown(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateLayerBottom(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateProportion(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateCrop(TavViewCrop *cell) = 0;
    virtual void tavViewCropDelegateFullfill(TavViewCrop *cell) = 0;
    // After a step of a handle drag while the cell is selected.
    virtual void tavViewCropDelegateSelected(TavViewCrop *cell) = 0;
    // A dropped image file has become the picture.
    virtual void tavViewCropDelegateDropComplete(TavViewCrop *cell, const QString &filePath) = 0;
    // The canvas's events, passed on.
    virtual void tavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(TavViewCrop *cell,
                                                                                  HnTextView *textView) = 0;
    virtual void TavViewCropDelegateWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) = 0;
    virtual void TavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas) = 0;
};
