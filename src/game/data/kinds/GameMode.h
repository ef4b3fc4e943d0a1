#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The kinds of battle. The server and the saved loadouts use the numbers.
enum class GameMode
{
    CAMPAIGN = 1,
    EVENT = 2,
    PVP = 3,
    PVP_DEFENSE = 4,
    GUILD_ENLIST = 5,
    GUILD_PVP = 6,
    DEFAULT = 7,
};
ENUM_NAMES(GameMode, CAMPAIGN, EVENT, PVP, PVP_DEFENSE, GUILD_ENLIST, GUILD_PVP, DEFAULT)

/// A battle against another player's team. Setting up one's own defence is none.
constexpr bool IsPvpMode(GameMode mode)
{
    return mode == GameMode::PVP || mode == GameMode::GUILD_PVP;
}

} // namespace Halberd
