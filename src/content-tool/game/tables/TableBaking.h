#pragma once

#include "base/json/Json.h"
#include "content-tool/source/ContentError.h"

/// The two files that the game reads ready-made, put together from the designers' tables by the game's own importers.
namespace ContentTool::TableBaking {

/// The compiled tables, by resource path.
using Files = OrderedMap<std::string, Json>;

/// "JSON/Config/SoldiersConfig": one record for each soldier, with their abilities, weapons, gear and stats.
Json BakeSoldiers(const Files& files);

/// "JSON/Config/BattlesConfig": each battle with its waves as lists.
Json BakeBattles(const Files& files);

} // namespace ContentTool::TableBaking
