#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The phase of a guild war.
enum class GuildPvpState
{
    NONE = -1,
    ENLISTMENT,
    ENLISTMENT_FAILED,
    MATCHMAKING,
    MATCHMAKING_OK,
    MATCHMAKING_FAILED,
    WAR,
};
ENUM_NAMES(GuildPvpState, NONE, ENLISTMENT, ENLISTMENT_FAILED, MATCHMAKING, MATCHMAKING_OK, MATCHMAKING_FAILED, WAR)

} // namespace Halberd
