#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// An ability is in one state at a time. The values are bits so that AbilityHelper can group them.
enum class AbilityState
{
    NONE = 0,
    STOPPED = 1,
    COOLINGDOWN = 2,
    COOLDOWN_ENDED = 4,
    INTERRUPTED = 8,
    WAITING_FOR_QUEUE = 16,
    WAITING_FOR_CHANNEL = 32,
    CHANNELING = 64,
    WAITING_FOR_START = 128,
    RUNNING = 256
};
ENUM_NAMES(AbilityState, NONE, STOPPED, COOLINGDOWN, COOLDOWN_ENDED, INTERRUPTED, WAITING_FOR_QUEUE,
           WAITING_FOR_CHANNEL, CHANNELING, WAITING_FOR_START, RUNNING)

constexpr AbilityState operator|(AbilityState a, AbilityState b)
{
    return static_cast<AbilityState>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace Halberd
