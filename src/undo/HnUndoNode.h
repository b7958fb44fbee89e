#pragma once

#include "undo/UndoNodeType.h"

#include <QList>
#include <QString>

#include <memory>

class HnUndoTarget;

// One step of a canvas's history: the objects it touched, in recording order, and the
// name that titles it. What was done to each object is kept by the object, in a record
// that names this step. The step shares ownership of its objects, so an object taken off
// the canvas lives as long as a step can bring it back.
class HnUndoNode
{
public:
    HnUndoNode();

    void reset();

    UndoNodeType undoNodeType() const { return m_undoNodeType; }
    void setUndoNodeType(UndoNodeType type) { m_undoNodeType = type; }
    const QString &undoNodeName() const { return m_undoNodeName; }
    void setUndoNodeName(const QString &name) { m_undoNodeName = name; }
    const QList<std::shared_ptr<HnUndoTarget>> &arrayUndoObject() const { return m_arrayUndoObject; }
    void addUndoObject(const std::shared_ptr<HnUndoTarget> &object) { m_arrayUndoObject.append(object); }

private:
    UndoNodeType m_undoNodeType = UndoNodeTypeStep;
    QString m_undoNodeName;
    QList<std::shared_ptr<HnUndoTarget>> m_arrayUndoObject;
};
