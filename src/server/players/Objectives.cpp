/*
 * Keeps the player's progress on objectives and hands out their loot. Making an Objectives first
 * restarts the groups whose period has ended, so later calls see the current one. Advance adds to
 * stored counts, but two actions have their quantity worked out on reading: one from the missions
 * won, one from completed sub-objectives. Progress, ClaimableIds and Collect share the same tests
 * for open, completed and collected.
 */
#include "server/players/Objectives.h"

#include "base/containers/Lists.h"
#include "game/data/campaigns/MissionObjective.h"
#include "server/Refusals.h"

namespace GameServer {
namespace {

constexpr int DAYS_IN_A_WEEK = 7;

/// 0 for a group that never starts afresh.
int64_t PeriodInTicks(const ObjectiveGroupConfig& group)
{
    // A group that is not refreshable gets 0 units, and so a period of 0 whatever its unit is.
    const int units = group.isRefreshable ? group.refreshTime : 0;
    switch (group.refreshTimeUnit) {
    case ObjectiveTimeRefreshUnit::HOURS:
        return TimeSpan::FromHours(units).Ticks();
    case ObjectiveTimeRefreshUnit::DAYS:
        return TimeSpan::FromDays(units).Ticks();
    case ObjectiveTimeRefreshUnit::WEEKS:
        return TimeSpan::FromDays(units * DAYS_IN_A_WEEK).Ticks();
    case ObjectiveTimeRefreshUnit::NONE:
        break;
    }
    return 0;
}

} // namespace

Objectives::Objectives(Player& player)
    : _player(player), _config(player.rules.objectives), _progress(player.record.objectives)
{
    for (const auto& [groupId, group] : _config.objectivesGroupById) {
        RestartIfDue(*group);
    }
}

void Objectives::Advance(std::string_view action, int times)
{
    for (const auto& [id, objective] : _config.objectivesById) {
        if (objective->actionIdRef == action && IsOpen(*objective)) {
            int& quantity = _progress.GetOrAdd(id).currentQuantity;
            // Stops at the goal: 4 of 5 moved on by 3 gives 5.
            quantity = std::min(quantity + times, objective->quantity);
        }
    }
}

OrderedMap<uint32_t, ObjectiveResponse> Objectives::Progress() const
{
    OrderedMap<uint32_t, ObjectiveResponse> progress;
    for (const auto& [id, objective] : _config.objectivesById) {
        if (IsOpen(*objective)) {
            // Quantities worked out on reading can pass the goal, so they are capped here: 12
            // missions won show as 10 of 10.
            progress.Add(id, {id, std::min(QuantityOf(*objective), objective->quantity), IsCollected(id)});
        }
    }
    return progress;
}

std::vector<uint32_t> Objectives::ClaimableIds() const
{
    return Filter(_config.objectivesById.Keys(), [&](uint32_t id) {
        const ObjectiveConfig& objective = *_config.objectivesById.At(id);
        return IsOpen(objective) && IsCompleted(objective) && !IsCollected(id);
    });
}

Items Objectives::Collect(uint32_t objectiveId)
{
    const ObjectiveConfig& objective = *Referenced(_config.objectivesById, objectiveId);
    Require(IsOpen(objective), RuleCode::LOCKED, "The objective is not open");
    Require(!IsCollected(objectiveId), RuleCode::ALREADY_DONE, "The objective's reward has been collected");
    Require(IsCompleted(objective), RuleCode::NOT_EARNED, "The objective is not completed");
    // Only the mark is set here. The loot is returned, and giving it to the player is left to the
    // caller.
    _progress.GetOrAdd(objectiveId).isCollected = true;
    return _player.rules.OpenTable(objective.lootTableId);
}

/// Periods are counted from the calendar's first day, so days begin at midnight and weeks on Monday.
void Objectives::RestartIfDue(const ObjectiveGroupConfig& group)
{
    const int64_t period = PeriodInTicks(group);
    // The moment of the reset itself already counts as due.
    if (period <= 0 || _player.now < _player.record.objectiveGroupIdToReset.GetOr(group.id, {})) {
        return;
    }
    // Whole division finds the period that is running: with 7 days, day 17 is in period 2, and the
    // next reset is (2 + 1) * 7, day 21. Periods missed in between are skipped in one step.
    const DateTime nextReset = DateTime::FromTicks((_player.now.Ticks() / period + 1) * period);
    _player.record.objectiveGroupIdToReset.Set(group.id, nextReset);
    // Removing the entry drops the count and the collected mark together, so the reward can be
    // earned again.
    for (const Ref<ObjectiveConfig>& objective : _config.objectiveListByGroupId.GetOr(group.id, {})) {
        _progress.Remove(objective->id);
    }
}

// Both level limits are inclusive. A prerequisite has to be collected, not just completed, and
// when its group restarts, this objective closes again until it is collected anew.
bool Objectives::IsOpen(const ObjectiveConfig& objective) const
{
    const int level = _player.record.playerLevel;
    return _config.objectivesGroupById.At(objective.groupID)->availability == ObjectiveAvailability::PERMANENT &&
           level >= objective.playerLevelMin && level <= objective.playerLevelMax &&
           (objective.IsStartingAchievement() || IsCollected(objective.preReqObjId));
}

bool Objectives::IsCollected(uint32_t objectiveId) const
{
    return _progress.GetOr(objectiveId, {}).isCollected;
}

int Objectives::QuantityOf(const ObjectiveConfig& objective) const
{
    if (objective.actionIdRef == WIN_NORMAL_MISSION_LIFETIME) {
        return CountNormalMissionsWon();
    }
    if (objective.actionIdRef == COMPLETE_OBJECTIVE) {
        // IsCompleted calls back into this method for each part, so a master must not contain
        // itself, directly or through its parts. Parts count even when they are not open or their
        // reward has not been collected.
        return Count(Filter(objective.subObjectives, [&](const auto& part) { return IsCompleted(*part); }));
    }
    return _progress.GetOr(objective.id, {}).currentQuantity;
}

int Objectives::CountNormalMissionsWon() const
{
    const CampaignsConfigModel& campaigns = _player.rules.campaigns;
    int won = 0;
    for (const auto& [missionId, mission] : campaigns.missionsById) {
        const int stars = _player.record.missionIdToObjectives.GetOr(missionId, 0);
        const bool isNormal = campaigns.chaptersById.At(mission->chapterId)->type == MissionType::NORMAL;
        // The value is a set of flags, so a mission counts by its completion bit, once, whatever
        // other bits are set.
        if (isNormal && (stars & MissionObjective::MISSION_COMPLETE)) {
            ++won;
        }
    }
    return won;
}

} // namespace GameServer
