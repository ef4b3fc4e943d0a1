#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/stats/Stat.h"

namespace Halberd::SoldierStatParser {

/// Imports the design tables: each soldier's base stats, by soldier id. A failure is logged and ends the import.
OrderedMap<uint32_t, Stat> ParseFromGameData(std::string_view json);

} // namespace Halberd::SoldierStatParser
