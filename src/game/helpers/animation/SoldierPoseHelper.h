#pragma once

/// The names of a soldier's animation poses.
namespace Halberd::SoldierPoseHelper {

inline constexpr char STAND[] = "Stand";
inline constexpr char RUN[] = "Run";
inline constexpr char SLOW_RUN[] = "Slow_Run";
inline constexpr char WALK[] = "Walk";
inline constexpr char CROUCH[] = "Crouch";
inline constexpr char SPRINT[] = "Sprint";
inline constexpr char FAST_WALK[] = "Fast_Walk";

} // namespace Halberd::SoldierPoseHelper
