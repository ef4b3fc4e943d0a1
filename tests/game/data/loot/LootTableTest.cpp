/*
 * Checks how raw loot table rows turn into reward entries with a range of quantities. Tests
 * collect tables and rows in root, and loot.Fill then follows nested tables down to their items,
 * multiplies maxima and merges rows of the same item. Most results are compared as the text that
 * ToText builds, so the order of entries matters as much as their numbers. The last tests read a
 * file, link rewards to missions and chapters, and merge several tables into one sorted list.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/loot/LootTableParser.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/helpers/items/LootTableHelper.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr uint32_t X = 101;
constexpr uint32_t Y = 102;
constexpr uint32_t Z = 103;

class LootTableTest : public Testing::EngineTest
{
protected:
    // The name is made from the id, so table 1 shows as T1 at the end of the paths in logs and
    // errors.
    void AddTable(uint32_t id, const char* mode = "Cumulative", int draws = 1)
    {
        root.tables.push_back({id, fmt::format("T{}", id), 1, draws, mode, "false"});
    }

    // Returns the new row so that a test can set one more field. Use the reference at once, since
    // adding another row may move the rows.
    LootRewardRow& AddRow(uint32_t tableId, uint32_t itemId, int min, int max, int frequency = 100)
    {
        return root.rewards.emplace_back(LootRewardRow{
            .tableId = tableId,
            .itemId = itemId,
            .itemReference = std::to_string(itemId),
            .minQuantity = min,
            .maxQuantity = max,
            .frequency = frequency,
            .duplicate = "false",
        });
    }

    // A nested table is a row whose item id is the other table's id. Its minimum is 2 throughout,
    // so a test would notice if that were multiplied in.
    void Nest(uint32_t tableId, uint32_t nestedId, int max)
    {
        AddRow(tableId, nestedId, 2, max).category = "LOOT_TABLE";
    }

    /// "item:min-max+first drop" for each entry.
    static std::string ToText(const std::vector<Ref<LootReward>>& rewards)
    {
        std::string text;
        for (const Ref<LootReward>& reward : rewards) {
            text += fmt::format("{}:{}-{}+{} ", reward->itemId, reward->minQuantity, reward->maxQuantity,
                                reward->firstDropQuantity);
        }
        return text;
    }

    std::string Entries(uint32_t tableId) { return ToText(loot.lootTablesById.At(tableId)->singleLootRewards); }

    LootTableInfoRoot root;
    LootTablesConfigModel loot;
};

TEST_F(LootTableTest, MergesRowsAndFirstDropsInEitherOrder)
{
    AddTable(1);
    // The two rows of X merge into the lowest minimum and the highest maximum: 2-5 and 1-3 give
    // 1-5. A first drop adds its maximum of 10 apart from the range, whether its row comes before
    // the regular one, as for Y, or after it, as for Z.
    AddRow(1, X, 2, 5);
    AddRow(1, Y, 1, 10).special = "First_Drop";
    AddRow(1, X, 1, 3);
    AddRow(1, Y, 3, 4);
    AddRow(1, Z, 3, 4);
    AddRow(1, Z, 1, 10).special = "First_Drop";
    loot.Fill(root);

    EXPECT_EQ(Entries(1), "101:1-5+0 102:3-4+10 103:3-4+10 ");
    // Six rows leave four items here but only three entries above, so this list is not merged in
    // the same way.
    EXPECT_EQ(loot.tableIdCrcToLootTableItemList.At(1).size(), 4u);

    const LootReward& y = *loot.FindTable(1)->singleLootRewards[1];
    // With 0 the first drop counts, 4 + 10 = 14; with 1 only the regular maximum of 4 is left.
    EXPECT_EQ(y.GetComputedMaxQuantity(0), 14);
    EXPECT_EQ(y.GetComputedMaxQuantity(1), 4);
    EXPECT_EQ(y.GetComputedTileMask(0), 2);
}

TEST_F(LootTableTest, MultipliesOnlyTheMaximumUpThroughNestedTables)
{
    for (const uint32_t id : {1, 2, 3}) {
        AddTable(id);
    }
    Nest(1, 2, 2);
    // Table 9 has neither a definition nor rows, and it adds nothing instead of stopping Fill.
    Nest(1, 9, 1);
    Nest(2, 3, 5);
    AddRow(3, Y, 1, 3);
    loot.Fill(root);

    // The maximum grows at each level: 3 in table 3, 3 * 5 = 15 in table 2, 15 * 2 = 30 in table
    // 1. The minimum stays 1 although each nesting row asks for at least 2.
    EXPECT_EQ(Entries(1), "102:1-30+0 ");
    EXPECT_EQ(Entries(2), "102:1-15+0 ");
    EXPECT_EQ(Entries(3), "102:1-3+0 ");

    const Ref<ALootTableItem> leaf = loot.FindTable(1)->Children()[0]->GetFirstLeaf();
    // The path runs from the item up to the outermost table, whose id is also the one that the
    // leaf reports.
    EXPECT_EQ(LootTableParser::LogHierarchy(*leaf), "102 / 3 / 2 / T1");
    EXPECT_EQ(leaf->GetLootTableId(), 1u);

    loot.Reset();
    // The leaf is still held here, but after Reset it no longer leads to a parent.
    EXPECT_EQ(leaf->Parent(), nullptr);
}

TEST_F(LootTableTest, CountsRepeatedDrawsByTheTablesMode)
{
    AddTable(1, "Cumulative", 3);
    // Three draws of at most 2 give 6. The flag is read without regard to case, as "True" here and
    // "true" below.
    AddRow(1, Y, 1, 2).duplicate = "True";

    AddTable(2, "Independent", 5);
    AddRow(2, X, 1, 1);
    AddRow(2, Y, 1, 1);
    AddRow(2, Z, 1, 1, 50).duplicate = "true";

    // The same rows as table 2 with Z first. The order matters: Z reaches 3 here but only 2 when
    // it follows X and Y, which stay at 1 because they may not repeat.
    AddTable(3, "Independent", 5);
    AddRow(3, Z, 1, 1, 50).duplicate = "true";
    AddRow(3, X, 1, 1);
    AddRow(3, Y, 1, 1);
    loot.Fill(root);

    EXPECT_EQ(Entries(1), "102:1-6+0 ");
    EXPECT_EQ(Entries(2), "101:1-1+0 102:1-1+0 103:1-2+0 ");
    EXPECT_EQ(Entries(3), "103:1-3+0 101:1-1+0 102:1-1+0 ");
}

TEST_F(LootTableTest, RefusesUndefinedTablesLoopsAndBadFlags)
{
    // Fills from the same root each time, so earlier errors are still in it and each message also
    // shows which error is met first.
    const auto failure = [&] { return Testing::ThrownMessage([&] { loot.Fill(root); }); };
    AddTable(1);
    Nest(1, 2, 1);
    // Table 2 has a row but no definition, which is refused, unlike a nested id with no rows at
    // all.
    AddRow(2, X, 1, 1);
    EXPECT_EQ(failure(), "Loot table 2 is not defined: 101 / 2 / T1");

    Nest(2, 1, 1);
    EXPECT_EQ(failure(), "Loot table 1 contains itself: 1 / 2 / T1");

    AddRow(1, Y, 1, 1).duplicate = "1";
    EXPECT_EQ(failure(), "\"Duplicate\" of 102 is '1', not true or false");
}

TEST_F(LootTableTest, ReadsTheFileAndStopsTheAssetsAtARepeatedId)
{
    loot.Fill(LootTableParser::ParseLootTableInfoRoot(R"({
        "Loot_Table_Define": [{"Table_ID_CRC": 1, "Item_Max": 2, "Frequency_Type": "Cumulative", "Gacha_Odds": "TRUE"}],
        "Loot_Table_Item_List": [
            {"Table_Key_CRC": 1, "Item_ID_CRC": 7, "Item_Min": 3, "Item_Max": 4, "Duplicate": "true"}],
        "Gacha_Asset_Define": [{"Asset_ID_CRC": 1, "Asset_Location": "Crate"}, {"Asset_ID_CRC": 1}, {"Asset_ID_CRC": 2}],
        "Gacha_Sequence_Define": [
            {"Sequence_ID_CRC": 5, "Asset_Type_ID_CRC": 8, "Asset_ID_CRC": 1},
            {"Sequence_ID_CRC": 5, "Asset_Type_ID_CRC": 9, "Asset_ID_CRC": 2}]})"));

    // The table's Item_Max of 2 multiplies the item's maximum, 4 * 2 = 8, and leaves the minimum
    // at 3.
    EXPECT_EQ(Entries(1), "7:3-8+0 ");
    EXPECT_TRUE(loot.FindTable(1)->displayOdds);
    EXPECT_EQ(console.Take("LootTableParser parser has failed at index 1"), 1);
    // The repeated id at index 1 ends the list, so the first path is kept and the entry for id 2
    // is not reached.
    EXPECT_EQ(loot.gachaAssetPathById.Values(), std::vector<std::string>{"Crate"});
    // Both rows name sequence 5, so they join in one sequence with an asset for each type.
    EXPECT_EQ(loot.gachaSequencesById.At(5).typeIdToAssetId.Keys(), (std::vector<uint32_t>{8, 9}));
}

TEST_F(LootTableTest, ListsTheRewardsOfMissionsAndChapters)
{
    AddTable(1);
    AddRow(1, X, 1, 1);
    loot.Fill(root);

    CampaignsConfigModel campaigns;
    // Only table 1 exists, so missions 10 and 12 and chapters 20 and 22 get no rewards. That gives
    // one message for the missions but two for the chapters.
    for (const uint32_t tableId : {0, 1, 2}) {
        campaigns.missionsById.Add(10 + tableId, New<MissionConfig>())->reward = tableId;
        campaigns.chaptersById.Add(20 + tableId, New<ChapterConfig>())->reward = tableId;
    }
    loot.IndexCampaignRewards(campaigns);

    EXPECT_EQ(loot.lootRewardsByMissionId.Keys(), std::vector<uint32_t>{11});
    EXPECT_EQ(loot.lootRewardsByChapterId.At(21), loot.FindTable(1)->singleLootRewards);
    EXPECT_EQ(console.Take("on mission"), 1);
    EXPECT_EQ(console.Take("on chapter"), 2);
}

TEST_F(LootTableTest, MergesTablesIntoASortedCopy)
{
    AddTable(1);
    AddRow(1, X, 1, 3);
    AddRow(1, Y, 1, 1);
    AddRow(1, 998, 1, 1);
    AddTable(2);
    AddRow(2, X, 2, 5);
    AddRow(2, Z, 1, 6).special = "First_Drop";
    AddRow(2, 997, 1, 1);
    loot.Fill(root);

    ItemsConfigModel items;
    GearsConfigModel gears;
    items.itemsById.Add(X, New<ItemConfig>())->type = ItemType::ENERGY;
    items.itemsById.Add(Z, New<ItemConfig>());
    gears.gearItemsById.Add(Y, New<ItemConfig>())->type = ItemType::GEAR_PIECE;

    // Items that neither model knows come first, in the order the tables gave them: 998 before
    // 997. Then come Z, the gear piece Y and the energy X, whose ranges 1-3 and 2-5 merge into
    // 1-5. Z has only a first drop, so its regular range is 0-0.
    EXPECT_EQ(ToText(LootTableHelper::MergeLootTables({1, 2}, loot, items, gears)),
              "998:1-1+0 997:1-1+0 103:0-0+6 102:1-1+0 101:1-5+0 ");
    // Merging works on a copy, so table 1 keeps its own ranges and order.
    EXPECT_EQ(Entries(1), "101:1-3+0 102:1-1+0 998:1-1+0 ");
}

} // namespace
} // namespace Halberd
