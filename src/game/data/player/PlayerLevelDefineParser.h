#pragma once

#include "base/types/Type.h"

namespace Base {
class Json;
} // namespace Base

/// Reads the level curve and the energy caps from the player economy file. Its tables are indexed by the player's
/// level, so each begins with a 0.
namespace Halberd::PlayerLevelDefineParser {

struct LevelRow
{
    static void Describe(TypeBuilder<LevelRow>& type);

    /// The experience needed to pass the level.
    int xpForIncrease = 0;

    /// Given on reaching it.
    uint32_t lootTableId = 0;
};

struct EnergyRow
{
    static void Describe(TypeBuilder<EnergyRow>& type);

    int campaignCap = 0;
    int arenaCap = 0;
};

struct Root
{
    static void Describe(TypeBuilder<Root>& type);

    std::vector<LevelRow> levels;
    std::vector<EnergyRow> energies;
};

Root ParseRoot(std::string_view json);
Root ParseRootDocument(const Json& document);

/// Appends to both lists.
void Parse(const std::vector<LevelRow>& levelRows, std::vector<int>& thresholds, std::vector<uint32_t>& lootTables);

/// Replaces the caps of the campaign's energy and the arena's.
void Parse(const std::vector<EnergyRow>& energyRows, OrderedMap<uint32_t, std::vector<int>>& itemIdToPlayerLevelCap);

} // namespace Halberd::PlayerLevelDefineParser
