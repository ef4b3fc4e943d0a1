#pragma once

#include "base/types/Type.h"
#include "game/data/stats/StatDescripton.h"
#include "game/data/stats/StatFormulas.h"

namespace Base {
class Json;
} // namespace Base

/// Reads "JSON/Data/Combat_Stat", apart from its fire types.
namespace Halberd::CombatStatParser {

/// Replaces the descriptions and all three formula tables. Throws for a stat with two power modifiers.
void Parse(std::string_view json, OrderedMap<int, StatDescripton>& statDescriptionsById, StatFormulas& formulas);
void ParseDocument(const Json& document, OrderedMap<int, StatDescripton>& statDescriptionsById, StatFormulas& formulas);

/// The value of the StatType of this name, in any letter case. Any other name has a negative key.
int GetStatKey(std::string_view statId);

} // namespace Halberd::CombatStatParser
