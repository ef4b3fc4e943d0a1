#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

class SoldierConfig;

/// Which soldier stands on each tile of the scene behind the pick-team screen. A negative tile is ignored.
class PickTeam3DModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(PickTeam3DModel, AbstractStateModel);

public:
    void SetPickSoldierSelectedTile(int index, Ref<SoldierConfig> config);
    void ClearPickSoldierSelectedTile(int index);

    /// The first tile that shows the soldier, or -1.
    int FindIdFromSoldierConfig(const SoldierConfig* config) const;

    /// By tile. A cleared tile stays listed, with no soldier.
    OrderedMap<int, Ref<SoldierConfig>> soldierConfigs;

    /// With the tile and its soldier, who may be null. A tile is emptied after its signal.
    Signal<int, SoldierConfig*> pickSoldierSelectedTile;
    Signal<int, SoldierConfig*> clearSoldierSelectedTile;
};

} // namespace Halberd
