#include "game/tracking/ObjectivesTE.h"

#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"

#include <algorithm>

namespace Halberd {

ObjectivesTE::ObjectivesTE()
    : progressionModel(GetMowdel<PlayerProgressionModel>()), objectiveModel(GetModel<ObjectivesConfigModel>())
{
    // Stays bound when the tracker is disposed; the signal skips it once the service has let go of it.
    progressionModel->objectiveCompleted.Bind({this, &ObjectivesTE::OnObjectiveCompleted});
    OnObjectiveCompleted();
    _objectiveFirstTimeSync = true;
}

void ObjectivesTE::OnObjectiveCompleted()
{
    // A copy: a report may run code that replaces the list.
    const std::vector<uint32_t> completed = progressionModel->CompletedObjectiveIds();
    for (const uint32_t objectiveId : completed) {
        if (std::ranges::find(_lastCompletedObjectiveIds, objectiveId) != _lastCompletedObjectiveIds.end()) {
            continue;
        }
        _lastCompletedObjectiveIds.push_back(objectiveId);
        if (_objectiveFirstTimeSync) {
            SendDelegate()(objectiveId, false);
        }
    }
}

} // namespace Halberd
