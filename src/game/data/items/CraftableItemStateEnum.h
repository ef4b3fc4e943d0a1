#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// What the player can do about a gear piece or a weapon.
enum class CraftableItemStateEnum
{
    LOCKED,
    FIND,
    OWNED,
    OWNED_BUT_LOCK,
    EQUIPED,
    CAN_UPGRADE,
    CAN_CRAFT,
    NULL_STATE
};
ENUM_NAMES(CraftableItemStateEnum, LOCKED, FIND, OWNED, OWNED_BUT_LOCK, EQUIPED, CAN_UPGRADE, CAN_CRAFT, NULL_STATE)

} // namespace Halberd
