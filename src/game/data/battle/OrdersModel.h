#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/orders/Order.h"

#include <span>

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class OrdersConfigModel;

/// The orders of both teams in the battle at hand. A team's playing order is the one that it launched last.
///
/// FindOrder and PlayingOrder give an order, or null; read it, lock it and bind its signals directly. What others must
/// hear of goes through the operations here, which ignore null:
///
///     orders.SetOrderState(orders.PlayingOrder(team), OrderState::ACTIVE);
class OrdersModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(OrdersModel, AbstractStateModel);

public:
    enum class CandidateMode
    {
        ORDER,
        NONE,
    };

    using TacticsByOrder = OrderedMap<uint32_t, std::vector<int>>;

    static constexpr uint32_t NO_ORDER = std::numeric_limits<uint32_t>::max();

    /// Replaces the team's orders, but not its playing order. A loadout's empty slot gives no order. Throws, with
    /// nothing changed, for an unknown id.
    void SetOrdersSelection(const OrdersConfigModel& configs, const std::string& team,
                            std::span<const uint32_t> orderIds, const TacticsByOrder& orderToTactics = {});

    Ref<Order> FindOrder(std::string_view team, uint32_t id) const;
    Ref<Order> PlayingOrder(std::string_view team) const { return _teamToPlayingOrder.GetOr(team, nullptr); }
    /// Whatever its state: the playing order is the one that last entered INIT.
    bool IsAnyOrderPlayingForTeam(std::string_view team) const { return PlayingOrder(team) != nullptr; }

    // For an absent order these give NO_ORDER, false and NONE.
    uint32_t GetPlayingOrderId(std::string_view team) const;
    bool IsPlayingOrder(std::string_view team, uint32_t id) const;
    OrderState GetOrderState(std::string_view team, uint32_t id) const;
    OrderState GetPlayingOrderState(std::string_view team) const;

    /// INIT makes it its team's playing order first.
    void SetOrderState(const Ref<Order>& order, OrderState state);

    /// Makes the player's order the playing one without changing its state.
    void FakeOrder(const OrderConfig& config);

    void SetOrderCandidates(const Ref<Order>& order, const Ref<Quillon::AgentSet>& candidates);
    void SetOrderMainAgentId(const Ref<Order>& order, Quillon::AgentId agentId);
    void SetOrderTarget(Quillon::AgentId agentId) { orderTargetSelected.Execute(agentId); }
    void UnsetOrderTarget();

    /// Counts a tactic of the team's playing order, and announces it if that is the player's.
    void StartOrderTactic(std::string_view team, int rankIndex);

    /// Lengthens, or with negative seconds shortens, the remaining time of the team's playing order while it is
    /// active.
    void ExpendPlayingOrderDuration(std::string_view team, float seconds);
    /// Logs an error for an absent order.
    void ReduceOrderCooldown(std::string_view team, uint32_t id, float seconds);
    /// Seconds that the team's playing order takes off its next cooldown.
    void ReducePlayingOrderNextCooldown(std::string_view team, float seconds);

    /// Hastens the cooldowns of a team that has lost a soldier.
    void UpdateCooldownBoost(const OrdersConfigModel& configs, std::string_view team);

    /// Index 0 is the first button, and any other the second.
    void EnableDisableOrder(int index, bool disable);

    CandidateMode CurrentCandidateMode() const { return _candidateMode; }
    void ChangeCandidateMode(CandidateMode mode);

    /// Drops all listeners and disposes the orders, which stay listed for the battle's report.
    void EndBattle();
    void Clear();
    void Destroy() override;

    /// In the order of selection.
    OrderedMap<std::string, std::vector<Ref<OrderConfig>>> teamToConfigs;

    bool disableFirstOrder = false;
    bool disableSecondOrder = false;

    /// The player may back out of choosing a target.
    bool allowCancel = true;

    /// The soldier whose ability the player is aiming.
    Handle<Quillon::Agent> manualAbilityOrigin;

    /// With the button's index.
    Signal<int, bool> disableOrder;
    Signal<> ordersAvailable;

    /// With the order's team.
    Signal<std::string_view, Quillon::AgentId> mainAgentChanged;
    Signal<Quillon::AgentSet*> candidatesChanged;
    Signal<Quillon::AgentId> orderTargetSelected;

    /// With the candidates of the player's playing order, or null.
    Signal<Quillon::AgentSet*> orderTargetUnselected;
    Signal<CandidateMode> candidateModeChanged;

    // Raised by the soldier controls.
    Signal<Quillon::Agent&, Quillon::SmartObject&> soldierSwapped;
    Signal<Quillon::AgentSet*> manualAbilityCandidatesChanged;
    Signal<bool> manualAbilityCompleted;

private:
    void RemoveOrders(std::string_view team);
    void DisposeOrders();

    std::vector<Ref<Order>> _orders;
    OrderedMap<std::string, Ref<Order>> _teamToPlayingOrder;
    CandidateMode _candidateMode = CandidateMode::NONE;
};

} // namespace Halberd
