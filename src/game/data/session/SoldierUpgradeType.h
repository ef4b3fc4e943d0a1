#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The upgrades that have a ceremony.
enum class SoldierUpgradeType
{
    LEVEL,
    RANK,
    GEAR_SLOT,
    GEAR_GRADE,
    WEAPON,
    UNLOCK,
    NONE,
};
ENUM_NAMES(SoldierUpgradeType, LEVEL, RANK, GEAR_SLOT, GEAR_GRADE, WEAPON, UNLOCK, NONE)

} // namespace Halberd
