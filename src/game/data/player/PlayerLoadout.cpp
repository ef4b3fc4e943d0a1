/*
 * Keeps the picked soldiers, orders and tactics, and converts between them and the server's form:
 * the getters translate outwards, the Sync methods inwards. SyncOrders and the tactic getter look
 * up per-order entries, which InitTactics, or UnlockOrderRank for a single order, must have
 * created before.
 */
#include "game/data/player/PlayerLoadout.h"

#include "base/containers/Lists.h"
#include "game/data/SyncMarks.h"
#include "game/data/orders/OrderLoadout.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldierLoadout.h"
#include "game/helpers/battle/OrdersHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"

namespace Halberd {
namespace {

constexpr int FIRST_TACTIC = 0;

PlayerLoadout::Tactics LockedTactics()
{
    return PlayerLoadout::Tactics(OrderConfig::RANK_COUNT, OrdersHelper::LOCKED_TACTIC);
}

uint32_t ToOrderId(uint32_t orderReference)
{
    return static_cast<uint32_t>(OrderIdHelper::OrderCRCToId().At(orderReference));
}

} // namespace

void PlayerLoadout::Describe(TypeBuilder<PlayerLoadout>& type)
{
    type.Mark(SyncProperty());
    type.Field("gameMode", &PlayerLoadout::gameMode);
    type.Field("referenceId", &PlayerLoadout::referenceId);
    type.Field("selectedSoldierByGridIndex", &PlayerLoadout::selectedSoldierByGridIndex);
    type.Field("selectedOrderIds", &PlayerLoadout::selectedOrderIds);
    type.Field("lastMissionId", &PlayerLoadout::lastMissionId);
}

PlayerLoadout::PlayerLoadout(GameMode gameMode, uint32_t referenceId, uint32_t lastMissionId)
    : gameMode(gameMode), referenceId(referenceId), lastMissionId(lastMissionId)
{
}

std::vector<uint32_t> PlayerLoadout::GetSelectedOrderRefsComputed() const
{
    std::vector<uint32_t> references;
    for (const uint32_t orderId : selectedOrderIds) {
        references.push_back(OrderIdHelper::OrderIdToCRC().At(static_cast<int>(orderId)));
    }
    return references;
}

std::vector<uint32_t> PlayerLoadout::GetSelectedTacticRefsComputed(const OrdersConfigModel& ordersConfig) const
{
    std::vector<uint32_t> tacticIds;
    for (const uint32_t orderId : selectedOrderIds) {
        const OrderConfig& order = *ordersConfig.ordersById.At(orderId);
        const Tactics& choices = orderIdToTactics.At(orderId);
        for (int rank = 0; rank < Count(choices); ++rank) {
            // Locked ranks add nothing. Choices of 0, 1, locked, locked give two ids: the first
            // rank's first tactic and the second rank's second.
            if (const int choice = At(choices, rank); choice != OrdersHelper::LOCKED_TACTIC) {
                tacticIds.push_back(At(At(order.ranks, rank).tactics, choice).id);
            }
        }
    }
    return tacticIds;
}

void PlayerLoadout::InitTactics(const OrderedMap<uint32_t, int>& orderReferenceToUnlockedRanks,
                                const OrderedMap<uint32_t, Ref<OrderConfig>>& ordersById)
{
    for (const auto& [orderId, order] : ordersById) {
        const int unlockedRanks = orderReferenceToUnlockedRanks.GetOr(order->idCRC, 0);
        Tactics& choices = orderIdToTactics.Set(orderId, LockedTactics());
        // With 2 ranks unlocked the order gets 0, 0, locked, locked. The minimum keeps a larger
        // count from writing past the end.
        std::fill_n(choices.begin(), std::min(unlockedRanks, Count(choices)), FIRST_TACTIC);
    }
}

void PlayerLoadout::UnlockOrderRank(uint32_t orderId, int rankIndex)
{
    // Adds a fully locked entry for a new order and keeps the choices of a known one. `rankIndex`
    // counts from 0 here, unlike OrderTacticConfig::rankIndex.
    orderIdToTactics.TryAdd(orderId, LockedTactics());
    At(orderIdToTactics.At(orderId), rankIndex) = FIRST_TACTIC;
}

void PlayerLoadout::SyncSoldiers(const SoldierLoadout& soldierLoadout)
{
    selectedSoldierByGridIndex = soldierLoadout.soldiers;
}

void PlayerLoadout::SyncOrders(const OrderLoadout& orderLoadout, const OrdersConfigModel& ordersConfig)
{
    // Drops the former selection first, so slots that the saved loadout doesn't fill end up empty.
    // It may name at most ORDER_MAX_COUNT orders.
    selectedOrderIds.assign(ORDER_MAX_COUNT, EMPTY_ORDER_SLOT);
    for (int slot = 0; slot < Count(orderLoadout.orders); ++slot) {
        At(selectedOrderIds, slot) = ToOrderId(At(orderLoadout.orders, slot));
    }

    // The result is ignored: choices made before a stop stay, and the remaining ranks keep what
    // they had.
    orderLoadout.ForEachTacticChoice(ordersConfig, [this](uint32_t orderId, int rank, int choice) {
        At(orderIdToTactics.At(orderId), rank) = choice;
    });
}

bool PlayerLoadout::AreOrdersNotInitialized() const
{
    // One missing part is enough. Of the slots the first alone is checked, so an empty second slot
    // still counts as initialized.
    return selectedOrderIds.empty() || selectedOrderIds.front() == EMPTY_ORDER_SLOT || orderIdToTactics.IsEmpty();
}

} // namespace Halberd
