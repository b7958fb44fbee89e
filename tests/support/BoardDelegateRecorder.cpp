/*
 * Each callback appends its own word to events and its arguments to the list of their type, so a
 * test can check the order of the reports and what came with them. The typed lists grow only with
 * reports that carry that type, so a position in events is not a position in boards or canvases.
 * The pointers are stored as given and not followed here.
 */
#include "support/BoardDelegateRecorder.h"

void BoardDelegateRecorder::tavViewCollageBoardDelegateSelected(TavViewCollageBoard *board,
                                                                const QList<TavViewCrop *> &arraySprites)
{
    events.append(QStringLiteral("selected"));
    boards.append(board);
    selections.append(arraySprites);
}

void BoardDelegateRecorder::tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *board,
                                                                    const QString &filePath)
{
    events.append(QStringLiteral("drop"));
    boards.append(board);
    drops.append(filePath);
}

void BoardDelegateRecorder::TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(
    TavViewCollageBoard *board, TavViewCrop *senderCropView, HnTextView *senderTextView)
{
    events.append(QStringLiteral("selection"));
    boards.append(board);
    cells.append(senderCropView);
    textViews.append(senderTextView);
}

void BoardDelegateRecorder::TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(
    WqWatermarkView *canvas)
{
    // No board comes with this report, so boards stays as it is: after "added" and then "drop",
    // events holds two entries and boards one.
    events.append(QStringLiteral("added"));
    canvases.append(canvas);
}

void BoardDelegateRecorder::TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(
    WqWatermarkView *canvas)
{
    events.append(QStringLiteral("status"));
    canvases.append(canvas);
}
