#pragma once

#include "board/TavViewCollageBoardDelegate.h"

#include <QList>
#include <QStringList>

// Stands for the main window as the board's delegate: keeps every report in order.
class BoardDelegateRecorder : public TavViewCollageBoardDelegate
{
public:
    void tavViewCollageBoardDelegateSelected(TavViewCollageBoard *board,
                                             const QList<TavViewCrop *> &arraySprites) override;
    void tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *board, const QString &filePath) override;
    void TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(
        TavViewCollageBoard *board, TavViewCrop *senderCropView, HnTextView *senderTextView) override;
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) override;
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(
        WqWatermarkView *canvas) override;

    // "selected", "drop", "selection", "added" or "status", one a report.
    QStringList events;
    QList<TavViewCollageBoard *> boards;
    QList<QList<TavViewCrop *>> selections;
    QStringList drops;
    QList<TavViewCrop *> cells;
    QList<HnTextView *> textViews;
    QList<WqWatermarkView *> canvases;
};
