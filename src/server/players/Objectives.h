#pragma once

#include "server/players/Player.h"

namespace GameServer {

/// A player's progress on the objectives of the permanent groups.
class Objectives
{
public:
    // The actions that are counted, as the objectives file names them
    static constexpr const char* WIN_NORMAL_MISSION = "Win_Normal_Mission";
    static constexpr const char* WIN_HARD_MISSION = "Win_Hard_Mission";
    static constexpr const char* TRAIN_SOLDIER = "Train_Soldier";

    /// Different missions, so it is read off the campaign whenever the objective opens.
    static constexpr const char* WIN_NORMAL_MISSION_LIFETIME = "Win_Normal_Mission_Lifetime";

    /// A master's sub-objectives that are completed.
    static constexpr const char* COMPLETE_OBJECTIVE = "Complete_Objective";

    /// Starts afresh the groups whose period has ended.
    explicit Objectives(Player& player);

    /// Moves the open objectives of this action on.
    void Advance(std::string_view action, int times);

    /// The objectives that are open to the player.
    OrderedMap<uint32_t, ObjectiveResponse> Progress() const;

    /// Completed, and not yet collected.
    std::vector<uint32_t> ClaimableIds() const;

    /// Marks a completed objective as collected and returns its loot.
    Items Collect(uint32_t objectiveId);

private:
    void RestartIfDue(const ObjectiveGroupConfig& group);
    bool IsOpen(const ObjectiveConfig& objective) const;
    bool IsCollected(uint32_t objectiveId) const;
    bool IsCompleted(const ObjectiveConfig& objective) const { return QuantityOf(objective) >= objective.quantity; }
    int QuantityOf(const ObjectiveConfig& objective) const;
    int CountNormalMissionsWon() const;

    Player& _player;
    const ObjectivesConfigModel& _config;
    OrderedMap<uint32_t, ObjectiveResponse>& _progress;
};

} // namespace GameServer
