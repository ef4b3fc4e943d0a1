/*
 * Keeps the player's item counts, and beside them a list of counts for each type that has several
 * items. UpdateAfterSync builds those lists from the synced map, and AddItem then keeps both in
 * step before it tells the listeners.
 */
#include "game/data/items/ItemStock.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/SyncMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"

#include <fmt/format.h>

namespace Halberd {

void ItemStock::Describe(TypeBuilder<ItemStock>& type)
{
    type.Mark(SyncModel{"itemstock"});
    type.Field("itemIdToQuantity", &ItemStock::itemIdToQuantity).Mark(SyncProperty());
}

void ItemStock::UpdateAfterSync(const std::vector<uint32_t>& itemIds,
                                const OrderedMap<ItemType, std::vector<uint32_t>>& itemTypeToItemIds)
{
    // TryAdd leaves synced quantities alone and fills in only the absent ones, so that the count
    // below finds an entry for these items and logs no warning.
    for (const uint32_t itemId : itemIds) {
        itemIdToQuantity.TryAdd(itemId, 0);
    }

    for (const auto& [type, ids] : itemTypeToItemIds) {
        if (ids.size() < 2) {
            continue;
        }
        // Set starts from an empty list, so a second sync does not append to the old counts.
        std::vector<int>& quantities = _graduateItemTypeToQuantities.Set(type, {});
        for (const uint32_t itemId : ids) {
            quantities.push_back(GetQuantity(itemId));
        }
    }
}

int ItemStock::GetQuantity(uint32_t itemId) const
{
    if (const int* quantity = itemIdToQuantity.Find(itemId)) {
        return *quantity;
    }
    LiveLogger::LogWarning(fmt::format("Unknow item id {} in item stock", itemId));
    return 0;
}

const std::vector<int>& ItemStock::GetGraduateItemQuantities(ItemType itemType) const
{
    return _graduateItemTypeToQuantities.At(itemType);
}

void ItemStock::AddItem(uint32_t itemId, int amount)
{
    if (itemId == ItemIdHelper::COMMANDER_XP || amount == 0) {
        return;
    }

    itemIdToQuantity.At(itemId) += amount;
    // The index in TRAINING_MATERIAL_IDS doubles as the index in the graduated list, so both must
    // keep the same order: the id at index 2 changes entry 2. The list exists only after
    // UpdateAfterSync.
    if (const int level = IndexOf(ItemIdHelper::TRAINING_MATERIAL_IDS, itemId); level >= 0) {
        At(_graduateItemTypeToQuantities.At(ItemType::TRAINING_MATERIAL), level) += amount;
    }
    itemQuantitiesChanged.Execute(itemId, amount);
}

} // namespace Halberd
