#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "game/data/items/ItemType.h"

namespace Halberd {

/// How many of each item the player holds. The player's experience is not kept here.
class ItemStock
{
public:
    static void Describe(TypeBuilder<ItemStock>& type);

    /// Gives each of `itemIds` a quantity, and counts the graduated quantities afresh.
    void UpdateAfterSync(const std::vector<uint32_t>& itemIds,
                         const OrderedMap<ItemType, std::vector<uint32_t>>& itemTypeToItemIds);

    int GetQuantity(uint32_t itemId) const;

    /// The quantities of a type's items in the catalogue's order. Throws for a type of fewer than two items.
    const std::vector<int>& GetGraduateItemQuantities(ItemType itemType) const;

    /// Both throw for an item that has no quantity yet. A quantity may go below zero.
    void AddItem(uint32_t itemId, int amount);
    void RemoveItem(uint32_t itemId, int amount) { AddItem(itemId, -amount); }

    OrderedMap<uint32_t, int> itemIdToQuantity;

    /// With the item and the signed change.
    Signal<uint32_t, int> itemQuantitiesChanged;

private:
    OrderedMap<ItemType, std::vector<int>> _graduateItemTypeToQuantities;
};

} // namespace Halberd
