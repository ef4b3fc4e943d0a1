/*
 * Checks the parsers that turn gear tables into items, recipes, stat bonuses and soldier slots,
 * and the model that tracks crafting. The item table has to be read first, because stats are
 * attached to pieces already in gearItemsById and slots take their bonuses from those pieces. The
 * fixture does this in its constructor, and each test then adds the tables it needs.
 */
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearItemsRecipeParser.h"
#include "game/data/gear/GearPiecesParser.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/gear/SoldierGearSlotConfigParser.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Bonuses = std::vector<StatBonus>;
using Ids = std::vector<uint32_t>;

/// The pieces 1 and 2, and the ingredient 3.
class GearTest : public Testing::EngineTest
{
protected:
    GearTest()
    {
        // Item_ID may be a number or a string, and piece 1 ends up with the text "501" as its
        // referenceId. Piece 2 leaves out its tier to show the unset value.
        constexpr char ITEMS[] = R"({
            "Gear_Define": [{"Item_ID": 501, "Item_ID_CRC": 1, "Tier": 2, "loc_name": "VEST"}, {"Item_ID_CRC": 2}],
            "Ingredient_Define": [{"Item_ID": "steel", "Item_ID_CRC": 3}]})";
        GearPiecesParser::Parse(ITEMS, model.gearItemsById);
    }

    void ReadEcoFile(std::string_view json)
    {
        const GearRecipeRoot root = GearItemsRecipeParser::ParseRoot(json);
        GearItemsRecipeParser::ParseRecipes(root, model.itemRecipesById);
        GearItemsRecipeParser::ParseStats(root, model.gearItemsById);
    }

    // Throws for id 3, which is an ingredient and not a piece.
    GearPieceItemConfig& Piece(uint32_t id) { return CastOrThrow<GearPieceItemConfig>(*model.gearItemsById.At(id)); }

    GearsConfigModel model;
};

TEST_F(GearTest, ReadsItemsRecipesAndBonusesInTheirOrder)
{
    // Item_Order is a position for insertion, counted from 1. Both rows of piece 1 say 1, so the
    // later one goes in front: parts 2, 3 with quantities 6, 5. Parts and quantities are parallel
    // lists and must move together.
    ReadEcoFile(R"({
        "Gear_Piece_Recipe": [{"Piece_ID_CRC": 1, "Item_Order": 1, "Ingredient_ID_CRC": 3, "Value": 5},
                              {"Piece_ID_CRC": 1, "Item_Order": 1, "Ingredient_ID_CRC": 2, "Value": 6}],
        "Gear_Ingredient_Recipe": [{"Ingredient_ID_CRC": 3, "Item_Order": 1, "Item_ID_CRC": 9, "Value": 7}],
        "Gear_Piece_Stat": [{"Piece_ID_CRC": 1, "Stat_Order": 1, "Stat_ID": "bs_dmg", "Value": 4},
                            {"Piece_ID_CRC": 1, "Stat_Order": 2, "Stat_ID": "luck", "Value": 8}]})");

    EXPECT_EQ(Piece(1).referenceId, "501");
    EXPECT_EQ(Piece(1).name, "VEST");
    EXPECT_EQ(Piece(2).tier, UNSET_INT);
    EXPECT_EQ(model.gearItemsById.At(3)->type, ItemType::GEAR_INGREDIENT);
    EXPECT_EQ(model.itemRecipesById.At(1).recipeParts, (Ids{2, 3}));
    EXPECT_EQ(model.itemRecipesById.At(1).recipeQuantities, (std::vector{6, 5}));
    EXPECT_EQ(model.itemRecipesById.At(3).recipeParts, Ids{9});
    // The stat name matches in lower case, and the unknown "luck" falls back to BS_HP.
    EXPECT_EQ(Piece(1).bonuses, (Bonuses{{StatType::BS_DMG, 4}, {StatType::BS_HP, 8}}));
}

