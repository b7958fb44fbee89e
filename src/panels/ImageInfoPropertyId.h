#pragma once

#include <QtGlobal>

// The variant code the text-watermark editor reports after an edit: it names the one field
// of a TavWatermarkTextProperty that changed. The values not named here (6, 7, 16, 17,
// 24 to 26 and everything above 30) name no field that is carried over to the cells.
enum ImageInfoPropertyId : quint64 {
    ImageInfoPropertyIdContentType = 0,
    ImageInfoPropertyIdTextAlign = 1,
    ImageInfoPropertyIdOriginX = 2,
    ImageInfoPropertyIdOriginY = 3,
    ImageInfoPropertyIdWidth = 4,
    ImageInfoPropertyIdHeight = 5,
    ImageInfoPropertyIdColorFont = 8,
    ImageInfoPropertyIdModeColorFont = 9,
    ImageInfoPropertyIdColorBackground = 10,
    ImageInfoPropertyIdModeColorBackground = 11,
    ImageInfoPropertyIdShadow = 12,
    ImageInfoPropertyIdNameFont = 13,
    ImageInfoPropertyIdStrokeWidth = 14,
    ImageInfoPropertyIdUseShadow = 15,
    ImageInfoPropertyIdRotateFrom = 18,
    ImageInfoPropertyIdRotateTo = 19,
    ImageInfoPropertyIdScaleMin = 20,
    ImageInfoPropertyIdScaleMax = 21,
    ImageInfoPropertyIdGridColumns = 22,
    ImageInfoPropertyIdGridRows = 23,
    ImageInfoPropertyIdUnderlineStyle = 27,
    ImageInfoPropertyIdUnderlinePattern = 28,
    ImageInfoPropertyIdColorUnderline = 29,
    ImageInfoPropertyIdPosition = 30,
};
