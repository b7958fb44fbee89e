#pragma once

class TavWatermarkTextProperty;

// Told by the position preview after every step of a move or a resize of its rectangle,
// with the new rectangle already in the record. Non-owning.
class TavWatermarkPreviewDelegate
{
public:
    virtual ~TavWatermarkPreviewDelegate() = default;

    virtual void tavWatermarkPreviewDelegateChanged(const TavWatermarkTextProperty &record) = 0;
};
