#pragma once

#include "base/log/Console.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A guild's name with a joiner between two emoji: "Ann 👩‍🚀", woman, joiner, rocket.
inline constexpr const char* ANN_ASTRONAUT = "Ann \U0001F469\u200D\U0001F680";

/// What the start of an older build of the server leaves in a players' file that this one wrote, as the statements
/// that leave it, for a file that has a guild named ANN_ASTRONAUT.
struct OlderServerStart
{
    /// Which build it is.
    const char* name;
    std::array<const char*, 3> statements;
    /// Why this server's next start makes the guilds' index anew.
    const char* reason;
};

inline void PrintTo(const OlderServerStart& start, std::ostream* out)
{
    *out << start.name;
}

/// Each as a dump of the file shows it after one: every guild's skeletons worked out again by that build's own
/// definition, which keeps the joiner of ANN_ASTRONAUT where the other names have the skeletons that this server gives
/// them, and the version of that definition in a table that the build makes again. The build of c6c044dc also writes
/// every guild's rows of the index again, as this server would, and its triggers as they were.
inline constexpr std::array<OlderServerStart, 2> OLDER_SERVER_STARTS{{
    {"AfterTheStartOfC6c044dc",
     {"CREATE TABLE guild_skeletons (id INTEGER PRIMARY KEY, version TEXT NOT NULL)",
      "INSERT INTO guild_skeletons VALUES(1,'as written and in capitals, 3 ICU 72.1')",
      "UPDATE guilds SET skeleton = 'Ann \U0001F469\u200D\U0001F680', upper_skeleton = 'ANN "
      "\U0001F469\u200D\U0001F680' "
      "WHERE json_extract(record, '$.name') = 'Ann \U0001F469\u200D\U0001F680'"},
     "the file has a table guild_skeletons, which an older server makes at its start"},
    {"AfterTheStartOf74a0c3f4",
     {"CREATE TABLE guild_skeletons (id INTEGER PRIMARY KEY, version TEXT NOT NULL)",
      "INSERT INTO guild_skeletons VALUES(1,'as written and in capitals, 2 ICU 72.1')",
      "UPDATE guilds SET skeleton = 'Ann \U0001F469\u200D\U0001F680', upper_skeleton = 'ANN "
      "\U0001F469\u200D\U0001F680' "
      "WHERE json_extract(record, '$.name') = 'Ann \U0001F469\u200D\U0001F680'"},
     "the file has a table guild_skeletons, which an older server makes at its start"},
}};

/// Names that the game shows as ANN_ASTRONAUT: without its joiner, as the game draws it where a face lacks the joined
/// emoji; itself; in capitals; in fullwidth letters; with a Cyrillic A.
inline constexpr std::array<const char*, 5> ANN_ASTRONAUT_TWINS{
    "Ann \U0001F469\U0001F680",
    "Ann \U0001F469\u200D\U0001F680",
    "ANN \U0001F469\u200D\U0001F680",
    "\uFF21\uFF4E\uFF4E \U0001F469\u200D\U0001F680",
    "\u0410nn \U0001F469\u200D\U0001F680",
};

/// What the server's starts among the lines gave as their reasons to make the guilds' index anew, a text to a start, in
/// their order.
inline std::vector<std::string> ReasonsForANewGuildIndex(const std::vector<Base::LogLine>& lines)
{
    constexpr std::string_view MADE_ANEW = "The guilds' index is made anew, and every guild indexed again, ";
    constexpr std::string_view REASONS = " of them: ";
    std::vector<std::string> reasons;
    for (const Base::LogLine& line : lines) {
        const size_t reasonsAt = line.text.find(REASONS);
        if (line.text.starts_with(MADE_ANEW) && reasonsAt != std::string::npos) {
            reasons.push_back(line.text.substr(reasonsAt + REASONS.size()));
        }
    }
    return reasons;
}

} // namespace Testing
