#pragma once

#include "game/data/soldiers/SoldierConfig.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd {
struct SoldierConfigV2;
} // namespace Halberd

/// Reads "JSON/Config/SoldiersConfig", and the design tables that it is made from.
namespace Halberd::SoldierConfigParser {

using SoldierMap = OrderedMap<uint32_t, Ref<SoldierConfig>>;

/// Throws for a bad row or an id that is there already. The soldiers before it stay.
void Parse(std::string_view json, SoldierMap& soldierIdToSoldiers);
void ParseDocument(const Json& document, SoldierMap& soldierIdToSoldiers);

/// ParseDocument in its two steps: the rows as the document holds them, then a new soldier of each row.
std::vector<SoldierConfigV2> ReadRows(const Json& document);
void AddRows(const std::vector<SoldierConfigV2>& rows, SoldierMap& soldierIdToSoldiers);

/// The text may be empty. Adds a stock dummy for each morphology that no soldier is named after.
void ParseDummies(std::string_view json, SoldierMap& soldierIdToDummies);

/// Imports the soldiers' identities and biographies. A bad row is logged and ends its table.
SoldierMap ParseFromGameData(std::string_view json);

} // namespace Halberd::SoldierConfigParser
