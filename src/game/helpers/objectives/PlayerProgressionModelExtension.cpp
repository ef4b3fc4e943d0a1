/*
 * Decides which objective groups are on show and whether anything in them can be collected.
 * IsThereObjectiveToClaim walks the config's groups, lets IsObjectiveGroupAvailable pass or reject
 * each, and only then looks for a reward under its master objectives through HasRewardToClaim. A
 * sub-objective's completion comes from the player's list of ids, its collection from
 * ObjectiveModel.
 */
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"

#include "base/containers/Lists.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"

namespace Halberd {
namespace {

bool HasStarted(const ObjectiveGroupConfig& group, const DateModel& date)
{
    if (group.availability != ObjectiveAvailability::EVENT) {
        return true;
    }
    // An event group without a start time never starts; testing that first keeps an empty text
    // away from Parse. The start instant itself counts as started.
    return !group.startTime.empty() &&
           DateTime::Parse(group.startTime) <= date.GetCurrentDateTime(group.isTimeZoneGlobal);
}

bool HasRewardToClaim(const PlayerProgressionModel& player, const ObjectiveModel& objectives,
                      const ObjectiveConfig& master)
{
    // An unavailable master hides its sub-objectives too, even completed ones.
    if (!objectives.IsObjectiveAvailable(master)) {
        return false;
    }
    const auto isCompleted = [&](const auto& sub) { return IsObjectiveCompleted(player, objectives, *sub); };
    return objectives.IsCompleted(master) || std::ranges::any_of(master.subObjectives, isCompleted);
}

} // namespace

// True while completed but not yet collected, so it turns false again once the reward is taken.
bool IsObjectiveCompleted(const PlayerProgressionModel& player, const ObjectiveModel& objectives,
                          const ObjectiveConfig& subObjective)
{
    return !objectives.IsCollected(subObjective) && Contains(player.CompletedObjectiveIds(), subObjective.id);
}

bool IsObjectiveGroupAvailable(const PlayerProgressionModel& player, const ObjectiveGroupConfig& group,
                               const DateModel& date, const ObjectiveModel& objectives)
{
    const auto isAvailable = [&](const auto& master) { return objectives.IsObjectiveAvailable(*master); };
    // none_of is true for an empty range, so a group without master objectives is not available.
    if (!HasStarted(group, date) || std::ranges::none_of(group.masterObjectives, isAvailable)) {
        return false;
    }
    if (player.playerLevel < group.levelRequired) {
        return false;
    }

    // A group that ends or comes back stays on show when all of it is collected.
    return !group.endTime.empty() || group.isRefreshable || objectives.HasUnclaimedObjective(group);
}

bool IsThereObjectiveToClaim(const PlayerProgressionModel& player, const ObjectivesConfigModel& config,
                             const DateModel& date, const ObjectiveModel& objectives)
{
    // With no completed id the answer is false without visiting a group.
    if (player.CompletedObjectiveIds().empty()) {
        return false;
    }

    const auto hasReward = [&](const auto& master) { return HasRewardToClaim(player, objectives, *master); };
    for (const auto& [id, group] : config.objectivesGroupById) {
        if (IsObjectiveGroupAvailable(player, *group, date, objectives) &&
            std::ranges::any_of(group->masterObjectives, hasReward)) {
            return true;
        }
    }
    return false;
}

} // namespace Halberd
