#pragma once

#include <QtGlobal>

// How a cell or picture holder fits its picture into its frame.
enum ImageDisplayType : quint32 {
    ImageDisplayTypeProportion = 0, // the whole picture inside, proportions kept
    ImageDisplayTypeCrop = 1,       // fills the frame, the overflow cropped
    ImageDisplayTypeFullfill = 2,   // stretched to the frame
};
