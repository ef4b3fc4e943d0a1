/*
 * Records the soldier on each tile and signals every change to the scene.
 */
#include "game/data/deployment/PickTeam3DModel.h"

#include "game/data/soldiers/SoldierConfig.h"

namespace Halberd {

void PickTeam3DModel::SetPickSoldierSelectedTile(int index, Ref<SoldierConfig> config)
{
    if (index >= 0) {
        soldierConfigs.Set(index, config);
        pickSoldierSelectedTile.Execute(index, config.Get());
    }
}

void PickTeam3DModel::ClearPickSoldierSelectedTile(int index)
{
    if (index >= 0) {
        // Fetched before the tile is emptied, so the signal can still name the soldier who leaves;
        // a tile never filled gives null.
        const Ref<SoldierConfig> config = soldierConfigs.GetOr(index, nullptr);
        clearSoldierSelectedTile.Execute(index, config.Get());
        soldierConfigs.Set(index, nullptr);
    }
}

int PickTeam3DModel::FindIdFromSoldierConfig(const SoldierConfig* config) const
{
    for (const auto& [index, shown] : soldierConfigs) {
        // Cleared tiles hold null, so without the first test a null argument would match one of
        // them.
        if (config && shown == config) {
            return index;
        }
    }
    return -1;
}

} // namespace Halberd
