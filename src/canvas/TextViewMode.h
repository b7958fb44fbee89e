#pragma once

#include <QtGlobal>

// What a canvas object does with the pointer and the keys.
enum TextViewMode : quint32 {
    TextViewModeMove = 0,   // its overlay takes clicks, drags and keys; the text is fixed
    TextViewModeEdit = 1,   // its text is edited; the overlay is hidden
    TextViewModeRemove = 2, // its overlay shows the remove button
};
