#pragma once

#include "base/Namespaces.h"

#include <array>
#include <string_view>

/// The keys of the arena files, and how other files name an arena.
namespace Halberd::ArenaConfigHelper {

// Keys
inline constexpr char ROOT[] = "arenas";
inline constexpr char ROOT_ENVIRONMENTS[] = "environments";
inline constexpr char KEY_ID[] = "id";
inline constexpr char KEY_NAME[] = "name";
inline constexpr char KEY_SCENE[] = "scene";
inline constexpr char KEY_RENDER_SETTINGS[] = "settings";
inline constexpr char KEY_COVERS[] = "covers";
inline constexpr char KEY_ENVIRONMENT[] = "environment";
inline constexpr char ARENA_ROOT[] = "Arena_Define";
inline constexpr char WEATHERDAYPART_KEY[] = "Arena_Key";

// Weather
inline constexpr char WEATHER_NONE[] = "Weather_00";
inline constexpr char WEATHER_RAIN[] = "Weather_01";
inline constexpr char WEATHER_SNOW[] = "Weather_02";
inline constexpr char WEATHER_DUST[] = "Weather_03";
inline constexpr char WEATHER_ROOT[] = "Weather_Define";

// Times of day
inline constexpr char DAYPART_SUNRISE[] = "Time_00";
inline constexpr char DAYPART_DAY[] = "Time_01";
inline constexpr char DAYPART_SUNSET[] = "Time_02";
inline constexpr char DAYPART_DUSK[] = "Time_03";
inline constexpr char DAYPART_NIGHT[] = "Time_04";

// Environments
inline constexpr char URBAN_ENV[] = "Urban";
inline constexpr char DESERT_ENV[] = "Desert";
inline constexpr char SNOW_ENV[] = "Snow";
inline constexpr char FORESET_ENV[] = "Forest";
inline constexpr std::array<std::string_view, 4> ENVIRONMENTS{URBAN_ENV, DESERT_ENV, SNOW_ENV, FORESET_ENV};

/// "new york" gives the value of ArenaType::NEW_YORK. Throws FormatError for an unknown arena.
int ConvertNameReferenceToId(std::string_view name);

} // namespace Halberd::ArenaConfigHelper
