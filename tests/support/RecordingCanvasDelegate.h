#pragma once

#include "canvas/WqWatermarkViewDelegate.h"

#include <QStringList>

// A canvas delegate that notes each report by a short name: "DidChangeSelection",
// "DidAddText", "SelectedStatusChanged".
class RecordingCanvasDelegate : public WqWatermarkViewDelegate
{
public:
    QStringList calls;

    void WqWatermarkViewDelegateTextViewDidChangeSelection(WqWatermarkView *canvas, HnTextView *textView) override;
    void WqWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) override;
    void WqWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas) override;
};
