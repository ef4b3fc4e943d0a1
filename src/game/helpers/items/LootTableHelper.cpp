/*
 * Merges the rewards of several loot tables into one list and supplies the orderings for rewards
 * and items. MergeLootTables gathers one entry per item id, then sorts the entries with this
 * namespace's SortRewards. The orderings look items up by id through ItemHelper, except SortItem,
 * which is given the items themselves.
 */
#include "game/helpers/items/LootTableHelper.h"

#include "base/text/Unicode.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/helpers/items/ItemHelper.h"

namespace Halberd::LootTableHelper {

std::vector<Ref<LootReward>> MergeLootTables(const std::vector<uint32_t>& tableIds,
                                             const LootTablesConfigModel& lootTables, const ItemsConfigModel& items,
                                             const GearsConfigModel& gears)
{
    OrderedMap<uint32_t, Ref<LootReward>> mergedByItemId;
    for (const uint32_t tableId : tableIds) {
        for (const Ref<LootReward>& reward : lootTables.lootTablesById.At(tableId)->singleLootRewards) {
            Ref<LootReward>& entry = mergedByItemId.GetOrAdd(reward->itemId);
            // The first table that lists an item supplies every field but the range. The clone
            // keeps the widening below from altering the configuration's own reward.
            if (!entry) {
                entry = LootReward::Clone(*reward);
            }
            // The range only grows: 1 to 3 in one table and 2 to 5 in another give 1 to 5.
            entry->minQuantity = std::min(entry->minQuantity, reward->minQuantity);
            entry->maxQuantity = std::max(entry->maxQuantity, reward->maxQuantity);
        }
    }

    std::vector<Ref<LootReward>> merged = mergedByItemId.Values();
    std::ranges::stable_sort(merged,
                             [&](const auto& x, const auto& y) { return SortRewards(*x, *y, items, gears) < 0; });
    return merged;
}

std::weak_ordering SortRewards(const LootReward& x, const LootReward& y, const ItemsConfigModel& items,
                               const GearsConfigModel& gears)
{
    const Ref<ItemConfig> itemX = ItemHelper::GetItem(x.itemId, items, gears);
    const Ref<ItemConfig> itemY = ItemHelper::GetItem(y.itemId, items, gears);
    if (!itemX || !itemY) {
        // False orders before true, so an unknown item precedes a known one, and two unknown ones
        // tie.
        return (itemX != nullptr) <=> (itemY != nullptr);
    }

    const auto key = [](const LootReward& reward, const ItemConfig& item) {
        // The first part is false for a reward with a first-drop quantity, which puts it ahead.
        return std::tuple(reward.firstDropQuantity == 0, item.type, std::string_view(reward.itemReference));
    };
    return key(x, *itemX) <=> key(y, *itemY);
}

std::weak_ordering SortByFreq(const LootReward& x, const LootReward& y, const ItemsConfigModel& items,
                              const GearsConfigModel& gears)
{
    if (x.frequency != y.frequency) {
        return x.frequency <=> y.frequency;
    }
    const Ref<ItemConfig> itemX = ItemHelper::GetItem(x.itemId, items, gears);
    const Ref<ItemConfig> itemY = ItemHelper::GetItem(y.itemId, items, gears);
    // The swapped arguments make the names descend.
    return Unicode::Compare(itemY->name, itemX->name) <=> 0;
}

std::weak_ordering SortItem(const ItemConfig& x, const ItemConfig& y)
{
    if (x.type != y.type) {
        return x.type <=> y.type;
    }
    return Unicode::Compare(y.referenceId, x.referenceId) <=> 0;
}

} // namespace Halberd::LootTableHelper
