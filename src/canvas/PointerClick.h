#pragma once

#include <QMetaType>
#include <QPointF>

// A click of the primary button: where it happened, which click of a quick succession it
// was (1, 2 for a double click, 3 for a triple click, ...) and the keys held.
struct PointerClick
{
    QPointF scenePos;
    int clickCount = 1;
    Qt::KeyboardModifiers modifiers;
};
Q_DECLARE_METATYPE(PointerClick)
