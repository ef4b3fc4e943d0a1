/*
 * Parses one item file with many sheets into ItemsConfigModel and checks the resulting indexes,
 * the weapon chain and the errors. Rows refer to each other by their CRC columns, so a sheet can
 * only be understood together with those it points to. Every test gets an empty model; those that
 * parse more than once reset it in between. Bundles come from their own parser, which fills the
 * same maps of items and types.
 */
#include "game/data/catalogue/ItemParser.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/BundleItemConfig.h"
#include "game/data/items/BundleItemParser.h"
#include "game/data/items/EventItemConfig.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

// Weapons 31, 32 and 33 form a chain, 34 is a side branch, and 35 is unreadable.
constexpr char ITEMS[] = R"({
    "Item_Type_Define": [{"Item_Type_Id_CRC": 900, "Enum": "ENERGY"}],
    "Item_Define": [
        {"Item_ID": 1001, "Item_ID_CRC": 1, "Name": "Fuel", "loc_name": "FUEL", "Item_Type_CRC": 900},
        {"Item_ID": 1002, "Item_ID_CRC": 2}],
    "Token_Define": [{"Item_ID": "T", "Item_ID_CRC": 11, "Soldier": 4, "Soldier_CRC": 40}],
    "Guild_Token_Define": [{"Item_ID": "G", "Item_ID_CRC": 12, "Soldier_CRC": 40}],
    "Full_Unlock_Define": [{"Item_ID": "F", "Item_ID_CRC": 13, "Soldier_CRC": 40}],
    "Event_Define": [{"Item_ID": 7, "Item_ID_CRC": 21, "Giftable": "TRUE", "Recharge": "false"}],
    "Weapon_Family_Define": [{"Family_ID": "AR", "Family_ID_CRC": 50, "loc_name": "RIFLE"}],
    "Weapon_Define": [
        {"Item_ID": "C", "Item_ID_CRC": 33, "Soldier_CRC": 40, "Previous_Weapon_CRC": 32, "Weapon_Tier": 3,
         "Readable": "true", "Primary_Bundle": "false"},
        {"Item_ID": "A", "Item_ID_CRC": 31, "Soldier_CRC": 40, "Previous_Weapon_CRC": 0, "Weapon_Tier": 1,
         "Readable": "true", "Primary_Bundle": "true", "Family_ID_CRC": 50},
        {"Item_ID": "B", "Item_ID_CRC": 32, "Soldier_CRC": 40, "Previous_Weapon_CRC": 31, "Weapon_Tier": 2,
         "Readable": "true", "Primary_Bundle": "false"},
        {"Item_ID": "D", "Item_ID_CRC": 34, "Soldier_CRC": 40, "Previous_Weapon_CRC": 31,
         "Readable": "true", "Primary_Bundle": "false"},
        {"Item_ID": "E", "Item_ID_CRC": 35, "Soldier_CRC": 40, "Readable": "False"}],
    "Weapon_Unlock": [{"Item_ID_CRC": 32, "Item_CRC": 2, "Price": 15}],
    "Item_Refresh_Calc": [
        {"Item_Id_CRC": 1, "Max_Type": "Soft", "Max_Value": "Level", "Refresh_Scale": "Hour", "Refresh_Interval": 2},
        {"Item_Id_CRC": 2, "Max_Type": "Hard", "Max_Value": "5", "Refresh_Scale": "Second", "Refresh_Interval": 9}],
    "Gacha_Odds_Define": [{"Category_ID_CRC": 60, "loc_name": "RARE"}],
    "Gacha_Odds_List": [{"Item_ID_CRC": 11, "Odds_Category_CRC": 60}],
    "Portrait_Item_Define": [{"Item_ID": "P", "Item_ID_CRC": 70}],
    "Guild_Event_Point_Define": [{"Item_ID": "Q", "Item_ID_CRC": 80, "Item_Type_CRC": 900}]})";

class ItemParserTest : public Testing::EngineTest
{
protected:
    ItemsConfigModel items;
};

