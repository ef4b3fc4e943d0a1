#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// A member's rank in a guild, lowest first.
enum class GuildRank
{
    RECRUIT = 0,
    SOLDIER = 1,
    OFFICER = 2,
    LEADER = 3,
};
ENUM_NAMES(GuildRank, RECRUIT, SOLDIER, OFFICER, LEADER)

} // namespace Halberd
