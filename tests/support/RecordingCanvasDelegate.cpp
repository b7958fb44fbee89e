/*
 * Appends one fixed name to calls for each report, so the list keeps their order and repeats; the
 * arguments are ignored.
 */
#include "support/RecordingCanvasDelegate.h"

void RecordingCanvasDelegate::WqWatermarkViewDelegateTextViewDidChangeSelection(WqWatermarkView *, HnTextView *)
{
    calls << QStringLiteral("DidChangeSelection");
}

void RecordingCanvasDelegate::WqWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *)
{
    calls << QStringLiteral("DidAddText");
}

void RecordingCanvasDelegate::WqWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *)
{
    calls << QStringLiteral("SelectedStatusChanged");
}