TEST_F(ItemParserTest, ReadsEverySheet)
{
    ItemParser::Parse(ITEMS, items);

    // Keys keep the order in which items were read, so the weapons appear as their sheet lists
    // them, 33 first. Weapon 35 is left out because its Readable is "False".
    EXPECT_EQ(items.itemsById.Keys(), (Ids{1, 2, 11, 12, 13, 21, 33, 31, 32, 34, 70, 80}));
    EXPECT_EQ(items.itemsById.At(1)->name, "FUEL");
    EXPECT_EQ(items.itemIdsByType.At(ItemType::ENERGY), Ids{1});
    // Item 2 names no type and becomes OTHER. Item 80 names type 900, which is ENERGY for item 1,
    // yet it is OTHER too and is missing from the ENERGY list above.
    const std::pair<uint32_t, ItemType> types[] = {
        {1, ItemType::ENERGY}, {2, ItemType::OTHER},     {12, ItemType::SOLDIER_TOKEN}, {13, ItemType::FULL_TOKEN},
        {21, ItemType::EVENT}, {70, ItemType::PORTRAIT}, {80, ItemType::OTHER},
    };
    for (const auto& [id, type] : types) {
        EXPECT_EQ(items.itemsById.At(id)->type, type) << id;
    }

    EXPECT_EQ(Cast<TokenItemConfig>(items.itemsById.At(11))->soldierReferenceId, 4);
    EXPECT_EQ(items.guildTokenIdsBySoldierId.At(40), 12u);
    EXPECT_TRUE(Cast<EventItemConfig>(items.itemsById.At(21))->giftable);
    // Two hours of 3600 seconds give 7200. The "Level" maximum is no number and leaves maxValue
    // unset, while "5" is read as 5.
    EXPECT_EQ(items.itemRefreshesById.At(1).RegenTimeInSec(), 7200);
    EXPECT_EQ(items.itemRefreshesById.At(1).maxValue, UNSET_INT);
    EXPECT_EQ(items.itemRefreshesById.At(2).maxValue, 5);
    EXPECT_EQ(items.gachaOddsById.At(items.gachaOddsCategoryIdByItemId.At(11)).name, "RARE");
}

TEST_F(ItemParserTest, OrdersWeaponsIntoTheirChain)
{
    ItemParser::Parse(ITEMS, items);

    // The order comes from Previous_Weapon_CRC, not from the sheet: 31 has no previous weapon, 32
    // follows it and 33 follows 32. Weapon 34 also follows 31 but stays out of the list.
    EXPECT_EQ(items.orderedWeaponIdsBySoldierId.At(40), (Ids{31, 32, 33}));
    EXPECT_EQ(items.GetWeapon(31).bundleName, "primary_weapon_assets");
    EXPECT_EQ(items.GetWeaponFamily(items.GetWeapon(31)).name, "RIFLE");
    EXPECT_EQ(items.GetWeapon(32).materialCostByMaterialId.At(2), 15);

    SoldierConfig soldier;
    soldier.id = 40;
    soldier.idToWeapons = {{33, nullptr}, {32, nullptr}};
    EXPECT_EQ(items.GetWeaponId(soldier, 2), 32u);
    // No weapon has tier 9, so the answer falls back to 31, the first in the chain, even though
    // the soldier's own weapons do not include it.
    EXPECT_EQ(items.GetWeaponId(soldier, 9), 31u);
}

TEST_F(ItemParserTest, ShowsTheDesignersNamesWhenSwitched)
{
    // The switch has to be set before Parse, which fills in the name while reading: the Name
    // column is then used instead of loc_name.
    Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED = true;
    ItemParser::Parse(ITEMS, items);
    EXPECT_EQ(items.itemsById.At(1)->name, "Fuel");
}

