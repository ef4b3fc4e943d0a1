#pragma once

#include "game/data/battle-config/BattleConfig.h"

namespace Halberd::BattleParser {

/// Reads the battles file. Throws for an id that is there already.
void Parse(std::string_view text, OrderedMap<int64_t, Ref<BattleConfig>>& battlesById);

/// Reads the designers' table "Battle_Format", which has a column for each slot of three waves. A cell that does not
/// parse is skipped, and nothing aligns the lists of its wave again.
void ParseData(std::string_view text, std::vector<Ref<BattleConfig>>& battles);

} // namespace Halberd::BattleParser
