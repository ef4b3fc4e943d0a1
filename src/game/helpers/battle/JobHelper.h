#pragma once

/// The names of the agents' jobs. SOLDIER and DEPLOYED tell soldiers from the objects that they put down.
namespace Halberd::JobHelper {

inline constexpr char DPS_LABEL[] = "Dps";
inline constexpr char HEAL_LABEL[] = "Healer";
inline constexpr char TANK_LABEL[] = "Tank";
inline constexpr char SOLDIER[] = "Soldier";
inline constexpr char REFEREE[] = "Referee";
inline constexpr char DEPLOYED[] = "Deployed";

} // namespace Halberd::JobHelper
