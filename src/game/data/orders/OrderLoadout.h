#pragma once

#include "base/types/Type.h"
#include "game/data/battle/GameMode.h"

namespace Halberd {

/// The id of the tactic chosen at each unlocked rank of an order, the first rank first.
struct TacticLoadout
{
    static void Describe(TypeBuilder<TacticLoadout>& type);

    std::vector<uint32_t> tactics;
};

/// The orders that a player has picked for one game mode, as the server keeps them: by their references.
struct OrderLoadout
{
    static void Describe(TypeBuilder<OrderLoadout>& type);

    GameMode gameMode{};
    std::vector<uint32_t> orders;
    OrderedMap<uint32_t, TacticLoadout> orderToTactics;
    uint32_t lastMissionId = 0;
};

} // namespace Halberd
