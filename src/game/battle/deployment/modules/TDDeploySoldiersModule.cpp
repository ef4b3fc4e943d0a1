/*
 * Computes the grids, slot bonuses, line threats and statuses for a battle about to be fought. The
 * player's soldiers go to the slots their loadout names, while enemies are added one by one to a
 * free slot chosen by role, so the order of adding matters. Enemy waves and statuses come from the
 * battle model's current config, PvP opponents from the shared state context. While either source
 * is empty, the matching result is an empty list. Removing a soldier is the one operation that
 * writes to the context.
 */
#include "game/battle/deployment/modules/TDDeploySoldiersModule.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/grids/GridConfig.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/battle/DeployHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr const char* ENEMY_TEAM = "Red";

// A slot without a value is free.
bool HasFreeSlot(const SelectedGrid& gridData)
{
    return std::ranges::any_of(gridData, [](const auto& slot) { return !slot.has_value(); });
}

} // namespace

TDDeploySoldiersModule::TDDeploySoldiersModule(Handle<TeamDeploymentStateContext> context)
    : _stateContext(context),
      _battlesConfigModel(GetModel<BattlesConfigModel>()),
      _itemsConfigModel(GetModel<ItemsConfigModel>()),
      _gridsConfigModel(GetModel<GridsConfigModel>()),
      _soldiersConfigModel(GetModel<SoldiersConfigModel>()),
      _constantsConfigModel(GetModel<ConstantsConfigModel>())
{
    InitTesselModels();
}

void TDDeploySoldiersModule::InitTesselModels()
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

TDDeploySoldiersModule::GridBonuses TDDeploySoldiersModule::GetGridBonuses(std::string_view teamName) const
{
    const Ref<BattleConfig>& battle = _battleModel->CurrentConfig();
    const std::string gridId = battle ? battle->gridId : std::string();
    const Ref<GridConfig>* grid = _gridsConfigModel->idToGridConfig.Find(gridId);
    // A grid id without a config is logged and gives no bonuses at all, rather than a list of
    // empty ones.
    if (!grid) {
        LiveLogger::LogWarning(
            fmt::format("Cannot retreive grid bonuses for team {} using grid id {}", teamName, gridId));
        return {};
    }

    // Only the exact name "Blue" selects the player's side; any other name gets the enemy's
    // bonuses.
    const GridConfig::Bonuses& bonusIds = teamName == "Blue" ? (*grid)->playerGridBonuses : (*grid)->enemyGridBonuses;
    GridBonuses bonuses;
    for (const std::string& bonusId : bonusIds) {
        const BonusConfig* bonus = bonusId.empty() ? nullptr : _gridsConfigModel->idToBonus.Find(bonusId);
        // An empty entry is still added, so that an index in the result stays the slot's index.
        // Three ids with an unknown one in the middle give three entries, the second without a
        // value.
        if (!bonus) {
            bonuses.emplace_back();
            continue;
        }
        // Upper-casing first makes the parse independent of the letter case used in the config.
        // The enum's number is then the key of the stat's description.
        const StatType stat = ParseEnum<StatType>(Unicode::ToUpper(bonus->stat));
        const StatDescripton& description = _soldiersConfigModel->statDescriptionsById.At(static_cast<int>(stat));
        bonuses.push_back(GridSlotBonusData{
            .bonusText = LocalizationKey(description.shortNameKey).ToUpper(),
            .bonusValue = bonus->value,
            .iconPath = bonus->icon,
        });
    }
    return bonuses;
}

SelectedGrid TDDeploySoldiersModule::GetPlayerSoldiersGridPositions(const PlayerLoadout& playerLoadout) const
{
    SelectedGrid grid;
    for (const auto& [slot, soldierId] : playerLoadout.selectedSoldierByGridIndex) {
        // Unlike the enemy's path, this one has no branch that skips an unknown soldier: the
        // loadout is expected to name soldiers that have both a progression and a config.
        const Ref<SoldierProgression>& progression =
            _playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
        AddSoldierToGrid(progression, grid, _soldiersConfigModel->soldiersById.At(progression->soldierId), slot);
    }
    return grid;
}

void TDDeploySoldiersModule::AddSoldierToGrid(const Ref<SoldierProgression>& progression, SelectedGrid& gridData,
                                              const Ref<SoldierConfig>& soldierConfig, int gridSlotIndex)
{
    // Replaces whatever the slot held, so a caller that must not displace a soldier has to pick a
    // free slot first.
    At(gridData, gridSlotIndex) = SelectedGridPointData{progression, soldierConfig};
}

