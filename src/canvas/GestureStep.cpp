/*
 * Gathers the undo records of one gesture: begin links objects, records and step, the participants
 * carry the start values while it runs, and finish completes the records and gives the step away.
 */
#include "canvas/GestureStep.h"

#include "canvas/HnTextView.h"
#include "undo/HnUndoNode.h"
#include "undo/HnUndoObject.h"

#include <utility>

void GestureStep::begin(const QList<std::shared_ptr<HnTextView>> &objects,
                        const std::function<std::shared_ptr<HnUndoObject>(HnTextView &)> &makeRecord)
{
    m_step = std::make_shared<HnUndoNode>();
    m_participants.clear();
    for (const std::shared_ptr<HnTextView> &object : objects) {
        std::shared_ptr<HnUndoObject> record = makeRecord(*object);
        object->addUndoObject(record, m_step);
        m_step->addUndoObject(object);
        m_participants.push_back({object, record, 0.0, 0.0, 0.0});
    }
}

std::shared_ptr<HnUndoNode> GestureStep::finish(const std::function<void(HnTextView &, HnUndoObject &)> &complete)
{
    for (auto it = m_participants.rbegin(); it != m_participants.rend(); ++it)
        complete(*it->object, *it->record);
    m_participants.clear();
    // Leaves m_step null, so isRunning turns false and a second finish returns null.
    return std::exchange(m_step, nullptr);
}
