#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The player's answer when iOS asks whether the game may track them.
enum class AppTrackingTransparencyStatus
{
    NotDetermined,
    Restricted,
    Denied,
    Authorized,
};
ENUM_NAMES(AppTrackingTransparencyStatus, NotDetermined, Restricted, Denied, Authorized)

} // namespace Halberd
