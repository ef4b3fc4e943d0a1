#pragma once

#include "base/types/Enum.h"
#include "game/data/Unset.h"

namespace Halberd {

enum class ItemRefreshCapping
{
    Soft,
    Hard,
    None
};
ENUM_NAMES(ItemRefreshCapping, Soft, Hard, None)

enum class ItemRefreshFrequence
{
    Second,
    Minute,
    Hour,
    Day
};
ENUM_NAMES(ItemRefreshFrequence, Second, Minute, Hour, Day)

/// How an energy or an attempt counter refills with time.
struct ItemRefreshConfig
{
    static constexpr int SECONDS_IN_A_MINUTE = 60;
    static constexpr int SECONDS_IN_AN_HOUR = 3600;
    static constexpr int SECONDS_IN_A_DAY = 86400;

    /// The length of one refill step.
    int RegenTimeInSec() const;

    ItemRefreshCapping capping = ItemRefreshCapping::None;
    int maxValue = UNSET_INT;

    /// A step takes `interval` units of `frequence`, and adds `amount`.
    ItemRefreshFrequence frequence = ItemRefreshFrequence::Minute;
    int interval = UNSET_INT;
    int amount = UNSET_INT;
};

} // namespace Halberd
