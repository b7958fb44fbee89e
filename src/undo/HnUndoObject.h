#pragma once

#include "design/RichText.h"
#include "undo/UndoObjectType.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class HnUndoNode;

// One record of what a step did to one object, kept by the object. It names its step
// without owning it, so steps, objects and records hold no cycle; a record whose step has
// left the history names none.
class HnUndoObject
{
public:
    HnUndoObject();
    virtual ~HnUndoObject();

    virtual void reset();

    // The names of the kinds, indexed by value.
    static QStringList getUndoObjectTypeNameList();
    // The name of a kind; none for a value past the list.
    static QString getUndoObjectTypeNameByType(quint64 type);

    UndoObjectType undoOperationType() const { return m_undoOperationType; }
    const RichText &attributedString() const { return m_attributedString; }
    void setAttributedString(const RichText &text) { m_attributedString = text; }
    QRectF rectLast() const { return m_rectLast; }
    void setRectLast(const QRectF &rect) { m_rectLast = rect; }
    std::shared_ptr<HnUndoNode> undoNodeOwned() const { return m_undoNodeOwned.lock(); }
    void setUndoNodeOwned(const std::shared_ptr<HnUndoNode> &step) { m_undoNodeOwned = step; }
    bool belongsTo(const HnUndoNode *step) const;

protected:
    void setUndoOperationType(UndoObjectType type) { m_undoOperationType = type; }

private:
    UndoObjectType m_undoOperationType = UndoObjectTypeUndefined;
    RichText m_attributedString;
    QRectF m_rectLast;
    std::weak_ptr<HnUndoNode> m_undoNodeOwned;
};
