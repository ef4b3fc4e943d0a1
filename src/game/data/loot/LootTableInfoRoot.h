/*
 * Holds the loot sheets as plain rows between the JSON and the built tables. Rows refer to each
 * other by id only, and nothing here checks that the other row exists.
 */
#pragma once

#include "base/types/Type.h"

namespace Halberd {

struct LootTableRow
{
    static void Describe(TypeBuilder<LootTableRow>& type);

    uint32_t id = 0;
    std::string referenceId;
    int minQuantity = 0;
    int maxQuantity = 0;
    std::string frequency;

    /// "true" or "false".
    std::string displayOdds;
};

// One line of a table's contents. Its `tableId` matches LootTableRow::id, and several rows may
// share it.
struct LootRewardRow
{
    static void Describe(TypeBuilder<LootRewardRow>& type);

    uint32_t tableId = 0;
    uint32_t itemId = 0;
    std::string itemReference;
    std::string category;
    uint32_t categoryId = 0;
    int minQuantity = 0;
    int maxQuantity = 0;
    // LootReward::FREQUENCY_ALWAYS, 100, marks a certain row.
    int frequency = 0;
    std::string special;
    uint32_t rarity = 0;

    /// "true" or "false".
    std::string duplicate;
};

struct GachaAssetRow
{
    static void Describe(TypeBuilder<GachaAssetRow>& type);

    uint32_t id = 0;
    std::string referenceId;
    std::string location;
};

/// One asset of one sequence.
struct GachaSequenceRow
{
    static void Describe(TypeBuilder<GachaSequenceRow>& type);

    // Repeated on each row of the same sequence, as the parser merges them.
    uint32_t id = 0;
    std::string referenceId;
    uint32_t assetTypeId = 0;
    uint32_t assetId = 0;
};

/// "JSON/Data/Loot_Table_Info", as it is written.
struct LootTableInfoRoot
{
    static void Describe(TypeBuilder<LootTableInfoRoot>& type);

    std::vector<LootTableRow> tables;
    std::vector<LootRewardRow> rewards;
    std::vector<GachaAssetRow> gachaAssets;
    std::vector<GachaSequenceRow> gachaSequences;
};

} // namespace Halberd
