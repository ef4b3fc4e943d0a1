#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

#include <cstdint>

namespace Halberd {

/// The ids of the orders that code and trees refer to.
enum class OrderType : uint32_t
{
    NONE = 0,
    FOCUS_FIRE = 1,
    HOLD = 2,
    AGAIN = 3,
    AIR_STRIKE = 5,
    COMBAT_AID = 7,
    EMP_ORDER = 8,
};
ENUM_NAMES(OrderType, NONE, FOCUS_FIRE, HOLD, AGAIN, AIR_STRIKE, COMBAT_AID, EMP_ORDER)

} // namespace Halberd
