#pragma once

#include "game/data/abilities/BalancingConfig.h"

namespace Base {
class Json;
} // namespace Base

/// Reads the balancing rows of "JSON/Data/Soldier_Abilities".
namespace Halberd::BalancingConfigParser {

/// Skips a row whose function id has no "_", and throws when what follows the first one is not a number.
void Parse(std::string_view json, BalancingTable& soldierIdToBalancingDatas,
           BalancingTable& teamBonusIdToBalancingDatas);
void ParseDocument(const Json& document, BalancingTable& soldierIdToBalancingDatas,
                   BalancingTable& teamBonusIdToBalancingDatas);

} // namespace Halberd::BalancingConfigParser
