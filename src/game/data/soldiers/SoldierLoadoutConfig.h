#pragma once

#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/StatType.h"

namespace Halberd {

/// A fixed progression that the designers give to the enemies and the preselected soldiers of a battle. The file holds
/// templates; SoldierLoadoutConfigHelper makes an instance of one for each soldier that uses it.
class SoldierLoadoutConfig final : public Object
{
    DECLARE_TYPE(SoldierLoadoutConfig, Object);

public:
    /// Of an instance, the merged id.
    int64_t id = std::numeric_limits<int64_t>::min();
    std::string name;

    /// Decimal text.
    std::string weaponTier;
    std::vector<UnlockableType> unlockables;
    Ref<SoldierProgression> soldierProgression = New<SoldierProgression>();

    /// Multipliers of the computed stats: 1 changes nothing, and 0 wipes the stat out.
    OrderedMap<StatType, float> statIdToPercentage;

    static int64_t MergeSoldierLoadoutID(int64_t loadoutId, int soldierReferenceId);

    SoldierLoadoutConfig() = default;

    /// An instance of a template. It has a progression of its own, in which the template's unlockables are granted.
    SoldierLoadoutConfig(const SoldierLoadoutConfig& other);
};

} // namespace Halberd
