#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The daily challenge of solo PvP.
struct PvpBonusMission
{
    static void Describe(TypeBuilder<PvpBonusMission>& type);

    /// An action of the objectives, and its parameters.
    uint32_t action = 0;
    std::string varA;
    std::string varB;
    std::string varC;

    int quantity = 0;
    int currentQuantity = 0;

    /// A loot table.
    uint32_t rewardReference = 0;

    /// Comes from the objectives' configuration.
    std::string descriptionKey;
};

} // namespace Halberd
