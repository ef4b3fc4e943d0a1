#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattleTechConfig.h"

namespace Halberd {

class SoldierLoadoutConfig;

/// Every battle, with the battle techs and the loadouts that battles name.
class BattlesConfigModel final : public ConfigModel
{
    DECLARE_TYPE(BattlesConfigModel, ConfigModel);

public:
    static constexpr int BATTLE_TECH_COUNT_MAX = 3;

    void Reset() override
    {
        battlesById.Clear();
        battleTechById.Clear();
        soldierLoadoutsById.Clear();
        soldierLoadoutInstancesById.Clear();
    }

    OrderedMap<int64_t, Ref<BattleConfig>> battlesById;
    OrderedMap<uint32_t, Ref<BattleTechConfig>> battleTechById;

    /// The templates, and their instances for single soldiers under the merged id.
    OrderedMap<int64_t, Ref<SoldierLoadoutConfig>> soldierLoadoutsById;
    OrderedMap<int64_t, Ref<SoldierLoadoutConfig>> soldierLoadoutInstancesById;
};

} // namespace Halberd
