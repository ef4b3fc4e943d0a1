#pragma once

#include "game/data/grids/GridConfig.h"

/// Both read the battle format file.
namespace Halberd::GridParser {

/// A grid is created by its first row. Of two rows for one slot the later holds.
void ParseGridData(std::string_view text, OrderedMap<std::string, Ref<GridConfig>>& idToGridConfig);

/// Throws for an id that is there already.
void ParseBonusData(std::string_view text, OrderedMap<std::string, BonusConfig>& idToBonus);

} // namespace Halberd::GridParser
