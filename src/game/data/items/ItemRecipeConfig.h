#pragma once

#include <cstdint>
#include <vector>

namespace Halberd {

/// What an item is crafted from: item ids and, in the same order, how many of each.
struct ItemRecipeConfig
{
    static constexpr char GEAR_PIECE_RECIPE[] = "Gear_Piece_Recipe";
    static constexpr char GEAR_INGREDIENT_RECIPE[] = "Gear_Ingredient_Recipe";
    static constexpr char PIECE_ID[] = "Piece_ID_CRC";
    static constexpr char INGREDIENT_ID[] = "Ingredient_ID_CRC";
    static constexpr char ITEM_ID[] = "Item_ID_CRC";
    static constexpr char ITEM_ORDER[] = "Item_Order";
    static constexpr char VALUE[] = "Value";

    std::vector<uint32_t> recipeParts;
    std::vector<int> recipeQuantities;
};

} // namespace Halberd
