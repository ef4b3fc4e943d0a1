/*
 * Picks a deployment slot by turning the soldier's role into a table of slot priorities and
 * scoring each free slot against it. GetOptimalGridPosition looks up the soldier and its role,
 * then hands the role's table to GetGridPointIndexForSoldier, which adds the grid's bonuses for
 * the team. Nothing is stored or marked as occupied here, so the occupied grid must be brought up
 * to date between two calls, or both can give the same slot.
 */
#include "game/helpers/battle/DeployHelper.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/soldiers/SoldierLayerHelper.h"

#include <fmt/format.h>

namespace Halberd::DeployHelper {

namespace {

// Must stay above 1, the most that a bonus adds, so that a bonus only decides between slots of
// equal priority: priority 2 without a bonus scores 20, priority 1 with one scores 11.
constexpr int GRID_PRIORITY_WEIGHT = 10;
// On an empty grid without bonuses this gives slot 6. With a bonus on slot 7 alone, slot 7 wins by
// 21 to 20.
constexpr GridPriority HEAVY_SOLDIERS_GRID_PRIORITY{0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr GridPriority ATTACKERS_GRID_PRIORITY{1, 1, 1, 2, 2, 2, 0, 0, 0};
constexpr GridPriority SPECIALISTS_GRID_PRIORITY{2, 2, 2, 1, 1, 1, 0, 0, 0};

} // namespace

// The returned reference points to a constant of this source, so it stays valid after the call.
const GridPriority& GetPriorityArrayByRoleId(uint32_t roleId)
{
    switch (roleId) {
    case SoldierLayerHelper::ROLE_TANK:
        return HEAVY_SOLDIERS_GRID_PRIORITY;
    case SoldierLayerHelper::ROLE_DPS:
        return ATTACKERS_GRID_PRIORITY;
    case SoldierLayerHelper::ROLE_SUPPORT:
        return SPECIALISTS_GRID_PRIORITY;
    default:
        throw Error(fmt::format("Priority array is not defined for role {}", roleId));
    }
}

int GetGridPointIndexForSoldier(const GridPriority& placePriority, const SelectedGrid& occupied,
                                std::string_view teamName, const GridsConfigModel& gridsConfigModel,
                                const BattleModel& battleModel)
{
    // Without a battle or its grid configuration no slot has a bonus.
    const Ref<BattleConfig>& battle = battleModel.CurrentConfig();
    const Ref<GridConfig>* grid = battle ? gridsConfigModel.idToGridConfig.Find(battle->gridId) : nullptr;
    // Below the lowest possible score of 0, so that even a slot of priority 0 without a bonus is
    // taken when nothing better is free.
    int bestScore = -1;
    int bestSlot = 0;
    for (int slot = 0; slot < GridHelper::SLOT_COUNT; ++slot) {
        if (At(occupied, slot)) {
            continue;
        }
        const bool hasBonus = grid && !(*grid)->GetBonusIdBySlotIndex(teamName, slot).empty();
        const int score = At(placePriority, slot) * GRID_PRIORITY_WEIGHT + (hasBonus ? 1 : 0);
        // The strict comparison keeps the earlier slot when scores are equal.
        if (score > bestScore) {
            bestScore = score;
            bestSlot = slot;
        }
    }
    return bestSlot;
}

int GetOptimalGridPosition(const SoldierProgression& soldierProgression, const SelectedGrid& gridData,
                           std::string_view teamName, const SoldiersConfigModel& soldiersConfigModel,
                           const GridsConfigModel& gridsConfigModel, const BattleModel& battleModel)
{
    const Ref<SoldierConfig> soldier = soldiersConfigModel.soldiersById.GetOr(soldierProgression.soldierId, nullptr);
    if (!soldier) {
        LiveLogger::LogError(fmt::format("Soldier {} not present in soldiersConfigModel.soldiersById dictionary.",
                                         soldierProgression.soldierId));
        return 0;
    }
    // A role without a table throws from here through to the caller, unlike an unknown soldier,
    // which yields 0.
    const GridPriority& priority = GetPriorityArrayByRoleId(soldier->roleId);
    return GetGridPointIndexForSoldier(priority, gridData, teamName, gridsConfigModel, battleModel);
}

} // namespace Halberd::DeployHelper
