/*
 * Converts a refill step, given as a count of units, to seconds.
 */
#include "game/data/items/ItemRefreshConfig.h"

#include "base/text/Numbers.h"

namespace Halberd {

int ItemRefreshConfig::RegenTimeInSec() const
{
    // Multiplied in 64 bits before narrowing: 30000 days make 2592000000 seconds, more than a
    // 32-bit int holds.
    const auto inUnitsOf = [this](int64_t seconds) { return Numbers::Narrow<int>(interval * seconds); };

    switch (frequence) {
    case ItemRefreshFrequence::Minute:
        return inUnitsOf(SECONDS_IN_A_MINUTE);
    case ItemRefreshFrequence::Hour:
        return inUnitsOf(SECONDS_IN_AN_HOUR);
    case ItemRefreshFrequence::Day:
        return inUnitsOf(SECONDS_IN_A_DAY);
    // `Second` lands here, its interval being in seconds already.
    default:
        return interval;
    }
}

} // namespace Halberd
