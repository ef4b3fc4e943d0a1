#pragma once

#include "game/data/Unset.h"
#include "game/data/loot/ALootTableItem.h"

namespace Halberd {

/// A row of a loot table, or the merged entry of all the rows that give one item.
class LootReward final : public ALootTableItem
{
    DECLARE_TYPE(LootReward, ALootTableItem);

public:
    static constexpr char LOOT_TABLE_CATEGORY[] = "LOOT_TABLE";
    static constexpr int FREQUENCY_ALWAYS = 100;

    /// Without parent and children.
    static Ref<LootReward> Clone(const LootReward& reward) { return New<LootReward>(reward); }

    const std::string& Reference() const override { return itemReference; }
    bool IsNestedTable() const { return category == LOOT_TABLE_CATEGORY; }
    bool IsFirstDrop() const;

    // `mask` holds the objectives won at the reward's source. While it is 0 the first-time bonus counts.
    int GetComputedQuantity(int mask, int quantity) const
    {
        return mask == 0 ? quantity + firstDropQuantity : quantity;
    }
    int GetComputedMinQuantity(int mask) const { return GetComputedQuantity(mask, minQuantity); }
    int GetComputedMaxQuantity(int mask) const { return GetComputedQuantity(mask, maxQuantity); }

    /// Bits of ItemTileStyleEnum.
    int GetComputedTileMask(int mask) const;

    /// The table that lists the row.
    uint32_t id = 0;

    /// The item, or the nested table.
    uint32_t itemId = 0;
    std::string itemReference;

    /// Of one drop.
    int minQuantity = 0;
    int maxQuantity = 0;

    /// Only merged entries have one.
    int firstDropQuantity = 0;

    /// The row's weight among its siblings.
    int frequency = UNSET_INT;

    /// One opening may draw the row more than once.
    bool isDuplicate = false;

    std::string special;
    std::string category;
    uint32_t categoryReference = 0;
    uint32_t rarity = 0;
};

} // namespace Halberd
