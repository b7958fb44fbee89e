#pragma once

#include "panels/ImageInfoPropertyId.h"

class TavWatermarkTextProperty;

// Told by the text-watermark editor after the user edits its record. Non-owning; the
// Output tab implements it and carries the edit over to the selected cells.
class TavViewWatermarkInfoDelegate
{
public:
    virtual ~TavViewWatermarkInfoDelegate() = default;

    // One field of the editor's record, named by the code, has changed.
    virtual void tavViewWatermarkInfoDelegateApplyPropertyToOthers(const TavWatermarkTextProperty &record,
                                                                   ImageInfoPropertyId variantCode) = 0;
    // "Apply All Items": the whole record is to be applied.
    virtual void tavViewWatermarkInfoDelegateChanged(const TavWatermarkTextProperty &record) = 0;
};
