#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentId.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrderState.h"

namespace Quillon {
class AgentSet;
class ArchetypeModule;
class BehaviourModule;
} // namespace Quillon

namespace Halberd {

class Order;
class OrdersModel;

/// Carried by a team's order supervisor. It turns the state of each of its team's orders into the supervisor's tags,
/// which start and stop the orders' trees, relays those changes to the order watchers, and lets the order nodes reach
/// the order model, always for the carrier's own team.
class OrderModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(OrderModule, AbstractModule);

public:
    /// With the new main agent, also when it has not changed.
    Signal<OrderModule&, Quillon::Agent*> mainAgentChanged;

    /// After every change of state of one of the team's orders.
    Signal<OrderModule&, const OrderConfig&, OrderState> orderStateChanged;

    const Handle<Quillon::Agent>& mainAgent() const { return _mainAgent; }
    void SetMainAgent(Quillon::Agent* agent);

    /// The configuration of the team's playing order, or null.
    const OrderConfig* orderConfig() const;

    /// Ask the model to change the team's playing order, or its order of that id.
    bool ChangeOrderState(OrderState state);
    void ChangeOrderState(OrderState state, uint32_t orderId);
    void SetLockForNewState(uint32_t orderId, int lockMask);

    // For an order that the team does not have these give NONE, 0 and null.
    OrderState GetPlayingOrderState() const;
    OrderState GetOrderState(uint32_t orderId) const;
    float GetCooldownTimeLeft(uint32_t orderId) const;
    float GetTotalCooldownTime(uint32_t orderId) const;
    Quillon::AgentSet* GetOrderCandidates() const;
    void SetOrderCandidates(const Ref<Quillon::AgentSet>& candidates);

    /// Both indexes count from 0. False without a playing order, and for a rank that it does not have.
    bool IsTacticActive(int rankIndex, int tacticIndex) const;

    /// Seconds. Only while the playing order is active; it never ends before now.
    void ExpendOrderDuration(float seconds);
    void ReduceOrderCooldown(uint32_t orderId, float seconds);
    void ReduceOrderNextCooldown(float seconds);

    /// Of any team, in loadout order; null for a team that has no orders.
    const std::vector<Ref<OrderConfig>>* GetTeamConfigs(std::string_view team) const;

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    const std::string& OwnTeam() const;
    Ref<Order> PlayingOrder() const;
    Ref<Order> FindOrder(uint32_t orderId) const;

    void OnOrderStateChange(const OrderConfig& config, OrderState state);
    void OnMainAgentChanged(std::string_view team, Quillon::AgentId agentId);

    Handle<Quillon::Environment> _environment;
    Handle<OrdersModel> _ordersModel;
    Handle<Quillon::ArchetypeModule> _archetype;
    Handle<Quillon::BehaviourModule> _behaviourModule;
    Handle<Quillon::Agent> _mainAgent;
};

} // namespace Halberd
