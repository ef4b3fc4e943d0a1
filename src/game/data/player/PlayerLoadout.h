#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

class OrderConfig;
class OrdersConfigModel;
struct OrderLoadout;
struct SoldierLoadout;

/// The squad that the player last prepared for one game mode and one campaign, event or assignment. Orders go by their
/// small ids here; the server knows them by their references.
class PlayerLoadout final : public Object
{
    DECLARE_TYPE(PlayerLoadout, Object);

public:
    /// For each rank of an order, the index of the chosen tactic or OrdersHelper::LOCKED_TACTIC.
    using Tactics = std::vector<int>;

    static constexpr int ORDER_MAX_COUNT = 2;
    /// The order id of a slot that holds no order.
    static constexpr uint32_t EMPTY_ORDER_SLOT = 0;

    static void Describe(TypeBuilder<PlayerLoadout>& type);

    PlayerLoadout() = default;
    PlayerLoadout(GameMode gameMode, uint32_t referenceId, uint32_t lastMissionId);

    /// The selection as the server wants it. Both throw unless every slot holds an order.
    std::vector<uint32_t> GetSelectedOrderRefsComputed() const;
    std::vector<uint32_t> GetSelectedTacticRefsComputed(const OrdersConfigModel& ordersConfig) const;

    /// Chooses the first tactic at each unlocked rank of every order, and locks the other ranks.
    void InitTactics(const OrderedMap<uint32_t, int>& orderReferenceToUnlockedRanks,
                     const OrderedMap<uint32_t, Ref<OrderConfig>>& ordersById);

    /// Opens one rank, at its first tactic.
    void UnlockOrderRank(uint32_t orderId, int rankIndex);

    void SyncSoldiers(const SoldierLoadout& soldierLoadout);

    /// After InitTactics. Stops with a warning at a tactic for which the configuration has no rank.
    void SyncOrders(const OrderLoadout& orderLoadout, const OrdersConfigModel& ordersConfig);

    bool AreOrdersNotInitialized() const;

    /// Takes the soldiers off the grid. Orders and tactics stay.
    void Clear() { selectedSoldierByGridIndex.Clear(); }

    GameMode gameMode{};
    uint32_t referenceId = 0;
    OrderedMap<int, uint32_t> selectedSoldierByGridIndex;

    /// One for each slot, 0 where it is empty.
    std::vector<uint32_t> selectedOrderIds = std::vector<uint32_t>(ORDER_MAX_COUNT);
    OrderedMap<uint32_t, Tactics> orderIdToTactics;
    uint32_t lastMissionId = 0;
};

} // namespace Halberd
