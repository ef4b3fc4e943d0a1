#pragma once

#include <string>
#include <string_view>

/// The behaviour archetypes that the code refers to.
namespace Halberd::ArchetypeHelper {

inline constexpr char LONG_RANGE_NAME[] = "LongRangeArchetype";
inline constexpr char BASIC_NAME[] = "BasicArchetype";
inline constexpr char TANK_NAME[] = "TankArchetype";
inline constexpr char LONG_RANGE_PATH[] = "Archetype/Base/LongRangeArchetype";
inline constexpr char BASIC_PATH[] = "Archetype/Base/BasicArchetype";
inline constexpr char TANK_PATH[] = "Archetype/Base/TankArchetype";
inline constexpr char TEAM_BONUSES_PATH[] = "Archetype/TeamBonuses";
inline constexpr char BATTLE_TECH_PATH[] = "Archetype/BattleTechs";

std::string FormFullPath(std::string_view root, std::string_view archetypeName);

/// How early soldiers of this archetype, given by name or path, get to choose a cover; higher is earlier.
int GetCoverPriority(std::string_view archetypeKey);
bool HasNoCover(int priority);

} // namespace Halberd::ArchetypeHelper
