#pragma once

#include <cstdint>

namespace Halberd {

/// The bits that choose what an item's tile shows beside the icon.
namespace ItemTileStyleEnum {
enum : int
{
    NAKED = 0,
    TOKENS = 1,
    IS_FIRST_CLEAR = 2,
    FIND = 4,
    QUANTITY_STOCK = 8,
    QUANTITY_GOAL = 16,
    QUANTITY_PROBA = 32,
    QUANTITY_TRESHOLD = 64,
};
} // namespace ItemTileStyleEnum

struct ItemTileConfig
{
    uint32_t itemId = 0;
    int quantity = 0;
    int styleFlags = ItemTileStyleEnum::NAKED;
};

} // namespace Halberd