TEST_F(ItemParserTest, IndexesItemsAndGearByUniqueReferences)
{
    ItemParser::Parse(ITEMS, items);
    const auto gear = New<ItemConfig>();
    gear->referenceId = "Vest";
    // Gear is indexed along with the parsed items, and its id comes last. The numeric Item_ID 1002
    // is found under its text form.
    items.IndexItems({{99, gear}});
    EXPECT_EQ(items.itemIdsByReference.At("1002"), 2u);
    EXPECT_EQ(items.itemIds.back(), 99u);

    items.Reset();
    ItemParser::Parse(ITEMS, items);
    // The gear now shares its reference with item 2, and the clash throws instead of one entry
    // replacing the other.
    gear->referenceId = "1002";
    EXPECT_THROW(items.IndexItems({{99, gear}}), ArgumentError);
}

TEST_F(ItemParserTest, NamesTheDamagedRow)
{
    // Each case sets one column of one row and gives a part of the expected message. Id 1 is
    // already taken by row 0, type 901 is not defined, "yes" is neither true nor false, weapon 35
    // was never read in, and "hard" fails where "Hard" is accepted. Putting 32 before 31 closes a
    // loop, as 32 already follows 31.
    const std::tuple<const char*, int, const char*, Json, const char*> cases[] = {
        {"Item_Define", 1, "Item_ID_CRC", 1, "/Item_Define/1"},
        {"Item_Define", 0, "Item_Type_CRC", 901, "/Item_Define/0"},
        {"Event_Define", 0, "Recharge", "yes", "/Event_Define/0"},
        {"Weapon_Unlock", 0, "Item_ID_CRC", 35, "/Weapon_Unlock/0"},
        {"Item_Refresh_Calc", 1, "Max_Type", "hard", "/Item_Refresh_Calc/1"},
        {"Weapon_Define", 1, "Previous_Weapon_CRC", 777, "777"},
        {"Weapon_Define", 1, "Previous_Weapon_CRC", 32, "Weapon B [32] is an upgrade of itself"},
    };
    for (const auto& [sheet, row, column, value, expected] : cases) {
        // The sheet is parsed anew for each case so that damage does not add up, and the model is
        // reset because the previous attempt threw partway.
        Json file = Json::Parse(ITEMS);
        file.At(sheet).AsArray()[row].Set(column, value);
        items.Reset();
        const std::string message = Testing::ThrownMessage([&] { ItemParser::Parse(file.ToText(), items); });
        EXPECT_NE(message.find(expected), std::string::npos) << message;
    }
}

TEST_F(ItemParserTest, AnUnknownTypeEndsOnlyItsSheet)
{
    // The lower-case "energy" is no known type. That is logged once and not thrown, and the item
    // sheet is still read.
    ItemParser::Parse(R"({"Item_Type_Define": [{"Enum": "energy"}], "Item_Define": [{"Item_ID_CRC": 1}]})", items);
    EXPECT_EQ(console.Take("/Item_Type_Define/0"), 1);
    EXPECT_TRUE(items.itemsById.Contains(1));
}

TEST_F(ItemParserTest, ReadsBundlesWithTheirContents)
{
    constexpr char BUNDLES[] = R"({"Bundle_Define": [{"Bundle_Key": "Kit", "Bundle_Key_CRC": 5}], "Bundle_Item_List": [
        {"Bundle_Key_CRC": 5, "Item_ID_CRC": 2, "Quantity": 10},
        {"Bundle_Key_CRC": 5, "Item_ID_CRC": 1, "Quantity": 3, "FirstBonus": 4}]})";
    // The model holds no items here, so a bundle can list ids that are not known yet. Its three
    // lists run in parallel: index 0 is item 2, quantity 10 and bonus 0 for the missing column,
    // index 1 is item 1, quantity 3 and bonus 4.
    BundleItemParser::ParseBundles(items.itemsById, items.itemIdsByType, BUNDLES);

    const auto& bundle = CastOrThrow<BundleItemConfig>(*items.itemsById.At(5));
    EXPECT_EQ(items.itemIdsByType.At(ItemType::BUNDLE), Ids{5});
    EXPECT_EQ(bundle.itemIds, (Ids{2, 1}));
    EXPECT_EQ(bundle.quantities, (std::vector{10, 3}));
    EXPECT_EQ(bundle.firstBonus, (std::vector{0, 4}));
}

} // namespace
} // namespace Halberd
