#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// A status that a soldier can be under. Its number is the StatType of the immunity to it.
enum class StatusKind : std::uint32_t
{
    BLIND = 34,
    ROOT = 35,
    SILENCE = 36,
    STUN = 37,
    HEMORRHAGE = 38,
    BURN = 39,
    INVINCIBLE = 40,
    HACK = 41,
    TAUNT = 42,
    STEALTH = 43,
    FEAR = 45,
    SYNCHRONIZED_FIRE = 55,
    DAZE = 70,
    WEAKEN = 71,
};
ENUM_NAMES(StatusKind, BLIND, ROOT, SILENCE, STUN, HEMORRHAGE, BURN, INVINCIBLE, HACK, TAUNT, STEALTH, FEAR,
           SYNCHRONIZED_FIRE, DAZE, WEAKEN)

} // namespace Halberd
