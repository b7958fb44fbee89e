#pragma once

// What the interface-state refresh reads once per change, so that every toolbar item,
// label and menu item is set from the same numbers.
struct ToolbarState
{
    // The board has a cell (cell 0 shows the current image).
    bool hasCell = false;
    // An operation holds the shared runner.
    bool busy = false;
    // Selected files in the list.
    int selectedFiles = 0;
    // Selected text objects and selected objects of any type on cell 0's canvas.
    int selectedTexts = 0;
    int selectedObjects = 0;
    // All objects on cell 0's canvas.
    int objects = 0;
    // Objects on cell 0's canvas with selected characters.
    int objectsWithSelectedCharacters = 0;
    // Objects on every cell's canvas with selected characters.
    int selectedTextCount = 0;
    // Cell 0's canvas waits for the click that places a new text or image object.
    bool addingText = false;
    bool addingImage = false;
    bool canUndo = false;
    bool canRedo = false;

    // Some text is selected, as objects or as characters.
    bool textSelected() const { return selectedTexts > 0 || selectedTextCount > 0; }
    // The commands that take cells or objects away wait while an operation runs, so an
    // export never loses the cell it draws from.
    bool canRemove() const { return !busy; }
};
