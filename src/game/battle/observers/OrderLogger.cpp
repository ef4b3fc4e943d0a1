/*
 * Records two order events: a new main agent, filed under that agent's team and id, and a state
 * change, filed under the ORDER_STATE mask alone with agent id 0.
 */
#include "game/battle/observers/OrderLogger.h"

#include "game/data/battle-logs/BattleLogs.h"

namespace Halberd {

std::vector<int> OrderLogger::masks() const
{
    return {LoggerClassifierMask::ORDER_MAIN_TARGET, LoggerClassifierMask::ORDER_STATE};
}

void OrderLogger::BindT1Signals(OrderModule& module)
{
    module.mainAgentChanged.SetBound({this, &OrderLogger::OnMainAgentChanged}, true);
    module.orderStateChanged.SetBound({this, &OrderLogger::OnOrderStateChanged}, true);
}

void OrderLogger::UnbindT1Signals(OrderModule& module)
{
    module.mainAgentChanged.Unbind({this, &OrderLogger::OnMainAgentChanged});
    module.orderStateChanged.Unbind({this, &OrderLogger::OnOrderStateChanged});
}

void OrderLogger::OnMainAgentChanged(OrderModule&, Quillon::Agent* agent)
{
    // Clearing the main agent leaves no record.
    if (!agent) {
        return;
    }
    AddLog(New<OrderMainAgentChangedLog>(TeamClassifiers(LoggerClassifierMask::ORDER_MAIN_TARGET, agent), agent->id));
}

// The module is ignored, so the record does not tell which soldier's module reported the change.
void OrderLogger::OnOrderStateChanged(OrderModule&, const OrderConfig& config, OrderState state)
{
    const Ref<OrderStateChangedLog> log =
        New<OrderStateChangedLog>(std::vector<int>{LoggerClassifierMask::ORDER_STATE}, 0);
    // Refers to the very config the signal passed, not to a copy.
    log->config = Ref<const OrderConfig>(&config);
    log->state = state;
    AddLog(log);
}

} // namespace Halberd
