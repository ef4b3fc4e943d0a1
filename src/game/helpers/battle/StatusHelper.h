/*
 * Sorts statuses into positive, negative and control by looking them up in two fixed lists. TAUNT,
 * for example, is both negative and control, while STEALTH is positive only.
 */
#pragma once

#include "base/containers/Lists.h"
#include "game/data/stats/StatusKind.h"

#include <array>

namespace Halberd::StatusHelper {

inline constexpr std::array PositiveStatuses{StatusKind::INVINCIBLE, StatusKind::STEALTH};
inline constexpr std::array ControlStatuses{
    StatusKind::BLIND, StatusKind::ROOT, StatusKind::SILENCE,           StatusKind::STUN, StatusKind::TAUNT,
    StatusKind::FEAR,  StatusKind::HACK, StatusKind::SYNCHRONIZED_FIRE, StatusKind::DAZE,
};

inline bool IsPositiveStatus(StatusKind status)
{
    return Contains(PositiveStatuses, status);
}

// Defined as the complement, so a new StatusKind counts as negative until it is added to
// PositiveStatuses.
inline bool IsNegativeStatus(StatusKind status)
{
    return !IsPositiveStatus(status);
}

inline bool IsControlStatus(StatusKind status)
{
    return Contains(ControlStatuses, status);
}

} // namespace Halberd::StatusHelper
