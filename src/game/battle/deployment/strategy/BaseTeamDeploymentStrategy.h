#pragma once

#include "framework/core/GameAccessor.h"
#include "game/battle/deployment/strategy/ITeamDeploymentStrategy.h"
#include "game/data/deployment/DeploymentGridData.h"
#include "game/data/deployment/MatchupData.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/ui/ButtonStateEnum.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

class ApplicationStateProxyService;
class BattleConfig;
class BattleContext;
class BattleModel;
class BattleTechConfig;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GearsConfigModel;
class GuildModel;
class GridsConfigModel;
class GuildsConfigModel;
class ITeamPowerModule;
class ItemsConfigModel;
class OrdersConfigModel;
class PickTeam3DModel;
class PlayerLoadout;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TDDeploySoldiersModule;
class TDSoldierSelectionModule;
class TDSoldierTeamModule;
class TacticalDeployModel;
class TeamDeploymentModel;
class TeamDeploymentState;
class UIModel;

/// What the game modes share before a battle: the context and its modules, the team restored from the player's
/// loadout whenever the screen opens, the loadout kept in step with every change, and the placements handed to the
/// battle at deploy. Each mode adds its mission, prices and road to the battle.
class BaseTeamDeploymentStrategy : public VantorBase, public ITeamDeploymentStrategy
{
    DECLARE_TYPE(BaseTeamDeploymentStrategy, VantorBase);

public:
    const Ref<TeamDeploymentStateContext>& StateContext() const override { return _stateContext; }

    void Initialize() override;
    void SetCurrent() override;
    void AddSoldierToTeam(uint32_t soldierId) override;
    void RemoveSoldierFromTeam(uint32_t soldierId) override;
    void SaveCurrentConfig() override;
    void Deploy() override;
    void Tactics() override;

    virtual GameMode GetGameMode() const = 0;
    virtual const std::string& HeaderSubtitle() const { return _headerSubtitle; }

    /// Shows why the locked button does not go on, above it.
    virtual void ThrowLockError(Handle<SceneObject> targetObject);
    virtual void NewOpponent();

    /// Refreshes the upgrade badges of these members, or of all with none.
    void UpdateSoldiers(const std::vector<uint32_t>* soldierIds);

    /// Refreshes the context, and the screens when this mode's state is the current one.
    void UpdateContext();

    uint32_t CurrentMissionId() const { return _currentMissionId; }

protected:
    BaseTeamDeploymentStrategy();

    virtual const ITeamPowerModule& TeamPowerModule() const = 0;

    virtual void RequireTesselModels();

    /// Sets the mission, the gatings, the battle techs and the power module of the mode.
    virtual void Prepare() = 0;

    virtual void PrepareDeployButtonData() = 0;
    virtual void PrepareTacticsButtonData();
    virtual void InitDeploymentGrid(PlayerLoadout& playerLoadout);
    virtual void InitEnemyGrid();
    virtual void ApplyOrderSelectionOverride() {}
    virtual void ApplyEnemyPositions();
    virtual bool ValidateTeam() const;

    /// The key of the text of a locked tactics button.
    virtual const char* LockErrorKey() const;

    void UpdateContext(TeamDeploymentStateContext& context);
    void InitFromLoadOut();
    void AddPreselectedSoldiers(const BattleConfig& battleConfig, OrderedMap<int, uint32_t>& selectedSoldiers);
    void RefreshOrders(GameMode mode, const std::vector<uint32_t>& orderIds);

    TeamBonusesData PrepareTeamBonusesData(const std::vector<uint32_t>& soldierIds) const;
    std::optional<TeamBonusesData> PrepareEnemyTeamBonusesData() const;
    std::vector<Ref<BattleTechConfig>> PrepareBattleTechData(int battleId) const;
    bool HasHardGatings() const;
    bool HasHardGatingOnLayer() const;

    /// Dispatches the order and battle initialisation of the battle that the deploy starts.
    void InitializeBattle();

    /// Leaves the screens, and their place in the history, for the battle.
    void EnterBattle();

    /// With the development switch on, the deploy records a won battle instead of fighting it: once the loadout is
    /// saved, the battle is skipped. True when that is so.
    bool BindSkipBattle();
    void SelectedSoldiersChangedHandler(GameMode mode, const std::vector<uint32_t>& soldierIds);

    /// Lifts the block of the whole interface, and redraws the buttons.
    void Unblock();

    Ref<BattleConfig> CurrentBattleConfig() const;
    int TeamCount() const;

    /// Slot to soldier id, for the occupied slots.
    static OrderedMap<int, uint32_t> OccupiedSlots(const SelectedGrid& grid);

    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<BattlesConfigModel> _battlesConfigModel;
    Handle<GridsConfigModel> _gridsConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<GuildsConfigModel> _guildConfigModel;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<BattleModel> _battleModel;
    Handle<UIModel> _uiModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<TacticalDeployModel> _tacticalDeployModel;
    Handle<PickTeam3DModel> _pickTeam3DModel;
    Handle<EventModel> _eventModel;
    Handle<GuildModel> _guildModel;

    Ref<BattleContext> _currentBattleContext;
    Handle<TeamDeploymentState> _teamDeploymentState;

    Ref<TDSoldierTeamModule> _soldierTeamModule;
    Ref<TDSoldierSelectionModule> _soldierSelectionModule;
    Ref<TDDeploySoldiersModule> _deploySoldiersModule;

    std::string _headerSubtitle;
    uint32_t _currentMissionId = 0;

private:
    void OnSoldierIdsSorted() { UpdateContext(); }
    void OnSelectedOrdersChanged(GameMode mode, const std::vector<uint32_t>& orderIds)
    {
        RefreshOrders(mode, orderIds);
    }

    Ref<TeamDeploymentStateContext> _stateContext;
};

} // namespace Halberd
