#pragma once

#include <QList>
#include <QString>

#include <memory>

class HnUndoNode;

// The undo history of one canvas: an ordered list of steps whose first element is the
// base step, and a cursor on the last step applied (the base step when none is). Undo
// applies the cursor's step backwards and moves the cursor back; redo moves it forward
// and applies that step. Recording a step after undoing drops the steps that followed
// the cursor, so redo never replays a branch that no longer leads to the present.
class HnUndoManager
{
public:
    HnUndoManager();
    ~HnUndoManager();

    HnUndoManager(const HnUndoManager &) = delete;
    HnUndoManager &operator=(const HnUndoManager &) = delete;

    // Back to a history of the base step alone.
    void reset();
    void undo();
    void redo();
    // Appends the step after the cursor and moves the cursor onto it. A step that lists
    // no object is not recorded. It is named after the kind of its first object's record.
    void addUndoNode(const std::shared_ptr<HnUndoNode> &step);
    bool canUndo() const;
    bool canRedo() const;
    // "<name> <count> Objects" of the step that undo and redo would apply; redo's is ""
    // when there is none.
    QString getPrevNodeName() const;
    QString getNextNodeName() const;

    const QList<std::shared_ptr<HnUndoNode>> &arrayUndoNode() const { return m_arrayUndoNode; }
    const std::shared_ptr<HnUndoNode> &nodeCurrent() const { return m_arrayUndoNode.at(m_cursor); }

private:
    static QString titleOf(const HnUndoNode &step);
    void dropStepsAfterCursor();

    QList<std::shared_ptr<HnUndoNode>> m_arrayUndoNode;
    qsizetype m_cursor = 0;
};
