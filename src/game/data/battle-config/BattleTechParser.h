#pragma once

#include "game/data/battle-config/BattleTechConfig.h"

namespace Halberd::BattleTechParser {

/// From the battle format file. Throws for an id that is there already.
void Parse(std::string_view text, OrderedMap<uint32_t, Ref<BattleTechConfig>>& battleTechById);

} // namespace Halberd::BattleTechParser
