#pragma once

#include "game/data/soldiers/SoldierLoadoutConfig.h"

/// Reads the loadout templates of "JSON/Data/Loadout_Converter".
namespace Halberd::SoldierLoadoutParser {

/// A multiplier that a row leaves out is 0. Throws for an id that is there already.
void Parse(std::string_view json, OrderedMap<int64_t, Ref<SoldierLoadoutConfig>>& soldierLoadoutIdToConfig);

} // namespace Halberd::SoldierLoadoutParser
