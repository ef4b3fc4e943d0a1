#pragma once

#include "game/data/soldiers/parsers/SoldierInfoRoot.h"

namespace Base {
class Json;
} // namespace Base

// The three readers of "JSON/Data/Soldier_Info".
namespace Halberd {

class SoldiersConfigModel;

namespace SoldierLayerParser {

SoldierInfoRoot ParseRoot(std::string_view json);
SoldierInfoRoot ParseRootDocument(const Json& document);

/// Fills the model's layers, its six lists of layer ids and the sub-roles' roles. Throws for an id that is used twice,
/// even by layers of different kinds.
void Parse(const SoldierInfoRoot& root, SoldiersConfigModel& model);

} // namespace SoldierLayerParser

namespace FactionStringIdParser {

void Parse(const SoldierInfoRoot& root, OrderedMap<uint32_t, std::string>& idToFactionStringId);

} // namespace FactionStringIdParser

namespace SoldierOverviewConfigParser {

/// By soldier id, then by overview id.
using Ratings = OrderedMap<uint32_t, OrderedMap<uint32_t, int>>;

/// Throws for an overview that is defined twice or names no rating column.
Ratings Parse(const SoldierInfoRoot& root, OrderedMap<uint32_t, SoldierOverviewConfig>& overviewConfigs);

} // namespace SoldierOverviewConfigParser

} // namespace Halberd
