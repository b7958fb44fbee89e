#pragma once

#include "undo/UndoObjectType.h"

#include <optional>

class HnUndoNode;

// What a step of a history lists: something that keeps its own records, each naming the
// step it belongs to, and applies them when the step is undone or redone.
class HnUndoTarget
{
public:
    virtual ~HnUndoTarget() = default;

    // Apply the record of the step backwards or forwards; without one, nothing happens.
    virtual void undo(const HnUndoNode *step) = 0;
    virtual void redo(const HnUndoNode *step) = 0;
    // The kind of the record kept for the step, if there is one.
    virtual std::optional<UndoObjectType> undoObjectTypeFor(const HnUndoNode *step) const = 0;
    // The step has left the history for good: its records can go.
    virtual void forgetUndoNode(const HnUndoNode *step) = 0;
};
