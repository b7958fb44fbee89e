/*
 * Records, applies and discards the steps of a history. The list holds at least the base step and
 * the cursor stays within it, so the other methods index it without a check. Undo and redo only
 * pass the step's pointer to its objects, which find their own record by it; dropStepsAfterCursor
 * tells them when that record is no longer needed.
 */
#include "undo/HnUndoManager.h"

#include "undo/HnUndoNode.h"
#include "undo/HnUndoObject.h"
#include "undo/HnUndoTarget.h"

HnUndoManager::HnUndoManager()
{
    reset();
}

HnUndoManager::~HnUndoManager()
{
    // Records in objects that outlive the history would otherwise name steps that are gone.
    m_cursor = 0;
    dropStepsAfterCursor();
}

void HnUndoManager::reset()
{
    if (!m_arrayUndoNode.isEmpty()) {
        // Dropping begins behind the cursor, so placing it at 0 first discards every step but the
        // base.
        m_cursor = 0;
        dropStepsAfterCursor();
    }
    auto base = std::make_shared<HnUndoNode>();
    base->setUndoNodeType(UndoNodeTypeBase);
    m_arrayUndoNode = {base};
    m_cursor = 0;
}

void HnUndoManager::undo()
{
    if (!canUndo())
        return;
    const std::shared_ptr<HnUndoNode> step = m_arrayUndoNode.at(m_cursor);
    for (const std::shared_ptr<HnUndoTarget> &object : step->arrayUndoObject())
        object->undo(step.get());
    --m_cursor;
}

void HnUndoManager::redo()
{
    if (!canRedo())
        return;
    ++m_cursor;
    const std::shared_ptr<HnUndoNode> step = m_arrayUndoNode.at(m_cursor);
    for (const std::shared_ptr<HnUndoTarget> &object : step->arrayUndoObject())
        object->redo(step.get());
}

void HnUndoManager::addUndoNode(const std::shared_ptr<HnUndoNode> &step)
{
    if (step == nullptr || step->arrayUndoObject().isEmpty())
        return;
    // The first object must already hold its record for this step; otherwise the step's name is
    // null.
    const std::optional<UndoObjectType> type = step->arrayUndoObject().constFirst()->undoObjectTypeFor(step.get());
    step->setUndoNodeName(type ? HnUndoObject::getUndoObjectTypeNameByType(*type) : QString());
    // With five entries and the cursor at 2, entries 4 and 3 go, and the new step takes index 3.
    dropStepsAfterCursor();
    m_arrayUndoNode.append(step);
    m_cursor = m_arrayUndoNode.size() - 1;
}

bool HnUndoManager::canUndo() const
{
    return m_cursor > 0;
}

bool HnUndoManager::canRedo() const
{
    return m_cursor + 1 < m_arrayUndoNode.size();
}

QString HnUndoManager::getPrevNodeName() const
{
    // On the base step the name is empty and the count 0, which gives " 0 Objects", not an empty
    // string.
    return titleOf(*m_arrayUndoNode.at(m_cursor));
}

QString HnUndoManager::getNextNodeName() const
{
    return canRedo() ? titleOf(*m_arrayUndoNode.at(m_cursor + 1)) : QStringLiteral("");
}

QString HnUndoManager::titleOf(const HnUndoNode &step)
{
    return QStringLiteral("%1 %2 Objects").arg(step.undoNodeName()).arg(step.arrayUndoObject().size());
}

void HnUndoManager::dropStepsAfterCursor()
{
    while (m_arrayUndoNode.size() > m_cursor + 1) {
        // This pointer keeps the step alive until its objects have forgotten it.
        const std::shared_ptr<HnUndoNode> dropped = m_arrayUndoNode.takeLast();
        for (const std::shared_ptr<HnUndoTarget> &object : dropped->arrayUndoObject())
            object->forgetUndoNode(dropped.get());
    }
}