void TDDeploySoldiersModule::AddSoldierToGrid(const Ref<SoldierProgression>& progression, SelectedGrid& gridData,
                                              std::string_view teamName) const
{
    // A soldier without a config has no role to place it by, so it is logged and left out while
    // the others can still be added.
    const Ref<SoldierConfig> config = _soldiersConfigModel->soldiersById.GetOr(progression->soldierId, nullptr);
    if (!config) {
        LiveLogger::LogError(fmt::format("Soldier {} not present in soldiersConfigModel.soldiersById dictionary.",
                                         progression->soldierId));
        return;
    }
    // A tenth soldier would take the place of one already there.
    if (!HasFreeSlot(gridData)) {
        LiveLogger::LogWarning(fmt::format("No free slot is left for soldier {} of team {}", config->id, teamName));
        return;
    }
    const DeployHelper::GridPriority& priority = DeployHelper::GetPriorityArrayByRoleId(config->roleId);
    // The choice takes the grid as filled so far. Of two soldiers with the same role, the one
    // added first is placed with more slots still open.
    const int slot =
        DeployHelper::GetGridPointIndexForSoldier(priority, gridData, teamName, *_gridsConfigModel, *_battleModel);
    AddSoldierToGrid(progression, gridData, config, slot);
}

std::vector<SelectedGrid> TDDeploySoldiersModule::GetEnemiesSoldiersPositions() const
{
    std::vector<SelectedGrid> waves;
    if (!_battleModel->CurrentConfig()) {
        return waves;
    }
    const BattleConfig& battle = *_battleModel->CurrentConfig();
    // The config's lists run in parallel by wave and position. waveCount must not exceed their
    // length, since at() throws past the end.
    for (int wave = 0; wave < _battleModel->waveCount; ++wave) {
        // The grid is added before its soldiers are known, so the result's index is the wave's
        // index even when a wave ends up empty.
        SelectedGrid& grid = waves.emplace_back();
        const std::vector<int64_t>& loadoutIds = battle.waves.at(wave);
        for (size_t position = 0; position < loadoutIds.size(); ++position) {
            const Ref<SoldierLoadoutConfig> loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                loadoutIds[position], battle.soldiers.at(wave).at(position), *_soldiersConfigModel,
                *_battlesConfigModel, *_itemsConfigModel);
            // A loadout that could not be obtained leaves its soldier out; the rest of the wave is
            // still placed.
            if (loadout) {
                AddSoldierToGrid(loadout->soldierProgression, grid, ENEMY_TEAM);
            }
        }
    }
    return waves;
}

std::vector<SelectedGrid> TDDeploySoldiersModule::GetPVPEnemiesSoldiersPositions() const
{
    std::vector<SelectedGrid> opponents;
    if (!_stateContext->opponentsData) {
        return opponents;
    }
    for (const OpponentData& opponent : _stateContext->opponentsData->opponents) {
        // An opponent without soldiers still gets a grid, which keeps the grids in step with the
        // context's list of opponents.
        SelectedGrid& grid = opponents.emplace_back();
        for (const Ref<SoldierProgression>& progression : opponent.soldierProgressionsById.Values()) {
            AddSoldierToGrid(progression, grid, ENEMY_TEAM);
        }
    }
    return opponents;
}

void TDDeploySoldiersModule::RemoveSoldierFromGrid(uint32_t soldierId) const
{
    // The reference matters: the slot is emptied in the context's own grid. The method can be
    // const because the module itself does not change.
    for (std::optional<SelectedGridPointData>& slot : _stateContext->selectedGridPositions) {
        if (slot && slot->soldierProgression->soldierId == soldierId) {
            slot.reset();
            // Stops at the first match, so at most one slot is emptied per call.
            return;
        }
    }
}

std::vector<float> TDDeploySoldiersModule::GetRowsThreat() const
{
    const ConstantsConfigModel::Table& constants = _constantsConfigModel->constantsById;
    return {
        constants.At(ConstantsIdHelper::GRID_THREAT_LINE_1),
        constants.At(ConstantsIdHelper::GRID_THREAT_LINE_2),
        constants.At(ConstantsIdHelper::GRID_THREAT_LINE_3),
    };
}

std::vector<OrderedMap<uint32_t, int>> TDDeploySoldiersModule::GetStatuses() const
{
    // A solo PvP battle is known only once its opponents are.
    std::vector<OrderedMap<uint32_t, int>> statuses;
    if (!_battleModel->CurrentConfig()) {
        return statuses;
    }
    const BattleConfig& battle = *_battleModel->CurrentConfig();
    for (int wave = 0; wave < _battleModel->waveCount; ++wave) {
        OrderedMap<uint32_t, int>& waveStatuses = statuses.emplace_back();
        const std::vector<int64_t>& loadoutIds = battle.waves.at(wave);
        for (size_t position = 0; position < loadoutIds.size(); ++position) {
            // Keyed by soldier, not by position. A wave of soldiers 12, 15, 12 with statuses 1, 0,
            // 3 gives two entries: 3 for soldier 12 and 0 for soldier 15. The result can therefore
            // be shorter than the wave and cannot be matched to it by position.
            waveStatuses.Set(battle.soldiers.at(wave).at(position), battle.statuses.at(wave).at(position));
        }
    }
    return statuses;
}

} // namespace Halberd
