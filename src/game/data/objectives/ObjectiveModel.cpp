/*
 * Answers questions about the player's progress by looking up an objective's id in the
 * synchronised responses. The goal comes from the config and the count from the response, so both
 * are needed to judge completion. An objective without a response counts as neither available,
 * completed nor collected.
 */
#include "game/data/objectives/ObjectiveModel.h"

#include "game/data/SyncMarks.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"

#include <algorithm>

namespace Halberd {

void ObjectiveModel::Describe(TypeBuilder<ObjectiveModel>& type)
{
    type.Mark(SyncModel{"player/objectives"});
    type.Mark(SyncProperty());
    type.Field("idToObjectiveResponse", &ObjectiveModel::idToObjectiveResponse);
    type.Field("allObjectiveQuantity", &ObjectiveModel::allObjectiveQuantity);
}

bool ObjectiveModel::IsObjectiveAvailable(const ObjectiveConfig& objective) const
{
    return idToObjectiveResponse.Contains(objective.id);
}

// With a goal of 10, a count of 9 gives false and 10 gives true. Once the reward is collected the
// answer is false again, so this doesn't mean "ever completed".
bool ObjectiveModel::IsCompleted(const ObjectiveConfig& objective) const
{
    const ObjectiveResponse* response = idToObjectiveResponse.Find(objective.id);
    return response && response->currentQuantity >= objective.quantity && !response->isCollected;
}

bool ObjectiveModel::IsCollected(const ObjectiveConfig& objective) const
{
    const ObjectiveResponse* response = idToObjectiveResponse.Find(objective.id);
    return response && response->isCollected;
}

bool ObjectiveModel::HasUnclaimedObjective(const ObjectiveGroupConfig& group) const
{
    const auto isUnclaimed = [this](const Ref<ObjectiveConfig>& objective) { return !IsCollected(*objective); };
    return std::ranges::any_of(group.masterObjectives, [&](const Ref<ObjectiveConfig>& master) {
        // A master without a response hides its sub-objectives too. A sub-objective without one
        // counts as unclaimed, since `IsCollected` is false for it.
        return IsObjectiveAvailable(*master) &&
               (isUnclaimed(master) || std::ranges::any_of(master->subObjectives, isUnclaimed));
    });
}

} // namespace Halberd
