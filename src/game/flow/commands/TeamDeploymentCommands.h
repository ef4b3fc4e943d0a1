#pragma once

#include "framework/commands/Command.h"
#include "game/data/campaigns/PveFlowType.h"
#include "game/data/kinds/GameMode.h"

#include <optional>

namespace Engine {
class SceneObject;
}

namespace Halberd {

class BattleContext;
class SimulateContext;

// What the screens before a battle ask of TeamDeploymentService. Two quick taps that compare equal become one; the
// commands without an operator== run once per dispatch.

/// Chooses a campaign, and the mission that the flow picks in it.
struct SelectCampaignCommand : Command
{
    bool operator==(const SelectCampaignCommand&) const = default;

    uint32_t campaignId = 0;
    PveFlowType selectionType = PveFlowType::REFRESH;
};

/// Chooses a chapter, and the mission that the flow picks in it.
struct SelectChapterCommand : Command
{
    bool operator==(const SelectChapterCommand&) const = default;

    uint32_t chapterId = 0;
    PveFlowType selectionType = PveFlowType::REFRESH;
};

/// Chooses an event at its last unlocked mission.
struct SelectEventCommand : Command
{
    bool operator==(const SelectEventCommand&) const = default;

    uint32_t eventId = 0;
};

/// The same event reached to find an item. It compares as the plain selection does.
struct SelectFindItemEventCommand : SelectEventCommand
{
};

/// Chooses a mission of a campaign, an event or a guild assignment.
struct SelectMissionCommand : Command
{
    /// `extra` takes no part.
    bool operator==(const SelectMissionCommand& other) const
    {
        return missionId == other.missionId && mode == other.mode;
    }

    /// For a guild assignment, the index of the mission in it.
    uint32_t missionId = 0;
    GameMode mode = GameMode::CAMPAIGN;

    /// For a guild assignment, its id.
    std::optional<uint32_t> extra;
};

/// The same mission reached to find an item. It compares as the plain selection does.
struct SelectFindItemMissionCommand : SelectMissionCommand
{
};

struct SelectGuildAssignmentCommand : Command
{
    bool operator==(const SelectGuildAssignmentCommand&) const = default;

    uint32_t assignmentId = 0;
};

struct SimulateTeamDeploymentBattleCommand : Command
{
    Ref<SimulateContext> context;
};

struct TeamDeploymentDeployCommand : Command
{
    bool operator==(const TeamDeploymentDeployCommand&) const = default;
};

struct TeamDeploymentNewOpponentCommand : Command
{
};

/// Opens the choice of the order of one slot.
struct TeamDeploymentOrderClickedCommand : Command
{
    int buttonIndex = 0;
};

struct TeamDeploymentShowSoldierInfoCommand : Command
{
    uint32_t soldierId = 0;
};

struct TeamDeploymentTacticsCommand : Command
{
    bool operator==(const TeamDeploymentTacticsCommand&) const = default;
};

/// Tells why the locked button does not go on, above it.
struct TeamDeploymentThrowLockErrorCommand : Command
{
    Handle<SceneObject> targetObject;
};

struct TeamDeploymentUpgradeSoldierCommand : Command
{
    bool operator==(const TeamDeploymentUpgradeSoldierCommand&) const = default;

    uint32_t soldierId = 0;
};

/// Makes the context's mode the current one, and the context the only one.
struct UpdateBattleContextCommand : Command
{
    Ref<BattleContext> updatedContext;
};

struct ClearBattleContextCommand : Command
{
};

/// Opens the pick-team screen of a mode.
struct OpenTeamDeploymentScreenCommand : Command
{
    bool operator==(const OpenTeamDeploymentScreenCommand&) const = default;

    GameMode mode = GameMode::DEFAULT;
};

struct PickTeamAddSoldierToTeamCommand : Command
{
    bool operator==(const PickTeamAddSoldierToTeamCommand&) const = default;

    uint32_t soldierId = 0;
};

struct PickTeamRemoveSoldierFromTeamCommand : Command
{
    bool operator==(const PickTeamRemoveSoldierFromTeamCommand&) const = default;

    uint32_t soldierId = 0;
};

/// Swaps what two slots of the player's grid hold.
struct PlaceSoldierOnGridPointCommand : Command
{
    uint32_t soldierId = 0;
    int fromGridSlotIndex = 0;
    int toGridSlotIndex = 0;
};

/// Returns from a detour to find an item.
struct RestoreBattleContextCommand : Command
{
};

} // namespace Halberd
