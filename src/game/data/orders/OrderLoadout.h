#pragma once

#include "base/object/FunctionRef.h"
#include "base/types/Type.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

class OrdersConfigModel;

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

    /// Hands over, order by order and rank by rank, whether the saved tactic is the rank's first (0) or second (1).
    /// At the first order or rank that the configuration lacks it warns and stops: the orders before it keep their
    /// choices. False then.
    bool ForEachTacticChoice(const OrdersConfigModel& ordersConfig,
                             FunctionRef<void(uint32_t orderId, int rank, int choice)> choose) const;

    GameMode gameMode{};
    std::vector<uint32_t> orders;
    OrderedMap<uint32_t, TacticLoadout> orderToTactics;
    uint32_t lastMissionId = 0;
};

} // namespace Halberd
