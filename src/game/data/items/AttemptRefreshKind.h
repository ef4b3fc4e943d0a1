#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The attempt counter that an offer refills.
enum class AttemptRefreshKind
{
    NONE,
    CAMPAIGN,
    EVENT,
    CYCLIC_SHOP
};
ENUM_NAMES(AttemptRefreshKind, NONE, CAMPAIGN, EVENT, CYCLIC_SHOP)

} // namespace Halberd
