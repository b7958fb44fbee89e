/*
 * Puts a step into its starting state: ordinary, unnamed and without objects.
 */
#include "undo/HnUndoNode.h"

#include "undo/HnUndoTarget.h"

HnUndoNode::HnUndoNode()
{
    reset();
}

void HnUndoNode::reset()
{
    m_undoNodeType = UndoNodeTypeStep;
    m_undoNodeName = QStringLiteral("");
    m_arrayUndoObject.clear();
}
