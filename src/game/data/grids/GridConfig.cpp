/*
 * Stores a bonus id per slot for each side and finds it by line and row or by index. Writing and
 * reading treat bad places differently: SetSlot throws, while a lookup whose index is off the grid
 * logs an error and returns an empty id, the same result as for a slot without a bonus.
 */
#include "game/data/grids/GridConfig.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/helpers/battle/TeamHelper.h"

#include <fmt/format.h>

namespace Halberd {

void BonusConfig::Describe(TypeBuilder<BonusConfig>& type)
{
    type.Field("Bonus_Id", &BonusConfig::id);
    type.Field("Bonus_Icon", &BonusConfig::icon);
    type.Field("Battle_Stat", &BonusConfig::stat);
    type.Field("Bonus_Value", &BonusConfig::value);
}

void GridConfig::SetSlot(std::string_view teamName, int line, int row, std::string bonusId)
{
    const auto isOnGrid = [](int number) { return number >= 1 && number <= GridHelper::GRID_SIZE; };
    if (!isOnGrid(line) || !isOnGrid(row)) {
        throw ArgumentError(fmt::format("The grid {} has no slot at line {}, row {}", id, line, row));
    }
    Bonuses& bonuses = teamName == TeamHelper::BLUE ? playerGridBonuses : enemyGridBonuses;
    At(bonuses, GridHelper::GetDeployPointIndex(line, row)) = std::move(bonusId);
}

std::string GridConfig::GetBonusIdBySlot(std::string_view teamName, int line, int row) const
{
    return GetBonusIdBySlotIndex(teamName, GridHelper::GetDeployPointIndex(line, row));
}

std::string GridConfig::GetBonusIdBySlotIndex(std::string_view teamName, int slotIndex) const
{
    const bool isPlayer = teamName == TeamHelper::BLUE;
    const Bonuses& bonuses = isPlayer ? playerGridBonuses : enemyGridBonuses;
    if (!HasIndex(bonuses, slotIndex)) {
        LiveLogger::LogError(
            fmt::format("Cannot get {} grid bonuses with index {}.", isPlayer ? "player" : "enemy", slotIndex));
        return {};
    }
    return At(bonuses, slotIndex);
}

} // namespace Halberd
