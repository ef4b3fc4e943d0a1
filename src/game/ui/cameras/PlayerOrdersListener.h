#pragma once

#include "base/object/Delegate.h"
#include "base/object/Handle.h"
#include "base/object/Ref.h"

#include <vector>

namespace Quillon {
class AgentSet;
} // namespace Quillon

namespace Halberd {

class Order;
class OrderConfig;
class OrdersModel;
enum class OrderState;

/// Lets a battle camera or an order view hear the player's orders change state and the manual abilities that they
/// offer: a camera makes room above the soldiers while the player picks a target. Bind at the battle's set-up, unbind
/// at its end. A handler left empty is not bound.
class PlayerOrdersListener
{
public:
    struct Handlers
    {
        Delegate<void(const OrderConfig&, OrderState)> orderStateChanged;
        Delegate<void(Quillon::AgentSet*)> manualAbilityCandidatesChanged;
        Delegate<void(bool)> manualAbilityCompleted;
    };

    /// Binds the orders that the player's team has now, once each; nothing when the team has no orders.
    void Bind(OrdersModel* ordersModel, const Handlers& handlers);
    void Unbind();

private:
    Handlers _handlers;
    Handle<OrdersModel> _ordersModel;
    std::vector<Ref<Order>> _boundOrders;
    bool _areManualAbilitySignalsBound = false;
};

} // namespace Halberd
