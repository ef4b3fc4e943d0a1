#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/deployment/DeploymentGridData.h"

namespace Halberd {

class BattleModel;
class BattlesConfigModel;
class ConstantsConfigModel;
class GridsConfigModel;
class ItemsConfigModel;
class PlayerLoadout;
class PlayerProgressionModel;
class SoldiersConfigModel;
class TeamDeploymentStateContext;

/// Builds what the tactical screen shows: the player's placements from the loadout, the enemy's by wave or by
/// opponent, the bonus of each slot, the threat of each line and the enemy's statuses. It keeps nothing of its own.
class TDDeploySoldiersModule final : public VantorBase
{
    DECLARE_TYPE(TDDeploySoldiersModule, VantorBase);

public:
    using GridBonuses = std::vector<std::optional<GridSlotBonusData>>;

    explicit TDDeploySoldiersModule(Handle<TeamDeploymentStateContext> context);

    void InitTesselModels();

    /// One entry per slot of that team's side, none where the slot has no known bonus. Empty without a grid.
    GridBonuses GetGridBonuses(std::string_view teamName) const;

    SelectedGrid GetPlayerSoldiersGridPositions(const PlayerLoadout& playerLoadout) const;

    static void AddSoldierToGrid(const Ref<SoldierProgression>& progression, SelectedGrid& gridData,
                                 const Ref<SoldierConfig>& soldierConfig, int gridSlotIndex);

    /// In the best free slot for the soldier's role, as the enemy is placed.
    void AddSoldierToGrid(const Ref<SoldierProgression>& progression, SelectedGrid& gridData,
                          std::string_view teamName) const;

    /// One grid per wave of the current battle.
    std::vector<SelectedGrid> GetEnemiesSoldiersPositions() const;

    /// One grid per opponent of the context.
    std::vector<SelectedGrid> GetPVPEnemiesSoldiersPositions() const;

    /// Empties the player's slot that holds the soldier, if any.
    void RemoveSoldierFromGrid(uint32_t soldierId) const;

    /// The threat weight of each of the three lines.
    std::vector<float> GetRowsThreat() const;

    /// By wave: each enemy soldier's status value. A soldier listed twice keeps the later value.
    std::vector<OrderedMap<uint32_t, int>> GetStatuses() const;

private:
    Handle<TeamDeploymentStateContext> _stateContext;
    Handle<BattlesConfigModel> _battlesConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GridsConfigModel> _gridsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
