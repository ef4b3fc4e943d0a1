#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "game/battle/modules/OrderModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/data/orders/OrderState.h"

namespace Halberd {

class OrdersModel;
class SoldierOrdersModel;

// The nodes through which the order supervisor's and the soldiers' trees drive their team's orders, and switch the
// player's order and casting controls. Those that change an order go through the order module of the running agent,
// or else of the supervisor registered under the agent key "OrderSupervisor".

/// Asks for a state of the own team's playing order. The supervisor's module serves an agent that has none; a
/// supervisor without one leaves the node nothing to do.
class AbstractChangeOrderStateActionNode : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(AbstractChangeOrderStateActionNode, AbstractGenericActionNode);

public:
    static constexpr char SUPERVISOR_KEY[] = "OrderSupervisor";

protected:
    bool Complete() override;
    virtual OrderState orderState() const = 0;
    virtual void ApplyAction(OrderModule& module) { module.ChangeOrderState(orderState()); }
};

/// "Combat/Order/Start splash order".
class StartOrderSplashActionNode final : public AbstractChangeOrderStateActionNode
{
    DECLARE_TYPE(StartOrderSplashActionNode, AbstractChangeOrderStateActionNode);

    OrderState orderState() const override { return OrderState::SPLASH; }
};

/// "Combat/Order/Start target selection order".
class StartOrderTargetSelectionActionNode final : public AbstractChangeOrderStateActionNode
{
    DECLARE_TYPE(StartOrderTargetSelectionActionNode, AbstractChangeOrderStateActionNode);

    OrderState orderState() const override { return OrderState::TARGET_SELECTION; }
};

/// "Combat/Order/Start cooldown order".
class StartOrderCooldownActionNode final : public AbstractChangeOrderStateActionNode
{
    DECLARE_TYPE(StartOrderCooldownActionNode, AbstractChangeOrderStateActionNode);

    OrderState orderState() const override { return OrderState::COOLDOWN; }
};

/// "Combat/Order/Ready order". Parameter 0, optional: the number of one of the player's orders, counting from 1; 0 or
/// none for all of them. Each order's locks give way to the cooldown lock alone and the order becomes ready; an active
/// playing order is stopped before a single order is made ready.
class ReadyOrderActionNode final : public AbstractChangeOrderStateActionNode
{
    DECLARE_TYPE(ReadyOrderActionNode, AbstractChangeOrderStateActionNode);

    bool Complete() override;
    OrderState orderState() const override { return OrderState::READY; }
    void ApplyAction(OrderModule& module) override;
    static void MakeReady(OrderModule& module, uint32_t orderId);

    int _index = -1;
};

/// "Combat/Order/Reduce Order Active Cooldown". Parameter 0: the number of one of the player's orders, counting from
/// 1, or 0 for all; parameter 1: seconds taken from the cooldown of each that is cooling down.
class ReduceOrderActiveCooldownActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(ReduceOrderActiveCooldownActionNode, AbstractGenericActionNode);

public:
    static constexpr char SUPERVISOR_KEY[] = "OrderSupervisor";

private:
    bool Complete() override;
    void ApplyAction(OrderModule& module);
    void Reduce(OrderModule& module, uint32_t orderId) const;

    int index = -1;
    float reduceCooldownTime = 0;
};

/// "Combat/Order/Get order candidates". Output 0: the candidates of the own team's playing order.
class GetOrderCandidatesActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(GetOrderCandidatesActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Set order candidates". Parameter 0: the set that becomes the playing order's candidates.
class SetOrderCandidatesActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(SetOrderCandidatesActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Get order main agent". Output 0: the module's main agent.
class GetOrderMainAgentActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(GetOrderMainAgentActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Set order main agent". Parameter 0: the module's new main agent. The order model keeps its own.
class SetOrderMainAgentActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(SetOrderMainAgentActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Expend order duration". Parameter 0: seconds added to the playing order while it is active.
class ExpendOrderDurationActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(ExpendOrderDurationActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Reduce order next cooldown". Parameter 0: seconds taken from the playing order's next cooldown.
class ReduceOrderNextCooldownActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(ReduceOrderNextCooldownActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Is tactic active". Parameter 0: a rank; parameter 1: a tactic, both counting from 1. Succeeds when
/// the playing order has selected that tactic for that rank.
class IsTacticActiveActionNode final : public AbstractGenericActionNode<OrderModule>
{
    DECLARE_TYPE(IsTacticActiveActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Order/Enable-Disable battle order". Parameter 0: the button, 0 for the first and any other for the second;
/// parameter 1: true to show it.
class EnableDisableOrderActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(EnableDisableOrderActionNode, ActionBehaviourNode);

    bool Complete() override;
    void ApplyAction(OrdersModel& model);
};

/// "Combat/Order/Enable-Disable Order Cancel". Parameter 0: whether the player may back out of choosing a target.
class EnableDisableOrderCancelActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(EnableDisableOrderCancelActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// The base of the nodes that switch the player's casting controls. An invalid running agent fails them.
class AbstractSoldierOrdersActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AbstractSoldierOrdersActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    virtual void ApplyAction(SoldierOrdersModel& model) = 0;
};

/// "Combat/SoldierOrders/Enable-Disable Individual Auto". Parameter 0: whether tapping a soldier whose ability is not
/// ready switches its automatic casting.
class EnableIndividualAutoActionNode final : public AbstractSoldierOrdersActionNode
{
    DECLARE_TYPE(EnableIndividualAutoActionNode, AbstractSoldierOrdersActionNode);

    void ApplyAction(SoldierOrdersModel& model) override;
};

/// "Combat/SoldierOrders/Enable-Disable Switch Mode Button". Parameter 0: whether the order bar shows its mode button.
class EnableSwitchModeActionNode final : public AbstractSoldierOrdersActionNode
{
    DECLARE_TYPE(EnableSwitchModeActionNode, AbstractSoldierOrdersActionNode);

    void ApplyAction(SoldierOrdersModel& model) override;
};

/// "Combat/SoldierOrders/Set All Auto Mode": every soldier of the player casts by itself.
class SetAutoModeActionNode final : public AbstractSoldierOrdersActionNode
{
    DECLARE_TYPE(SetAutoModeActionNode, AbstractSoldierOrdersActionNode);

    void ApplyAction(SoldierOrdersModel& model) override;
};

} // namespace Halberd
