#pragma once

#include <QList>
#include <QString>

class HnTextView;
class TavViewCollageBoard;
class TavViewCrop;
class WqWatermarkView;

// Told by the art board about its selection and the events of its cells and their
// canvases. Non-owning: the main window.
class TavViewCollageBoardDelegate
{
public:
    virtual ~TavViewCollageBoardDelegate() = default;

    // The selected cells after a selection command, or the one cell a gesture or handle
    // step is on; also after selected cells left the board, so that whoever holds the
    // selection lets go of them before they are gone.
    virtual void tavViewCollageBoardDelegateSelected(TavViewCollageBoard *board,
                                                     const QList<TavViewCrop *> &arraySprites) = 0;
    // A file dropped on a cell has become its picture.
    virtual void tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *board, const QString &filePath) = 0;
    // The characters selected in a text object of a cell's canvas changed.
    virtual void TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(
        TavViewCollageBoard *board, TavViewCrop *senderCropView, HnTextView *senderTextView) = 0;
    // A cell's canvas added objects.
    virtual void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) = 0;
    // The selected objects of a cell's canvas may have changed.
    virtual void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(
        WqWatermarkView *canvas) = 0;
};
