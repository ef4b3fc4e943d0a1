#pragma once

namespace Halberd::TimerHelper {

/// A countdown is highlighted in its last hour.
constexpr bool IsTimerEnding(int secondLeft)
{
    return secondLeft < 60 * 60;
}

} // namespace Halberd::TimerHelper
