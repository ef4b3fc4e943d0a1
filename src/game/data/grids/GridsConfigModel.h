#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/grids/GridConfig.h"

namespace Halberd {

/// The deployment grids, and the bonuses that their slots name.
class GridsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(GridsConfigModel, ConfigModel);

public:
    void Reset() override
    {
        idToGridConfig.Clear();
        idToBonus.Clear();
    }

    OrderedMap<std::string, Ref<GridConfig>> idToGridConfig;
    OrderedMap<std::string, BonusConfig> idToBonus;
};

} // namespace Halberd
