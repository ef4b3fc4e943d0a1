#pragma once

#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemRecipeConfig.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd {

/// The gear tables of "JSON/Data/Soldier_Eco_Info". A row's order is the place, from 1, at which it is inserted among
/// the rows of its item that came before it.
struct GearRecipeRoot
{
    struct RecipeRow
    {
        uint32_t ownerId = 0;
        int order = 0;
        uint32_t partId = 0;
        int quantity = 0;
    };

    struct PieceRecipe : RecipeRow
    {
        static void Describe(TypeBuilder<PieceRecipe>& type);
    };

    struct IngredientRecipe : RecipeRow
    {
        static void Describe(TypeBuilder<IngredientRecipe>& type);
    };

    struct PieceStat
    {
        static void Describe(TypeBuilder<PieceStat>& type);

        uint32_t pieceId = 0;
        int order = 0;
        std::string statId;
        uint32_t value = 0;
    };

    static void Describe(TypeBuilder<GearRecipeRoot>& type);

    std::vector<PieceRecipe> pieceRecipes;
    std::vector<IngredientRecipe> ingredientRecipes;
    std::vector<PieceStat> pieceStats;
};

} // namespace Halberd

/// Each step throws for an order that leaves a gap or is below 1.
namespace Halberd::GearItemsRecipeParser {

GearRecipeRoot ParseRoot(std::string_view json);
GearRecipeRoot ParseRootDocument(const Json& document);

/// The recipes of the pieces, then those of the ingredients.
void ParseRecipes(const GearRecipeRoot& root, OrderedMap<uint32_t, ItemRecipeConfig>& itemRecipesById);

/// Gives the pieces their bonuses. Throws for a piece that is not in the map.
void ParseStats(const GearRecipeRoot& root, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById);

} // namespace Halberd::GearItemsRecipeParser
