/*
 * Links the parsed objectives into groups, masters and sub-objectives. `BuildHierarchy` needs the
 * maps and the list of group ids filled first; it attaches every objective and only then sorts the
 * lists. Attaching appends, so a second run on the same data would list each objective twice.
 */
#include "game/data/objectives/ObjectivesConfigModel.h"

#include "base/containers/Lists.h"

namespace Halberd {

void ObjectivesConfigModel::BuildHierarchy()
{
    StableSortByDescending(sortedObjectiveGroupIds,
                           [this](uint32_t id) { return objectivesGroupById.At(id)->priority; });

    for (const auto& [id, objective] : objectivesById) {
        Attach(objective);
    }

    // Sorted only now that the lists are full. Priorities 1, 5, 5 become 5, 5, 1, and the two
    // equal ones keep their order.
    for (const auto& [id, group] : objectivesGroupById) {
        StableSortByDescending(group->masterObjectives, &ObjectiveConfig::priority);
        for (const Ref<ObjectiveConfig>& master : group->masterObjectives) {
            StableSortByDescending(master->subObjectives, &ObjectiveConfig::priority);
        }
    }
}

void ObjectivesConfigModel::Attach(const Ref<ObjectiveConfig>& objective)
{
    const Ref<ObjectiveGroupConfig> group = objectivesGroupById.GetOr(objective->groupID, nullptr);
    if (!group) {
        throw KeyNotFoundError("The objective " + objective->referenceId + " names an unknown group");
    }

    objectiveListByGroupId.GetOrAdd(group->id).push_back(objective);
    if (objective->IsMaster()) {
        group->masterObjectives.push_back(objective);
        return;
    }

    // Looked up in the full map, so a master may come after its sub-objective. The master must
    // itself have no master, which keeps the tree two levels deep, and must be in the same group.
    const Ref<ObjectiveConfig> master = objectivesById.GetOr(objective->masterID, nullptr);
    if (!master || !master->IsMaster() || master->groupID != group->id) {
        throw KeyNotFoundError("The objective " + objective->referenceId + " names no master of its group");
    }
    master->subObjectives.push_back(objective);
}

// Groups are visited in the map's order, not by priority. Within a group, the first master is the
// one of highest priority once `BuildHierarchy` has run.
const ObjectiveConfig* ObjectivesConfigModel::FindPvpDailyChallenge() const
{
    for (const auto& [id, group] : objectivesGroupById) {
        if (group->availability == ObjectiveAvailability::SPVP && !group->masterObjectives.empty()) {
            return group->masterObjectives.front().Get();
        }
    }
    return nullptr;
}

void ObjectivesConfigModel::Reset()
{
    objectivesById.Clear();
    objectivesGroupById.Clear();
    objectiveActionsById.Clear();
    objectiveListByGroupId.Clear();
    sortedObjectiveGroupIds.clear();
}

} // namespace Halberd
