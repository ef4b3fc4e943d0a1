/*
 * Turns a saved loadout, with its references and tactic ids, into small order ids and 0-or-1
 * choices. ForEachTacticChoice maps a reference to an order id, looks the order up in the
 * configuration and leaves its ranks to ForEachChoice. Nothing is collected here: the callback
 * stores what it receives, as PlayerLoadout::SyncOrders does.
 */
#include "game/data/orders/OrderLoadout.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/SyncMarks.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/helpers/ids/OrderIdHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr int FIRST_TACTIC = 0;
constexpr int SECOND_TACTIC = 1;

/// False when there is no order, or it lacks one of the ranks. An empty loadout needs neither.
bool ForEachChoice(uint32_t orderId, const OrderConfig* order, const TacticLoadout& loadout,
                   FunctionRef<void(uint32_t orderId, int rank, int choice)> choose)
{
    for (int rank = 0; rank < Count(loadout.tactics); ++rank) {
        // Ranks already visited have reached the callback by now, so a false result doesn't mean
        // that nothing was handed over.
        if (!order || !HasIndex(order->ranks, rank) || At(order->ranks, rank).tactics.empty()) {
            return false;
        }
        // An id other than the first tactic's counts as the second. With tactics 11 and 12
        // configured, a saved 11 gives 0 and a saved 12 gives 1.
        const bool isFirst = At(loadout.tactics, rank) == At(order->ranks, rank).tactics.front().id;
        choose(orderId, rank, isFirst ? FIRST_TACTIC : SECOND_TACTIC);
    }
    return true;
}

} // namespace

void TacticLoadout::Describe(TypeBuilder<TacticLoadout>& type)
{
    type.Field("tactics", &TacticLoadout::tactics).Mark(SyncProperty());
}

void OrderLoadout::Describe(TypeBuilder<OrderLoadout>& type)
{
    type.Mark(SyncProperty());
    type.Field("gameMode", &OrderLoadout::gameMode);
    type.Field("orders", &OrderLoadout::orders);
    type.Field("orderToTactics", &OrderLoadout::orderToTactics);
    type.Field("lastMissionId", &OrderLoadout::lastMissionId);
}

bool OrderLoadout::ForEachTacticChoice(const OrdersConfigModel& ordersConfig,
                                       FunctionRef<void(uint32_t orderId, int rank, int choice)> choose) const
{
    for (const auto& [reference, loadout] : orderToTactics) {
        // A reference that names no order of this build is misconfigured like any other, not a reason to throw.
        const auto orderId = static_cast<uint32_t>(OrderIdHelper::OrderCRCToId().GetOr(reference, 0));
        const Ref<OrderConfig> order = ordersConfig.ordersById.GetOr(orderId, nullptr);
        if (!ForEachChoice(orderId, order.Get(), loadout, choose)) {
            LiveLogger::LogWarning(fmt::format("Order : {} is not correcly configured", reference));
            return false;
        }
    }
    return true;
}

} // namespace Halberd
