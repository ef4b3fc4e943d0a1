#pragma once

#include "game/data/loot/LootReward.h"
#include "game/helpers/sheets/ItemSheets.h"

#include <compare>

namespace Halberd {
class GearsConfigModel;
class ItemConfig;
class ItemsConfigModel;
class LootTablesConfigModel;
} // namespace Halberd

namespace Halberd::LootTableHelper {

/// A copy of each item's entry, spanning its ranges in all the tables, in the order of SortRewards. Throws for an
/// unknown table.
std::vector<Ref<LootReward>> MergeLootTables(const std::vector<uint32_t>& tableIds,
                                             const LootTablesConfigModel& lootTables, const ItemsConfigModel& items,
                                             const GearsConfigModel& gears);

/// Unknown items, then those with a first-time bonus, then by type and by reference.
std::weak_ordering SortRewards(const LootReward& x, const LootReward& y, const ItemsConfigModel& items,
                               const GearsConfigModel& gears);

/// The rarest first, then by descending name.
std::weak_ordering SortByFreq(const LootReward& x, const LootReward& y, const ItemsConfigModel& items,
                              const GearsConfigModel& gears);

/// By type, then by descending reference.
std::weak_ordering SortItem(const ItemConfig& x, const ItemConfig& y);

} // namespace Halberd::LootTableHelper
