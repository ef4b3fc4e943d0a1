#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

namespace Halberd {

/// An order usually goes READY, INIT, SPLASH or TARGET_SELECTION, ACTIVE, STOP, COOLDOWN, and round again.
enum class OrderState
{
    COOLDOWN,
    READY,
    INIT,
    SPLASH,
    TARGET_SELECTION,
    ACTIVE,
    STOP,
    NONE,
    TARGET_VALIDATION,
};
ENUM_NAMES(OrderState, COOLDOWN, READY, INIT, SPLASH, TARGET_SELECTION, ACTIVE, STOP, NONE, TARGET_VALIDATION)

} // namespace Halberd
