/*
 * Turns the gear tables into recipes by item id and puts stat bonuses on pieces that are already
 * loaded. The document is read once into a GearRecipeRoot, whose rows ParseRecipes and ParseStats
 * then apply independently of each other. Both add to what their target holds, so running one
 * twice on the same target inserts its rows again.
 */
#include "game/data/gear/GearItemsRecipeParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/gear/GearItemConfig.h"

namespace Halberd {
namespace {

// Keeps the two lists parallel: both insert at the same index, so a part and its quantity share a
// position. Orders 1, 2, 1 for parts A, B, C insert at 0, 1, 0 and leave C, A, B.
void AddPart(const GearRecipeRoot::RecipeRow& row, OrderedMap<uint32_t, ItemRecipeConfig>& itemRecipesById)
{
    ItemRecipeConfig& recipe = itemRecipesById.GetOrAdd(row.ownerId);
    InsertAt(recipe.recipeParts, row.order - 1, row.partId);
    InsertAt(recipe.recipeQuantities, row.order - 1, row.quantity);
}

} // namespace

void GearRecipeRoot::PieceRecipe::Describe(TypeBuilder<PieceRecipe>& type)
{
    type.Field(ItemRecipeConfig::PIECE_ID, &PieceRecipe::ownerId);
    type.Field(ItemRecipeConfig::ITEM_ORDER, &PieceRecipe::order);
    type.Field(ItemRecipeConfig::INGREDIENT_ID, &PieceRecipe::partId);
    type.Field(ItemRecipeConfig::VALUE, &PieceRecipe::quantity);
}

// INGREDIENT_ID names the owner here, but the part in the piece table.
void GearRecipeRoot::IngredientRecipe::Describe(TypeBuilder<IngredientRecipe>& type)
{
    type.Field(ItemRecipeConfig::INGREDIENT_ID, &IngredientRecipe::ownerId);
    type.Field(ItemRecipeConfig::ITEM_ORDER, &IngredientRecipe::order);
    type.Field(ItemRecipeConfig::ITEM_ID, &IngredientRecipe::partId);
    type.Field(ItemRecipeConfig::VALUE, &IngredientRecipe::quantity);
}

void GearRecipeRoot::PieceStat::Describe(TypeBuilder<PieceStat>& type)
{
    type.Field(ItemRecipeConfig::PIECE_ID, &PieceStat::pieceId);
    type.Field("Stat_Order", &PieceStat::order);
    type.Field("Stat_ID", &PieceStat::statId);
    type.Field(ItemRecipeConfig::VALUE, &PieceStat::value);
}

void GearRecipeRoot::Describe(TypeBuilder<GearRecipeRoot>& type)
{
    type.Field(ItemRecipeConfig::GEAR_PIECE_RECIPE, &GearRecipeRoot::pieceRecipes);
    type.Field(ItemRecipeConfig::GEAR_INGREDIENT_RECIPE, &GearRecipeRoot::ingredientRecipes);
    type.Field("Gear_Piece_Stat", &GearRecipeRoot::pieceStats);
}

GearRecipeRoot GearItemsRecipeParser::ParseRoot(std::string_view json)
{
    return ParseRootDocument(Json::Parse(json));
}

GearRecipeRoot GearItemsRecipeParser::ParseRootDocument(const Json& document)
{
    return ConvertingReader().Read<GearRecipeRoot>(document);
}

void GearItemsRecipeParser::ParseRecipes(const GearRecipeRoot& root,
                                         OrderedMap<uint32_t, ItemRecipeConfig>& itemRecipesById)
{
    for (const GearRecipeRoot::RecipeRow& row : root.pieceRecipes) {
        AddPart(row, itemRecipesById);
    }
    for (const GearRecipeRoot::RecipeRow& row : root.ingredientRecipes) {
        AddPart(row, itemRecipesById);
    }
}

// The map has to be filled beforehand, and each row must name a GearPieceItemConfig: an
// ingredient's id fails the cast.
void GearItemsRecipeParser::ParseStats(const GearRecipeRoot& root, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    for (const GearRecipeRoot::PieceStat& row : root.pieceStats) {
        auto& piece = CastOrThrow<GearPieceItemConfig>(*gearItemsById.At(row.pieceId));
        // An unknown stat name counts as BS_HP instead of stopping the import.
        const StatType stat = TryParseEnum<StatType>(row.statId, LetterCase::IGNORE).value_or(StatType::BS_HP);
        InsertAt(piece.bonuses, row.order - 1, StatBonus{stat, static_cast<float>(row.value)});
    }
}

} // namespace Halberd
