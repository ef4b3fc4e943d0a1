#pragma once

#include "game/data/arenas/ArenaConfigModel.h"

namespace Halberd {

namespace ArenaConfigParser {

/// Appends the spawn points of the arena file.
void ParseSpawns(std::string_view arenaText, std::vector<Vector3>& spawnPositions);

/// Builds the arenas, then the cinematics, then the arenas' lists of them. The arena file and the weather file must
/// list the arenas in the same order.
void Parse(std::string_view arenaText, std::string_view weatherText, ArenaConfigModel& model);

} // namespace ArenaConfigParser

namespace ArenaEnvironmentParser {

/// The names that a document lists as its "environments".
std::vector<std::string> Parse(std::string_view text);

} // namespace ArenaEnvironmentParser

} // namespace Halberd
