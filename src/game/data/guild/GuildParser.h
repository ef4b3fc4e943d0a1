#pragma once

#include "game/data/guild/GuildsConfigModel.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd::GuildParser {

/// Reads the nine tables of the guild file. Throws, naming table and row, at the first row that is wrong; the rows
/// before it stay in the model.
void Parse(std::string_view jsonText, GuildsConfigModel& model);
void ParseDocument(const Json& file, GuildsConfigModel& model);

} // namespace Halberd::GuildParser
