#pragma once

#include "game/data/grids/GridConfig.h"

namespace Base {
class Json;
} // namespace Base

/// Both read the battle format file.
namespace Halberd::GridParser {

/// A grid is created by its first row. Of two rows for one slot the later holds.
void ParseGridData(std::string_view text, OrderedMap<std::string, Ref<GridConfig>>& idToGridConfig);

/// Throws for an id that is there already.
void ParseBonusData(std::string_view text, OrderedMap<std::string, BonusConfig>& idToBonus);

/// The two above, from the file's document, for a reader that parses it once for both.
void ParseGridDocument(const Json& document, OrderedMap<std::string, Ref<GridConfig>>& idToGridConfig);
void ParseBonusDocument(const Json& document, OrderedMap<std::string, BonusConfig>& idToBonus);

} // namespace Halberd::GridParser
