#pragma once

#include "game/data/stats/StatBonus.h"

namespace Halberd {

/// One of a soldier's gear slots at one gear level.
struct GearSlotConfig
{
    static void Describe(TypeBuilder<GearSlotConfig>& type);

    int slotId = 0;

    /// The piece that goes here.
    uint32_t gearItemId = 0;
    int gearLevel = 0;

    /// The soldier's level at which the piece can be equipped.
    int levelRequired = 0;

    /// What the slot gives while empty, and what it gives in place of that once the piece is equipped.
    std::vector<StatBonus> freeBonuses;
    std::vector<StatBonus> equippedBonuses;
};

} // namespace Halberd
