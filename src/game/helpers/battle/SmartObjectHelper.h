#pragma once

/// The layers of the smart objects in a battle.
namespace Halberd::SmartObjectHelper {

inline constexpr char WEAPON_LAYER[] = "Weapon";
inline constexpr char COVER_LAYER[] = "Cover";
inline constexpr char OUT_OF_COVER_LAYER[] = "OutOfCover";
inline constexpr char EXTRA_LAYER[] = "Extra";

} // namespace Halberd::SmartObjectHelper
