#pragma once

#include <QtGlobal>

// What the design canvas does with the next click and with its objects.
enum WatermarkViewMode : quint32 {
    WatermarkViewModeMove = 0,      // objects are moved and selected
    WatermarkViewModeAddText = 1,   // the next click on the canvas adds a text object
    WatermarkViewModeAddImage = 2,  // the next click on the canvas adds an image object
    WatermarkViewModeEditTexts = 3, // every object's text is editable
    WatermarkViewModeRemove = 4,    // every object shows its remove button
};
