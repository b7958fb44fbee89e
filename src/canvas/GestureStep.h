#pragma once

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class HnTextView;
class HnUndoNode;
class HnUndoObject;

// The undo step of one running gesture of the canvas and what it keeps per object: the
// objects the gesture moves, taken when it begins, each with its record and the values
// the gesture started from. Held per object, not per list position, so any number of
// objects works and the list may change while the gesture runs.
class GestureStep
{
public:
    struct Participant
    {
        std::shared_ptr<HnTextView> object;
        std::shared_ptr<HnUndoObject> record;
        double startRotation = 0.0;
        double scale = 0.0;
        double lastMagnification = 0.0;
    };

    bool isRunning() const { return m_step != nullptr; }
    // Starts the step with one record for each object, filed with the object in the
    // order given (the bottom of the canvas first).
    void begin(const QList<std::shared_ptr<HnTextView>> &objects,
               const std::function<std::shared_ptr<HnUndoObject>(HnTextView &)> &makeRecord);
    std::vector<Participant> &participants() { return m_participants; }
    // Ends the gesture: completes every record from the top of the canvas down and hands
    // over the step, or none when no gesture was running.
    std::shared_ptr<HnUndoNode> finish(const std::function<void(HnTextView &, HnUndoObject &)> &complete);

private:
    std::shared_ptr<HnUndoNode> m_step;
    std::vector<Participant> m_participants;
};
