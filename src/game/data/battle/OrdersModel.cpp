/*
 * Keeps the orders of both teams in one list and, for each team, a reference to its playing order.
 * SetOrdersSelection fills the list, SetOrderState or FakeOrder picks the playing order, and the
 * calls that take a team but no id act on that one. Shared changes go out through the model's
 * signals. EndBattle drops those listeners and disposes the orders but leaves them listed, while
 * Clear also empties the list.
 */
#include "game/data/battle/OrdersModel.h"

#include "ai/runtime/agents/AgentSet.h"
#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/helpers/battle/OrdersHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <fmt/format.h>

namespace Halberd {

void OrdersModel::SetOrdersSelection(const OrdersConfigModel& configs, const std::string& team,
                                     std::span<const uint32_t> orderIds, const TacticsByOrder& orderToTactics)
{
    // The ids are resolved into a local list first: At throws for an unknown id, and it must do so
    // before RemoveOrders has disposed anything.
    std::vector<Ref<OrderConfig>> selection;
    for (const uint32_t id : orderIds) {
        if (id != PlayerLoadout::EMPTY_ORDER_SLOT) {
            selection.push_back(configs.ordersById.At(id));
        }
    }
    RemoveOrders(team);
    for (const Ref<OrderConfig>& config : selection) {
        std::vector<int> tactics = orderToTactics.GetOr(config->id, {});
        if (tactics.empty()) {
            // An order with no listed tactics gets one locked entry for each rank instead of an
            // empty list.
            tactics.assign(OrderConfig::RANK_COUNT, OrdersHelper::LOCKED_TACTIC);
        }
        _orders.push_back(New<Order>(config, std::move(tactics), team));
    }
    // The move comes last because the loop above still reads the selection.
    teamToConfigs.Set(team, std::move(selection));
}

Ref<Order> OrdersModel::FindOrder(std::string_view team, uint32_t id) const
{
    const auto isMatch = [&](const Ref<Order>& order) { return order->team == team && order->config->id == id; };
    // FindFirst points into _orders, so the Ref is copied out and stays valid when the list
    // changes later.
    const Ref<Order>* order = FindFirst(_orders, isMatch);
    return order ? *order : nullptr;
}

uint32_t OrdersModel::GetPlayingOrderId(std::string_view team) const
{
    const Ref<Order> order = PlayingOrder(team);
    return order ? order->config->id : NO_ORDER;
}

bool OrdersModel::IsPlayingOrder(std::string_view team, uint32_t id) const
{
    // Without the first test, a team with no playing order would match the id NO_ORDER, since
    // GetPlayingOrderId gives that same value.
    return id != NO_ORDER && GetPlayingOrderId(team) == id;
}

OrderState OrdersModel::GetOrderState(std::string_view team, uint32_t id) const
{
    const Ref<Order> order = FindOrder(team, id);
    return order ? order->State() : OrderState::NONE;
}

OrderState OrdersModel::GetPlayingOrderState(std::string_view team) const
{
    const Ref<Order> order = PlayingOrder(team);
    return order ? order->State() : OrderState::NONE;
}

void OrdersModel::SetOrderState(const Ref<Order>& order, OrderState state)
{
    if (!order) {
        return;
    }
    // This comes before ChangeState, so that whatever reacts to INIT already finds this order
    // through PlayingOrder.
    if (state == OrderState::INIT) {
        _teamToPlayingOrder.Set(order->team, order);
    }
    order->ChangeState(state);
}

void OrdersModel::FakeOrder(const OrderConfig& config)
{
    // A config that is not among Blue's orders leaves the playing order as it was.
    if (const Ref<Order> order = FindOrder(TeamHelper::BLUE, config.id)) {
        _teamToPlayingOrder.Set(order->team, order);
    }
}

void OrdersModel::SetOrderCandidates(const Ref<Order>& order, const Ref<Quillon::AgentSet>& candidates)
{
    if (order) {
        order->candidates = candidates;
        candidatesChanged.Execute(candidates.Get());
    }
}

void OrdersModel::SetOrderMainAgentId(const Ref<Order>& order, Quillon::AgentId agentId)
{
    if (order) {
        order->mainAgentId = agentId;
        mainAgentChanged.Execute(order->team, agentId);
    }
}

void OrdersModel::UnsetOrderTarget()
{
    const Ref<Order> order = PlayingOrder(TeamHelper::BLUE);
    const Ref<Quillon::AgentSet> candidates = order ? order->candidates : nullptr;
    orderTargetUnselected.Execute(candidates.Get());
}

void OrdersModel::StartOrderTactic(std::string_view team, int rankIndex)
{
    const Ref<Order> order = PlayingOrder(team);
    if (!order) {
        return;
    }
    // Both teams' tactics are counted, but only Blue's are announced. The count rises after the
    // signal, so a listener that reads tacticCount does not yet see this tactic in it.
    if (team == TeamHelper::BLUE) {
        order->tacticActivated.Execute(rankIndex);
    }
    ++order->tacticCount;
}

void OrdersModel::ExpendPlayingOrderDuration(std::string_view team, float seconds)
{
    const Ref<Order> order = PlayingOrder(team);
    if (order && order->State() == OrderState::ACTIVE) {
        order->ExpendDuration(seconds);
    }
}

void OrdersModel::ReducePlayingOrderNextCooldown(std::string_view team, float seconds)
{
    if (const Ref<Order> order = PlayingOrder(team)) {
        // Reductions add up, so 2 seconds and then 3 take off 5. Unlike
        // ExpendPlayingOrderDuration, this accepts the order in whatever state it is.
        order->nextCooldownReduction += seconds;
    }
}

void OrdersModel::ReduceOrderCooldown(std::string_view team, uint32_t id, float seconds)
{
    if (const Ref<Order> order = FindOrder(team, id)) {
        order->ReduceCooldownDuration(seconds);
    } else {
        LiveLogger::LogError(fmt::format("Could not find Order with id: {}", id));
    }
}

void OrdersModel::UpdateCooldownBoost(const OrdersConfigModel& configs, std::string_view team)
{
    for (const Ref<Order>& order : _orders) {
        if (order->team == team) {
            order->UpdateCooldownBoost(configs.cooldownBoost);
        }
    }
}

void OrdersModel::EnableDisableOrder(int index, bool disable)
{
    const bool isFirst = index == 0;
    (isFirst ? disableFirstOrder : disableSecondOrder) = disable;
    // Listeners get the index already narrowed to 0 or 1: a call with 5 sets the second flag and
    // announces 1.
    disableOrder.Execute(isFirst ? 0 : 1, disable);
}

void OrdersModel::ChangeCandidateMode(CandidateMode mode)
{
    _candidateMode = mode;
    candidateModeChanged.Execute(mode);
}

void OrdersModel::EndBattle()
{
    disableOrder.Dispose();
    ordersAvailable.Dispose();
    mainAgentChanged.Dispose();
    candidatesChanged.Dispose();
    orderTargetSelected.Dispose();
    orderTargetUnselected.Dispose();
    candidateModeChanged.Dispose();
    soldierSwapped.Dispose();
    manualAbilityCandidatesChanged.Dispose();
    manualAbilityCompleted.Dispose();
    manualAbilityOrigin.Reset();
    DisposeOrders();
}

void OrdersModel::Clear()
{
    // Disposal has to come before the list is emptied, because DisposeOrders finds the orders by
    // walking it.
    DisposeOrders();
    _orders.clear();
    disableOrder.Dispose();
    SetState(Tessel::ModelState::INITALIZE);
}

void OrdersModel::Destroy()
{
    AbstractStateModel::Destroy();
    Clear();
}

void OrdersModel::RemoveOrders(std::string_view team)
{
    // Walking from the end keeps a removal from disturbing the indices still to be visited. Going
    // forwards, removing index 1 of three would move the last order to 1 and the walk would skip
    // it.
    for (int index = Count(_orders) - 1; index >= 0; --index) {
        if (At(_orders, index)->team == team) {
            RemoveAt(_orders, index)->Dispose();
        }
    }
}

void OrdersModel::DisposeOrders()
{
    // Clear after EndBattle disposes the same orders a second time, so Order::Dispose must bear
    // repeated calls.
    for (const Ref<Order>& order : _orders) {
        order->Dispose();
    }
}

} // namespace Halberd
