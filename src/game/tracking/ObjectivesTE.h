#pragma once

#include "game/tracking/Tracker.h"

#include <vector>

namespace Halberd {

class ObjectivesConfigModel;
class PlayerProgressionModel;

/// The base of the trackers that report objectives as they are completed: each objective that enters the completed
/// list after the tracker was made is handed once, in the list's order, to the callable of SendDelegate.
class ObjectivesTE : public AttributedTracker
{
    DECLARE_TYPE(ObjectivesTE, AttributedTracker);

public:
    /// With the objective and whether its reward was collected, which a completion never is.
    using ObjectiveDelegate = Delegate<void(uint32_t, bool)>;

    /// Records the objectives completed so far, which are never reported.
    ObjectivesTE();

    virtual ObjectiveDelegate SendDelegate() = 0;

protected:
    Handle<PlayerProgressionModel> progressionModel;
    Handle<ObjectivesConfigModel> objectiveModel;

private:
    void OnObjectiveCompleted();

    std::vector<uint32_t> _lastCompletedObjectiveIds;
    bool _objectiveFirstTimeSync = false;
};

} // namespace Halberd
