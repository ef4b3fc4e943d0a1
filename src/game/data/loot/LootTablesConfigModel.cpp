/*
 * Builds the loot tables and gacha assets from the sheets, then lists the merged rewards by
 * mission and chapter. Fill has to run before IndexCampaignRewards, which looks its tables up in
 * `lootTablesById`.
 */
#include "game/data/loot/LootTablesConfigModel.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/loot/LootTableParser.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

void AddRewards(DictionaryOfList<uint32_t, Ref<LootReward>>& rewardsBySourceId, uint32_t sourceId,
                const LootTable& table)
{
    // The entries are shared with the table, so a change to one shows in both places. A table
    // without entries adds nothing for its source.
    for (const Ref<LootReward>& reward : table.singleLootRewards) {
        rewardsBySourceId.Add(sourceId, reward);
    }
}

} // namespace

void LootTablesConfigModel::Fill(const LootTableInfoRoot& root)
{
    // Cleared here, so that filling again does not double the rows.
    tableIdCrcToLootTableItemList.Clear();
    for (const LootRewardRow& row : root.rewards) {
        // First-drop rows and other special ones stay out. Nested tables are not expanded, so
        // `itemId` may be a table's id.
        if (row.special.empty()) {
            tableIdCrcToLootTableItemList.GetOrAdd(row.tableId)
                .push_back({row.tableId, row.itemId, row.rarity, row.maxQuantity});
        }
    }

    lootTablesById = LootTableParser::Parse(root);
    LootTableParser::ParseGachaAssets(root.gachaAssets, gachaAssetPathById);
    LootTableParser::ParseGachaSequenceConfigs(root.gachaSequences, gachaSequencesById);
}

// Appends to both lists, so a second run without Reset between them would repeat every reward.
void LootTablesConfigModel::IndexCampaignRewards(const CampaignsConfigModel& campaigns)
{
    for (const auto& [id, mission] : campaigns.missionsById) {
        // Having no reward is normal for a mission, and must not be logged as an unknown table.
        if (!mission->HasReward()) {
            continue;
        }
        if (const LootTable* table = FindTable(mission->reward)) {
            AddRewards(lootRewardsByMissionId, id, *table);
        } else {
            LiveLogger::LogError(fmt::format("Unknown loot table {} [{}] on mission {} [{}]",
                                             mission->rewardReferenceId, mission->reward, mission->missionReferenceId,
                                             id));
        }
    }

    for (const auto& [id, chapter] : campaigns.chaptersById) {
        // Chapters have no such check: each one whose table is not found is logged, and the loop
        // goes on.
        if (const LootTable* table = FindTable(chapter->reward)) {
            AddRewards(lootRewardsByChapterId, id, *table);
        } else {
            LiveLogger::LogError(fmt::format("Unknown loot table {} [{}] on chapter {} [{}]",
                                             chapter->rewardReferenceId, chapter->reward, chapter->referenceId, id));
        }
    }
}

void LootTablesConfigModel::Reset()
{
    lootRewardsByMissionId.Reset();
    lootRewardsByChapterId.Reset();
    gachaSequencesById.Clear();
    gachaAssetPathById.Clear();
    lootTablesById.Clear();
    isInitialized = false;
}

} // namespace Halberd
