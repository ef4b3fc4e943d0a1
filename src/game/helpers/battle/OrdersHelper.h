#pragma once

namespace Halberd::OrdersHelper {

// The bits of an order's lock mask. It can be used when none is set.
inline constexpr int COOLDOWN_LOCKER = 1;
inline constexpr int TRANSITION_LOCKER = 2;
inline constexpr int OTHER_ORDER_PLAYING_LOCKER = 4;
inline constexpr int PREREQUISITE_LOCKER = 8;

/// The tactic of an order for which none is chosen.
inline constexpr int LOCKED_TACTIC = -1;

} // namespace Halberd::OrdersHelper
