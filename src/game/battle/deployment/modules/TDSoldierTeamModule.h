#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

class BattleConfig;
class BattleModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class ItemsConfigModel;
class PickTeam3DModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierProgression;
class SoldierTeamData;
class SoldiersConfigModel;
class TeamDeploymentModel;
class TeamDeploymentStateContext;
class UnlockablesConfigModel;

/// Keeps the picked team of one game mode: who is in it, in which of the five team slots, and how each member is shown.
/// The team lives in the context, so the screens see every change at once.
class TDSoldierTeamModule final : public VantorBase
{
    DECLARE_TYPE(TDSoldierTeamModule, VantorBase);

public:
    /// Every upgrade kind, for the upgrade badge of a member.
    static constexpr int ALL_UPGRADES = 15;

    explicit TDSoldierTeamModule(Handle<TeamDeploymentStateContext> context);

    TeamDeploymentStateContext& StateContext() const { return *_stateContext; }
    SoldierTeamData& TeamData() const;

    void InitTesselModels();

    /// Empties the team and the tiles of the room behind the screen.
    void ClearSoldiers();

    /// False for a member, and for a sixth soldier. A soldier preselected by the mission takes the last slots.
    bool AddSoldierToTeam(uint32_t soldierId, int fitSoftGating);
    void RemoveSoldierFromTeam(uint32_t soldierId);

    /// Refreshes the upgrade badge of these members, or of all with none.
    void UpdateSoldierTeamState(const std::vector<uint32_t>* soldierIds);

    /// The mission's own progression of a preselected soldier, which the battle then fields.
    Ref<SoldierProgression> ComputePreselectedSoldierProgression(uint32_t soldierId, const BattleConfig& battleConfig);

    /// The lowest slot that no member uses.
    int GetFirstTeamSlot() const;
    int GetPreselectedTeamSlot(uint32_t soldierId, const BattleConfig& battleConfig) const;

private:
    Ref<BattleConfig> CurrentBattleConfig() const;
    GameMode CurrentMode() const;

    Handle<TeamDeploymentStateContext> _stateContext;

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<GuildsConfigModel> _guildConfigModel;
    Handle<BattlesConfigModel> _battlesConfigModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PickTeam3DModel> _pickTeam3DModel;
    Handle<BattleModel> _battleModel;
    Handle<EventModel> _eventModel;
};

} // namespace Halberd
