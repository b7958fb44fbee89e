#pragma once

#include <QMetaType>

// The phases a pan, pinch or rotation passes through, as its handlers see them. A gesture
// that is broken off (the pointer taken away by a menu or another grab) ends Cancelled
// instead of Ended.
enum class GestureState { Began, Changed, Ended, Cancelled };
Q_DECLARE_METATYPE(GestureState)
