/*
 * Clears a record to an undefined kind without a step, names the kinds and matches a record to its
 * step.
 */
#include "undo/HnUndoObject.h"

#include "undo/HnUndoNode.h"

HnUndoObject::HnUndoObject()
{
    HnUndoObject::reset();
}

HnUndoObject::~HnUndoObject() = default;

void HnUndoObject::reset()
{
    m_undoOperationType = UndoObjectTypeUndefined;
    m_undoNodeOwned.reset();
    m_attributedString = RichText();
    m_rectLast = QRectF();
}

QStringList HnUndoObject::getUndoObjectTypeNameList()
{
    // The order must follow the values of UndoObjectType: 3 gives "Moving", while 8 is past the
    // end and gives a null string.
    return {QStringLiteral("Undefined"), QStringLiteral("Adding"),   QStringLiteral("Removing"),
            QStringLiteral("Moving"),    QStringLiteral("Rotating"), QStringLiteral("Scaling"),
            QStringLiteral("Selecting"), QStringLiteral("Changing Props")};
}

QString HnUndoObject::getUndoObjectTypeNameByType(quint64 type)
{
    const QStringList names = getUndoObjectTypeNameList();
    return type < quint64(names.size()) ? names.at(qsizetype(type)) : QString();
}

bool HnUndoObject::belongsTo(const HnUndoNode *step) const
{
    // An expired step locks to null, so a null argument never matches.
    const std::shared_ptr<HnUndoNode> owned = m_undoNodeOwned.lock();
    return owned != nullptr && owned.get() == step;
}