TEST_F(GearTest, RefusesBadOrdersAndUnknownPieces)
{
    // In turn: an order below 1, an order past the end of an empty list, stats for an ingredient,
    // and stats for an id that does not exist.
    for (const std::string_view file : {
             R"({"Gear_Piece_Recipe": [{"Piece_ID_CRC": 1, "Item_Order": 0}]})",
             R"({"Gear_Piece_Recipe": [{"Piece_ID_CRC": 1, "Item_Order": 2}]})",
             R"({"Gear_Piece_Stat": [{"Piece_ID_CRC": 3, "Stat_Order": 1}]})",
             R"({"Gear_Piece_Stat": [{"Piece_ID_CRC": 4, "Stat_Order": 1}]})",
         }) {
        EXPECT_THROW(ReadEcoFile(file), Error) << file;
    }
}

TEST_F(GearTest, ASlotKeepsWhatItGaveAGradeEarlier)
{
    // Two whole grades and one slot of a third, listed backwards.
    std::string rows;
    // Index 5 becomes grade 1, slot 1 with piece 2, as grades have four slots and the first four
    // rows use piece 1. Counting down makes the parser restore the order itself. Row 0 is written
    // last and so gets no comma.
    for (int index = 8; index >= 0; --index) {
        rows += fmt::format(R"({{"Soldier_Key_CRC": 10, "Grade": {}, "Slot": {}, "Gear_Piece_CRC": {}}}{})", index / 4,
                            index % 4, index < 4 ? 1 : 2, index > 0 ? "," : "");
    }
    const std::string file = R"({"Gear_Piece_Stat": [
        {"Piece_ID_CRC": 1, "Stat_Order": 1, "Stat_ID": "BS_HP", "Value": 10},
        {"Piece_ID_CRC": 2, "Stat_Order": 1, "Stat_ID": "BS_DMG", "Value": 20}], "Soldier_Gear_Slot": [)" +
                             rows + "]}";
    const std::vector<GearSlotConfig> slots =
        SoldierGearSlotConfigParser::ParseFromGameData(file, model.gearItemsById).At(10);

    EXPECT_EQ(slots.at(1).freeBonuses, Bonuses());
    EXPECT_EQ(slots.at(5).slotId, 1);
    // Slot 1 held piece 1 in grade 0, so its 10 BS_HP are now free. Equipping piece 2 puts 20
    // BS_DMG in front of them.
    EXPECT_EQ(slots.at(5).freeBonuses, (Bonuses{{StatType::BS_HP, 10}}));
    EXPECT_EQ(slots.at(5).equippedBonuses, (Bonuses{{StatType::BS_DMG, 20}, {StatType::BS_HP, 10}}));
    // The third grade has a single slot, and that slot gets no equipped bonuses although its row
    // names piece 2.
    EXPECT_EQ(slots.at(8).equippedBonuses, Bonuses());
}

TEST_F(GearTest, TheCraftingTrailGoesBackToAnItem)
{
    GearCraftingModel crafting;
    std::string heard;
    crafting.currentGearChanged.Bind({&crafting, [&] { heard += "slot "; }});
    crafting.craftingHistoryIncreased.Bind({&crafting, [&](uint32_t id) { heard += fmt::format("{} ", id); }});
    crafting.craftingHistoryDecreased.Bind({&crafting, [&] { heard += "back "; }});

    // Choosing a slot announces the slot alone; the id of its item is not reported as an addition
    // to the trail.
    crafting.UpdateCurrentSlot({.slotId = 2}, model.gearItemsById.At(1));
    crafting.AddToHistory(model.gearItemsById.At(2));
    crafting.AddToHistory(model.gearItemsById.At(3));
    crafting.RemoveFromHistory(1);
    EXPECT_EQ(crafting.CurrentGearSlot(), 2);
    EXPECT_EQ(crafting.CraftingHistory().size(), 1u);

    // No item here has the id 9, and the call empties the trail. Each of the two removals raises
    // one "back".
    crafting.RemoveFromHistory(9);
    EXPECT_TRUE(crafting.CraftingHistory().empty());
    EXPECT_EQ(heard, "slot 2 3 back back ");
}

} // namespace

} // namespace Halberd
