#pragma once

/// The layers of the smart objects in a battle, and the keys of their own data.
namespace Halberd::SmartObjectHelper {

inline constexpr char WEAPON_LAYER[] = "Weapon";
inline constexpr char COVER_LAYER[] = "Cover";
inline constexpr char OUT_OF_COVER_LAYER[] = "OutOfCover";
inline constexpr char EXTRA_LAYER[] = "Extra";

/// On an out-of-cover point: the agent that took it.
inline constexpr char DATA_KEY_HIDDEN_AGENT[] = "HiddenAgent";

} // namespace Halberd::SmartObjectHelper
