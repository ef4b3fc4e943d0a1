#pragma once

#include "framework/collections/DictionaryOfList.h"
#include "framework/data/ConfigModel.h"
#include "game/data/gacha/GachaSequenceConfig.h"
#include "game/data/loot/LootTable.h"

namespace Halberd {

class CampaignsConfigModel;
struct LootTableInfoRoot;

/// As much of a row as the tutorial needs to grant loot without a server.
struct LootTableItemListLite
{
    uint32_t tableId = 0;
    uint32_t itemId = 0;
    uint32_t rarity = 0;
    int maxQuantity = 0;
};

/// Every loot table, and the assets with which gachas are revealed.
class LootTablesConfigModel final : public ConfigModel
{
    DECLARE_TYPE(LootTablesConfigModel, ConfigModel);

public:
    /// Builds the tables, the plain rows and the gacha assets. Throws as LootTableParser::Parse does.
    void Fill(const LootTableInfoRoot& root);

    /// Lists the rewards of each mission and chapter, and logs the tables that are missing.
    void IndexCampaignRewards(const CampaignsConfigModel& campaigns);

    /// Null for an unknown id.
    const LootTable* FindTable(uint32_t tableId) const { return lootTablesById.GetOr(tableId, nullptr).Get(); }

    void Reset() override;

    OrderedMap<uint32_t, Ref<LootTable>> lootTablesById;

    /// The tables' own merged entries.
    DictionaryOfList<uint32_t, Ref<LootReward>> lootRewardsByMissionId;
    DictionaryOfList<uint32_t, Ref<LootReward>> lootRewardsByChapterId;

    OrderedMap<uint32_t, GachaSequenceConfig> gachaSequencesById;
    OrderedMap<uint32_t, std::string> gachaAssetPathById;

    /// Without the special rows.
    OrderedMap<uint32_t, std::vector<LootTableItemListLite>> tableIdCrcToLootTableItemList;

    bool isInitialized = false;
};

} // namespace Halberd
