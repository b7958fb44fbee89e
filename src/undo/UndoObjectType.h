#pragma once

#include <QtGlobal>

// The kinds of undo records; their names title the steps of a history.
enum UndoObjectType : quint32 {
    UndoObjectTypeUndefined = 0,
    UndoObjectTypeAdding = 1,
    UndoObjectTypeRemoving = 2,
    UndoObjectTypeMoving = 3,
    UndoObjectTypeRotating = 4,
    UndoObjectTypeScaling = 5,
    UndoObjectTypeSelecting = 6, // never recorded
    UndoObjectTypeChangingProps = 7,
};
