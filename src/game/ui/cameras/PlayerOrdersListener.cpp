/*
 * Connects a set of handlers to the blue team's orders and to the model's manual ability signals,
 * and later disconnects them. Bind keeps the model, the handlers and each order it bound, and
 * Unbind works from that record alone, so the handlers must stay the same between the two calls.
 */
#include "game/ui/cameras/PlayerOrdersListener.h"

#include "base/containers/Lists.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderConfig.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

void PlayerOrdersListener::Bind(OrdersModel* ordersModel, const Handlers& handlers)
{
    const std::vector<Ref<OrderConfig>>* configs =
        ordersModel ? ordersModel->teamToConfigs.Find(TeamHelper::BLUE) : nullptr;
    // Leaves before anything is stored, so a null model or a team without orders changes nothing.
    if (!configs) {
        return;
    }
    _ordersModel = ordersModel;
    _handlers = handlers;
    for (const Ref<OrderConfig>& config : *configs) {
        const Ref<Order> order = ordersModel->FindOrder(TeamHelper::BLUE, config->id);
        // A second Bind adds only the orders that were not there before.
        if (order && !Contains(_boundOrders, order)) {
            order->stateChanged.SetBound(_handlers.orderStateChanged, true);
            _boundOrders.push_back(order);
        }
    }
    if (!_areManualAbilitySignalsBound) {
        _areManualAbilitySignalsBound = true;
        if (_handlers.manualAbilityCandidatesChanged) {
            ordersModel->manualAbilityCandidatesChanged.SetBound(_handlers.manualAbilityCandidatesChanged, true);
        }
        if (_handlers.manualAbilityCompleted) {
            ordersModel->manualAbilityCompleted.SetBound(_handlers.manualAbilityCompleted, true);
        }
    }
}

void PlayerOrdersListener::Unbind()
{
    for (const Ref<Order>& order : _boundOrders) {
        order->stateChanged.Unbind(_handlers.orderStateChanged);
    }
    _boundOrders.clear();
    // The flag says that the signals were bound; the model is tested too before it is used.
    if (_areManualAbilitySignalsBound && _ordersModel) {
        if (_handlers.manualAbilityCandidatesChanged) {
            _ordersModel->manualAbilityCandidatesChanged.Unbind(_handlers.manualAbilityCandidatesChanged);
        }
        if (_handlers.manualAbilityCompleted) {
            _ordersModel->manualAbilityCompleted.Unbind(_handlers.manualAbilityCompleted);
        }
    }
    _areManualAbilitySignalsBound = false;
}

} // namespace Halberd
