/*
 * Unlocks an order's ranks strictly one after another, using the number of tactics stored for the
 * order as the number of ranks already unlocked.
 */
#include "server/routes/OrderRoutes.h"

#include "base/containers/Lists.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace GameServer {

using enum RuleCode;

void OrderRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::ORDER_UNLOCK, &OrderRoutes::UnlockRank);
}

void OrderRoutes::UnlockRank()
{
    const OrderConfig& order = *Referenced(_rules.ordersByReference, _form.Get<uint32_t>(RouteHelper::ORDER_REFERENCE));
    std::vector<uint32_t>& tacticIds = _record.orderLoadout.orderToTactics.GetOrAdd(order.idCRC).tactics;
    const int rankIndex = Count(tacticIds);
    // Ranks count from 1 in the form but from 0 in the list: with two tactics stored, only rank 3
    // passes, and only if the order has a third.
    Require(_form.Get<int>(RouteHelper::RANK) == rankIndex + 1 && HasIndex(order.ranks, rankIndex), INVALID_CHOICE,
            "That is not the order's next rank");

    const OrderRankConfig& rank = At(order.ranks, rankIndex);
    Require(_player.HasReached(order.unlockableTypeEnum) && _player.HasReached(rank.unlockableType), LOCKED,
            "The rank is locked");
    _player.Spend(ItemIdHelper::ORDER_CURRENCY, rank.cost);
    // Exactly one tactic is added per rank, which keeps the count right for the next unlock.
    tacticIds.push_back(At(rank.tactics, 0).id);
}

} // namespace GameServer
