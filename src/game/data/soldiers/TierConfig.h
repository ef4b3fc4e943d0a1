#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halberd {

/// What the ranks cost for the soldiers of one rarity.
struct TierConfig
{
    uint32_t id = 0;
    std::string referenceId;

    /// The rank of a soldier who has just been unlocked.
    int startRank = 1;

    /// The soldier's tokens and the soft currency that it takes to reach each rank. Entry 0 is a filler.
    std::vector<int> tokens;
    std::vector<int> currency;
};

} // namespace Halberd
