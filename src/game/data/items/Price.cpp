/*
 * Describes a price for syncing, and builds and compares prices by item id.
 */
#include "game/data/items/Price.h"

#include "game/data/SyncMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

void Price::Describe(TypeBuilder<Price>& type)
{
    type.Mark(SyncProperty());
    type.Field("itemId", &Price::itemId);
    type.Field("amount", &Price::amount);
}

Price::Price(ItemType type, int amount) : Price(ItemIdHelper::ItemTypeToItemId().At(type), amount) {}

Price Price::operator-(const Price& other) const
{
    // With the same item, 10 and 25 give 15 in either order, so the sign is lost.
    return itemId == other.itemId ? Price(itemId, std::abs(amount - other.amount)) : *this;
}

} // namespace Halberd
