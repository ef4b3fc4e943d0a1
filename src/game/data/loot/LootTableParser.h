#pragma once

#include "game/data/gacha/GachaSequenceConfig.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTableInfoRoot.h"

namespace Halberd::LootTableParser {

using TablesById = OrderedMap<uint32_t, Ref<LootTable>>;

LootTableInfoRoot ParseLootTableInfoRoot(std::string_view json);

/// The tables alone, without their rows.
TablesById ParseLootTableInfoRoot(const LootTableInfoRoot& root);

/// The tables with their trees and merged entries. Throws for a nested table that is undefined or contains itself.
TablesById Parse(const LootTableInfoRoot& root);

/// A repeated id is logged, and ends the sheet.
void ParseGachaAssets(const std::vector<GachaAssetRow>& gachaAssetDefines,
                      OrderedMap<uint32_t, std::string>& idToAssetPath);
void ParseGachaSequenceConfigs(const std::vector<GachaSequenceRow>& gachaSequenceDefines,
                               OrderedMap<uint32_t, GachaSequenceConfig>& idToSequenceConfig);

/// "item / nested table / table"
std::string LogHierarchy(const ALootTableItem& item);

} // namespace Halberd::LootTableParser
