/*
 * Reads the level and energy tables of the economy document and turns them into lists indexed by
 * player level. ParseRoot yields the raw rows, and the two Parse overloads take the part that they
 * need, so one read can serve both.
 */
#include "game/data/player/PlayerLevelDefineParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd::PlayerLevelDefineParser {

void LevelRow::Describe(TypeBuilder<LevelRow>& type)
{
    type.Field("XP_For_Inc", &LevelRow::xpForIncrease);
    type.Field("Loot_Table_CRC", &LevelRow::lootTableId);
}

void EnergyRow::Describe(TypeBuilder<EnergyRow>& type)
{
    type.Field("PVE_Energy", &EnergyRow::campaignCap);
    type.Field("PVP_Energy", &EnergyRow::arenaCap);
}

void Root::Describe(TypeBuilder<Root>& type)
{
    type.Field("Player_Level_Define", &Root::levels);
    type.Field("Player_Energy_Define", &Root::energies);
}

Root ParseRoot(std::string_view json)
{
    return ParseRootDocument(Json::Parse(json));
}

Root ParseRootDocument(const Json& document)
{
    return ConvertingReader().Read<Root>(document);
}

void Parse(const std::vector<LevelRow>& levelRows, std::vector<int>& thresholds, std::vector<uint32_t>& lootTables)
{
    // Takes index 0, so that the first row lands at index 1. The lists have to be empty on entry,
    // or the levels no longer match the indexes.
    thresholds.push_back(0);
    lootTables.push_back(0);
    for (const LevelRow& row : levelRows) {
        thresholds.push_back(row.xpForIncrease);
        lootTables.push_back(row.lootTableId);
    }
}

void Parse(const std::vector<EnergyRow>& energyRows, OrderedMap<uint32_t, std::vector<int>>& itemIdToPlayerLevelCap)
{
    // Campaign caps of 10 and 12 give {0, 10, 12}, so level 2 reads 12.
    std::vector<int> campaignCaps{0};
    std::vector<int> arenaCaps{0};
    for (const EnergyRow& row : energyRows) {
        campaignCaps.push_back(row.campaignCap);
        arenaCaps.push_back(row.arenaCap);
    }
    itemIdToPlayerLevelCap.Set(ItemIdHelper::CAMPAIGN_ENERGY, std::move(campaignCaps));
    itemIdToPlayerLevelCap.Set(ItemIdHelper::ARENA_ENERGY, std::move(arenaCaps));
}

} // namespace Halberd::PlayerLevelDefineParser
