#pragma once

#include <QMetaType>

// The mouse event that a reported value came with. Receivers that keep an undo history
// take a snapshot when a change starts with a left-button press and when it ends with
// the release; every other report (a drag, a key) is just a new value.
enum class CurrentMouseEvent { Other, LeftMouseDown, LeftMouseUp };
Q_DECLARE_METATYPE(CurrentMouseEvent)
