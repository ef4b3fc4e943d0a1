#pragma once

#include "game/data/abilities/TeamBonusConfig.h"

namespace Base {
class Json;
} // namespace Base

/// Reads the team bonuses of "JSON/Data/Soldier_Abilities".
namespace Halberd::TeamBonusParser {

/// A later row replaces an earlier one of the same id. Throws for an unknown bonus or logic type.
void Parse(std::string_view json, OrderedMap<uint32_t, Ref<TeamBonusConfig>>& idToTeamBonus);
void ParseDocument(const Json& document, OrderedMap<uint32_t, Ref<TeamBonusConfig>>& idToTeamBonus);

} // namespace Halberd::TeamBonusParser
