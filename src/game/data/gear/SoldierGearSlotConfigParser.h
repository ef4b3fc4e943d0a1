#pragma once

#include "game/data/gear/GearSlotConfig.h"
#include "game/data/items/ItemConfig.h"

namespace Halberd::SoldierGearSlotConfigParser {

/// Imports the design tables: each soldier's slots of all gear levels, by soldier id, with their bonuses worked out.
/// Gives the pieces of `gearItemsById` their bonuses first.
OrderedMap<uint32_t, std::vector<GearSlotConfig>>
ParseFromGameData(std::string_view json, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById);

} // namespace Halberd::SoldierGearSlotConfigParser
