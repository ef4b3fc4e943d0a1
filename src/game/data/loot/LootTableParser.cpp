/*
 * Turns the loot sheets into trees of rows, and these into one merged entry per item in each
 * table. Parse creates the tables, groups the rows by the table that lists them, hangs them into
 * the trees with copies of nested rows, and then carries each leaf's quantities up its branch. The
 * gacha sheets have two functions of their own, which clear the caller's map before they fill it.
 * A malformed flag or a table that contains itself throws, whereas a repeated gacha asset id is
 * only logged.
 */
#include "game/data/loot/LootTableParser.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "framework/collections/DictionaryOfList.h"
#include "framework/data/ConvertingReader.h"

#include <fmt/format.h>

namespace Halberd::LootTableParser {

namespace {

using RowsByTableId = DictionaryOfList<uint32_t, Ref<LootReward>>;

bool ParseFlag(const std::string& text, std::string_view column, std::string_view rowName)
{
    if (const std::optional<bool> flag = Numbers::TryParse<bool>(text)) {
        return *flag;
    }
    throw FormatError(fmt::format("\"{}\" of {} is '{}', not true or false", column, rowName, text));
}

Ref<LootReward> CreateReward(const LootRewardRow& row)
{
    auto reward = New<LootReward>();
    // The listing table, not the nested one. The cycle check and ApplyQuantities both climb by
    // this id.
    reward->id = row.tableId;
    reward->itemId = row.itemId;
    reward->itemReference = row.itemReference;
    reward->minQuantity = row.minQuantity;
    reward->maxQuantity = row.maxQuantity;
    reward->frequency = row.frequency;
    reward->isDuplicate = ParseFlag(row.duplicate, "Duplicate", row.itemReference);
    reward->special = row.special;
    reward->category = row.category;
    reward->categoryReference = row.categoryId;
    reward->rarity = row.rarity;
    return reward;
}

// Compares the tables that list the row and the rows above it. If table 1 names 2 and 2 names 1,
// the copied row of table 2 meets the ids 2 and 1 on its way up, so its item 1 is found.
bool IsListedAbove(const LootReward& row, uint32_t tableId)
{
    for (const LootReward* above = &row; above; above = Cast<LootReward>(above->Parent())) {
        if (above->id == tableId) {
            return true;
        }
    }
    return false;
}

/// Hangs copies of a nested table's rows under the row that names it, depth first, and gathers the items.
void Expand(LootReward& row, const RowsByTableId& rowsByTableId, std::vector<const LootReward*>& leaves)
{
    if (!row.IsNestedTable()) {
        leaves.push_back(&row);
        return;
    }

    // A named table without rows leaves the row childless and adds no leaf, so it yields no entry.
    const auto* nestedRows = rowsByTableId.Find(row.itemId);
    if (!nestedRows) {
        return;
    }
    // Must come before the loop, which would otherwise recurse without end.
    if (IsListedAbove(row, row.itemId)) {
        throw FormatError(fmt::format("Loot table {} contains itself: {}", row.itemId, LogHierarchy(row)));
    }

    for (const Ref<LootReward>& nestedRow : *nestedRows) {
        // A node has one parent, but a table can be nested in many places, so each place gets its
        // own copy. Clone drops the children, so a row that was expanded before starts bare here.
        const Ref<LootReward> copy = LootReward::Clone(*nestedRow);
        row.AddChild(copy);
        Expand(*copy, rowsByTableId, leaves);
    }
}

/// Independent draws go round the rows in order, and on each round every certain row uses up a draw.
int CountIndependentDraws(const LootReward& row, const LootTable& table)
{
    int certainRows = 0;
    int certainRowsBefore = 0;
    for (const Ref<ALootTableItem>& child : row.Parent()->Children()) {
        const auto* sibling = Cast<LootReward>(child);
        if (sibling == &row) {
            // Siblings that give the same item are not counted, nor is the row itself.
            certainRowsBefore = certainRows;
        } else if (sibling && sibling->frequency == LootReward::FREQUENCY_ALWAYS && sibling->itemId != row.itemId) {
            ++certainRows;
        }
    }

    // Also keeps the division below from dividing by zero.
    if (certainRows == 0) {
        return 1;
    }
    // With 5 draws, one certain row before and one after, (5 - 1 - 1) / 2 + 1 gives 2. The lower
    // bound matters if the draws run out before the row: 0 draws with two certain rows before it
    // give 0, raised to 1.
    return std::max(1, (table.maxQuantity - certainRowsBefore - 1) / certainRows + 1);
}

/// How often one opening of the table can draw the row.
int CountDraws(const LootReward& row, const LootTable& table)
{
    // In this mode a repeatable row may take every draw.
    if (row.isDuplicate && table.frequency == LootTable::FREQUENCY_CUMULATIVE) {
        return table.maxQuantity;
    }
    if (row.isDuplicate && table.frequency == LootTable::FREQUENCY_INDEPENDENT) {
        return CountIndependentDraws(row, table);
    }
    return 1;
}

int Multiply(int quantity, int factor)
{
    // The product is formed in 64 bits, as 100000 * 30000 would already overflow an int.
    return Numbers::Narrow<int>(int64_t{quantity} * factor);
}

/// Merges a leaf into the table that lists it and into each table above. Only the maximum grows on the way up.
void ApplyQuantities(const LootReward& leaf, const TablesById& tables)
{
    QuantityRange quantities{.min = leaf.minQuantity, .max = 1};
    // Starts with the leaf's own table. A leaf of 1 to 3, drawn once, enters it as 1 to 3; under a
    // row with a maximum of 2, also drawn once, it enters the outer table as 1 to 6. The climb
    // ends at the root, which is no LootReward.
    for (const LootReward* row = &leaf; row; row = Cast<LootReward>(row->Parent())) {
        const Ref<LootTable>* table = tables.Find(row->id);
        if (!table) {
            throw KeyNotFoundError(fmt::format("Loot table {} is not defined: {}", row->id, LogHierarchy(*row)));
        }

        quantities.max = Multiply(Multiply(quantities.max, row->maxQuantity), CountDraws(*row, **table));
        (*table)->ComputeReward(leaf, quantities);
    }
}

} // namespace

LootTableInfoRoot ParseLootTableInfoRoot(std::string_view json)
{
    return ConvertingReader().Read<LootTableInfoRoot>(Json::Parse(json));
}

TablesById ParseLootTableInfoRoot(const LootTableInfoRoot& root)
{
    TablesById tables;
    for (const LootTableRow& row : root.tables) {
        LootTable& table = *tables.Set(row.id, New<LootTable>());
        table.id = row.id;
        table.referenceId = row.referenceId;
        table.minQuantity = row.minQuantity;
        table.maxQuantity = row.maxQuantity;
        table.frequency = row.frequency;
        table.displayOdds = ParseFlag(row.displayOdds, "Gacha_Odds", row.referenceId);
    }
    return tables;
}

TablesById Parse(const LootTableInfoRoot& root)
{
    TablesById tables = ParseLootTableInfoRoot(root);

    RowsByTableId rowsByTableId;
    for (const LootRewardRow& row : root.rewards) {
        rowsByTableId.Add(row.tableId, CreateReward(row));
    }

    std::vector<const LootReward*> leaves;
    for (const auto& [id, table] : tables) {
        // Rows of a table that is not defined are reached only through a row that names it, and
        // then ApplyQuantities throws.
        if (!rowsByTableId.Contains(id)) {
            continue;
        }
        for (const Ref<LootReward>& row : rowsByTableId.At(id)) {
            table->AddChild(row);
            Expand(*row, rowsByTableId, leaves);
        }
    }

    // Waits until all trees are complete, because counting independent draws looks at every
    // sibling. The plain pointers stay valid as the tables own the trees.
    for (const LootReward* leaf : leaves) {
        ApplyQuantities(*leaf, tables);
    }
    return tables;
}

void ParseGachaAssets(const std::vector<GachaAssetRow>& gachaAssetDefines,
                      OrderedMap<uint32_t, std::string>& idToAssetPath)
{
    idToAssetPath.Clear();
    for (const GachaAssetRow& row : gachaAssetDefines) {
        try {
            idToAssetPath.Add(row.id, row.location);
        } catch (const ArgumentError& error) {
            LiveLogger::LogError(fmt::format("LootTableParser parser has failed at index {}\nWith exception : {}\nWith "
                                             "stackTrace : {}\nWith Object : {}",
                                             idToAssetPath.Size(), error.what(), Console::Describe(error),
                                             row.referenceId));
            return;
        }
    }
}

void ParseGachaSequenceConfigs(const std::vector<GachaSequenceRow>& gachaSequenceDefines,
                               OrderedMap<uint32_t, GachaSequenceConfig>& idToSequenceConfig)
{
    idToSequenceConfig.Clear();
    for (const GachaSequenceRow& row : gachaSequenceDefines) {
        // Rows with one id build one sequence: type 1 with asset 10 and type 2 with asset 20 end
        // up in the same map.
        GachaSequenceConfig& sequence = idToSequenceConfig.GetOrAdd(row.id);
        sequence.referenceId = row.referenceId;
        sequence.typeIdToAssetId.Set(row.assetTypeId, row.assetId);
    }
}

std::string LogHierarchy(const ALootTableItem& item)
{
    return item.Parent() ? item.Reference() + " / " + LogHierarchy(*item.Parent()) : item.Reference();
}

} // namespace Halberd::LootTableParser
