/*
 * Merges the leaves of a loot tree into one entry per item, found through an index by item id.
 */
#include "game/data/loot/LootTable.h"

#include "base/containers/Lists.h"

namespace Halberd {

void LootTable::ComputeReward(const LootReward& reward, QuantityRange quantities)
{
    LootReward& entry = GetOrAddEntry(reward);
    if (reward.IsFirstDrop()) {
        // Bonuses add up, apart from the normal range.
        entry.firstDropQuantity += quantities.max;
        return;
    }

    // A maximum of 0 marks an entry without a range yet; a union with it would pull the minimum
    // down to 0.
    if (entry.maxQuantity != 0) {
        quantities = quantities.Union({entry.minQuantity, entry.maxQuantity});
    }
    entry.minQuantity = quantities.min;
    entry.maxQuantity = quantities.max;
}

LootReward& LootTable::GetOrAddEntry(const LootReward& reward)
{
    // The count before the append is the new entry's index.
    if (singleLootRewardIdToIndex.TryAdd(reward.itemId, Count(singleLootRewards))) {
        LootReward& entry = *singleLootRewards.emplace_back(LootReward::Clone(reward));
        entry.minQuantity = 0;
        entry.maxQuantity = 0;
        return entry;
    }
    return *At(singleLootRewards, singleLootRewardIdToIndex.At(reward.itemId));
}

} // namespace Halberd
