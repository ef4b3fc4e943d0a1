#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The orders in which the player can list soldiers.
enum class SoldierSorting
{
    POWER,
    NAME,
    WEAPON_RARITY,
    GUILD_RANK
};
ENUM_NAMES(SoldierSorting, POWER, NAME, WEAPON_RARITY, GUILD_RANK)

} // namespace Halberd
