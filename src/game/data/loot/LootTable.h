#pragma once

#include "game/data/loot/LootReward.h"
#include "game/data/loot/QuantityRange.h"

namespace Halberd {

/// What a mission, a chest or an offer can give. The server draws from it; the client only shows it.
class LootTable final : public ALootTableItem
{
    DECLARE_TYPE(LootTable, ALootTableItem);

public:
    static constexpr char FREQUENCY_CUMULATIVE[] = "Cumulative";
    static constexpr char FREQUENCY_INDEPENDENT[] = "Independent";

    const std::string& Reference() const override { return referenceId; }
    bool HasItem(uint32_t itemId) const { return singleLootRewardIdToIndex.Contains(itemId); }

    /// Merges a leaf into the entry of its item.
    void ComputeReward(const LootReward& reward, QuantityRange quantities);

    uint32_t id = 0;
    std::string referenceId;

    /// How many rows one opening draws, and in which of the two modes.
    int minQuantity = 0;
    int maxQuantity = 0;
    std::string frequency;

    bool displayOdds = false;

    /// One entry for each item that the table can give, those of its nested tables included.
    std::vector<Ref<LootReward>> singleLootRewards;
    OrderedMap<uint32_t, int> singleLootRewardIdToIndex;

private:
    LootReward& GetOrAddEntry(const LootReward& reward);
};

} // namespace Halberd
