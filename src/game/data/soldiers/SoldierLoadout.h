#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

/// A team that the player has saved for a game mode, as the server sends it.
struct SoldierLoadout
{
    static void Describe(TypeBuilder<SoldierLoadout>& type);

    /// Tells the loadouts of one mode apart.
    uint32_t reference = 0;
    GameMode gameMode = {};

    /// Soldier ids by cell of the deployment grid.
    OrderedMap<int, uint32_t> soldiers;
    uint32_t lastMissionId = 0;
};

} // namespace Halberd
