#pragma once

#include <QMetaType>

// The phases a pan, pinch or rotation passes through, as its handlers see them.
enum class GestureState { Began, Changed, Ended };
Q_DECLARE_METATYPE(GestureState)
