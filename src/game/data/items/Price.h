#pragma once

#include "base/types/Type.h"
#include "game/data/items/ItemType.h"

namespace Halberd {

/// An amount of one item.
struct Price
{
    static void Describe(TypeBuilder<Price>& type);

    Price() = default;
    Price(uint32_t itemId, int amount) : itemId(itemId), amount(amount) {}

    /// In the item that represents the type. Throws for a type that has none.
    Price(ItemType type, int amount);

    /// The distance between the two amounts, or this price when the items differ.
    Price operator-(const Price& other) const;
    bool operator==(const Price&) const = default;

    uint32_t itemId = 0;
    int amount = 0;
};

} // namespace Halberd
