#pragma once

#include "base/types/Type.h"
#include "game/data/stats/StatType.h"

namespace Halberd {

/// What a piece of gear adds to one battle stat.
struct StatBonus
{
    static void Describe(TypeBuilder<StatBonus>& type);

    StatType statId = StatType::BS_HP;
    float bonusValue = 0;

    std::string ToString() const;
    bool operator==(const StatBonus&) const = default;
};

} // namespace Halberd
