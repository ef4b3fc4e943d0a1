#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Global.h"

#include <array>

namespace Halberd {

/// The tables from which every soldier's stats and power are computed: `Global<StatFormulas>()`. Start-up fills them
/// from the combat stat file.
struct StatFormulas
{
    /// Offense, defense and skill; see Stat::GradeModIndex.
    using GradeMods = std::array<float, 3>;

    /// The two keys of the power modifiers that are not stats. Like all such keys they are negative.
    static constexpr int DPS_MOD = -1;
    static constexpr int ABILITY_PASSIVE_ONE_MOD = -2;

    /// Rank 1 first.
    std::vector<float> rankToRankMod;

    /// Grade 0 first.
    std::vector<GradeMods> gradeToGradMod;

    OrderedMap<int, float> battleStatIdToPowerMod;
};

} // namespace Halberd
