/*
 * Builds and resets a scaling record, clearing the states before and after the change.
 */
#include "undo/UndoScalingObject.h"

UndoScalingObject::UndoScalingObject()
{
    UndoScalingObject::reset();
}

void UndoScalingObject::reset()
{
    HnUndoObject::reset();
    setUndoOperationType(UndoObjectTypeScaling);
    m_attributedStringOrigin = RichText();
    m_rectOrigin = QRectF();
}
