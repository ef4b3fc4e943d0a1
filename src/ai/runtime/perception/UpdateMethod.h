#pragma once

#include "base/types/Enum.h"

namespace Quillon {

/// When a module asks the sensor worker.
enum class UpdateMethod
{
    /// Only when it is told to.
    ON_CALL,
    /// Whenever the locomotion module reports a new pose.
    ON_MOVE,
    /// At every tick.
    ON_UPDATE,
    /// As ON_CALL, and for some modules when they are resumed.
    ON_ACTIVATE,
    ON_MONITOR
};
ENUM_NAMES(UpdateMethod, ON_CALL, ON_MOVE, ON_UPDATE, ON_ACTIVATE, ON_MONITOR)

} // namespace Quillon
