/*
 * Lets behaviour trees read and change battle orders and switch the player's order controls. The
 * nodes that ready an order, start one of its states or shorten an active cooldown find their
 * module through FindOrderModule, which falls back on a supervisor agent. The other order module
 * nodes need the running agent's own module. The remaining nodes leave order modules aside and
 * write to a UI model, doing nothing to it when it is absent. Base classes do the lookup in
 * Complete and then call ApplyAction, so whatever ApplyAction needs must be stored beforehand.
 */
#include "game/battle/nodes/OrderNodes.h"

#include "ai/runtime/world/Environment.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// Where the order nodes found an order module.
struct OrderModuleLookup
{
    // Set when a module was found on the agent or its supervisor. If both members are null, the
    // running agent is invalid or no usable supervisor exists; callers treat that as a failure.
    Ref<OrderModule> module;

    /// The supervisor, valid but without a module; null when the module was found, or no valid agent has one.
    Ref<Quillon::Agent> supervisorWithoutModule;
};

/// The running agent's order module, or else the one of the supervisor registered under that agent key.
OrderModuleLookup FindOrderModule(Quillon::Agent* agent, std::string_view supervisorKey)
{
    if (!agent || !agent->HasBody()) {
        return {};
    }
    // The agent's own module takes precedence; the supervisor is not even looked up when there is
    // one.
    if (Ref<OrderModule> own = agent->GetModule<OrderModule>()) {
        return {.module = std::move(own)};
    }
    const Quillon::Environment* world = agent->GetEnvironment().Get();
    const Ref<Quillon::Agent> supervisor = world ? world->GetAgentByTag(supervisorKey) : nullptr;
    if (!supervisor || !supervisor->HasBody()) {
        return {};
    }
    if (Ref<OrderModule> module = supervisor->GetModule<OrderModule>()) {
        return {.module = std::move(module)};
    }
    // Reported apart from the empty result because callers differ: changing an order's state then
    // succeeds quietly, while reducing a cooldown fails with the supervisor's name in the log.
    return {.supervisorWithoutModule = supervisor};
}

/// The player's orders, whatever the module's own team.
const std::vector<Ref<OrderConfig>>* PlayersOrders(const OrderModule& module)
{
    return module.GetTeamConfigs(TeamHelper::BLUE);
}

/// The order of that number, counting from 1, or null past the list's end.
const OrderConfig* OrderAt(const std::vector<Ref<OrderConfig>>& orders, int number)
{
    // The range is tested before indexing, so a bad number gives null instead of reading outside
    // the list. With three orders, 3 yields orders[2], while 0 and 4 yield null.
    return number >= 1 && number <= Count(orders) ? orders[number - 1].Get() : nullptr;
}

} // namespace

bool AbstractChangeOrderStateActionNode::Complete()
{
    const OrderModuleLookup found = FindOrderModule(FindCurrentAgent(), SUPERVISOR_KEY);
    // A supervisor without a module counts as success with nothing changed.
    if (found.supervisorWithoutModule) {
        return true;
    }
    if (!found.module) {
        FailInvalidAgent(WarnOn::LOGGER);
        return false;
    }
    ApplyAction(*found.module);
    return true;
}

bool ReadyOrderActionNode::Complete()
{
    // Stored before the base method runs, since that calls ApplyAction, which reads it. It is
    // rewritten on each run, so no earlier number lingers.
    _index = HasParameter<int>(0) ? Parameter<int>(0) : 0;
    return AbstractChangeOrderStateActionNode::Complete();
}

void ReadyOrderActionNode::ApplyAction(OrderModule& module)
{
    const std::vector<Ref<OrderConfig>>* orders = PlayersOrders(module);
    if (!orders) {
        return;
    }
    if (_index == 0) {
        // Loops over a copy, so the iteration stays valid even if a state change alters the
        // module's list. The copied references also keep the orders alive meanwhile.
        for (const Ref<OrderConfig>& order : std::vector(*orders)) {
            MakeReady(module, order->id);
        }
        return;
    }
    const OrderConfig* order = OrderAt(*orders, _index);
    // A number past the end of the list changes nothing, and the playing order is not stopped
    // either.
    if (!order) {
        return;
    }
    // The id is copied out first, so the raw pointer is not needed after the playing order has
    // been stopped.
    const uint32_t orderId = order->id;
    // Only an ACTIVE order is stopped; one in another state, such as SPLASH, is left alone. The
    // path for all orders above returns before reaching this.
    if (const OrderConfig* playing = module.orderConfig();
        playing && module.GetPlayingOrderState() == OrderState::ACTIVE) {
        module.ChangeOrderState(OrderState::STOP, playing->id);
    }
    MakeReady(module, orderId);
}

void ReadyOrderActionNode::MakeReady(OrderModule& module, uint32_t orderId)
{
    // The cooldown lock alone, which the model lifts as the order becomes ready.
    module.SetLockForNewState(orderId, 1);
    // Has to come after the lock is set: the other way round, the lock would be applied after the
    // change that lifts it.
    module.ChangeOrderState(OrderState::READY, orderId);
}

// All parameters are checked before any is read, and every failure here is logged and fails the
// node.
bool ReduceOrderActiveCooldownActionNode::Complete()
{
    if (!ParametersExist(0) || !HasParameter<int>(0) || !NodeParameters::HasNumber(*this, 1)) {
        LiveLogger::LogError(
            "The node ReduceOrderCooldownActionNode parameters are not set correctly, therefore the bt has failed.");
        Fail();
        return false;
    }
    index = Parameter<int>(0);
    reduceCooldownTime = NumberParameter(1);
    const OrderModuleLookup found = FindOrderModule(FindCurrentAgent(), SUPERVISOR_KEY);
    // Unlike in AbstractChangeOrderStateActionNode, a supervisor without a module is an error
    // here.
    if (found.supervisorWithoutModule) {
        LiveLogger::LogError("Cant find OrderModule on agent " + found.supervisorWithoutModule->Name() +
                             ", therefore the bt has failed.");
        Fail();
        return false;
    }
    if (!found.module) {
        LiveLogger::LogError(TypeName() + " current agent was deemed invalid therefore the bt has failed.");
        Fail();
        return false;
    }
    ApplyAction(*found.module);
    return true;
}

void ReduceOrderActiveCooldownActionNode::ApplyAction(OrderModule& module)
{
    const std::vector<Ref<OrderConfig>>* orders = PlayersOrders(module);
    if (!orders) {
        return;
    }
    if (index != 0) {
        // A number beyond the list is skipped silently, and the node still succeeds.
        if (const OrderConfig* order = OrderAt(*orders, index)) {
            Reduce(module, order->id);
        }
        return;
    }
    // A copy again, so that the loop does not depend on the module's list staying unchanged.
    for (const Ref<OrderConfig>& order : std::vector(*orders)) {
        Reduce(module, order->id);
    }
}

void ReduceOrderActiveCooldownActionNode::Reduce(OrderModule& module, uint32_t orderId) const
{
    // Orders in other states are passed over. With number 0 and three orders in COOLDOWN, READY
    // and ACTIVE, only the first is shortened.
    if (module.GetOrderState(orderId) == OrderState::COOLDOWN) {
        module.ReduceOrderCooldown(orderId, reduceCooldownTime);
    }
}

bool GetOrderCandidatesActionNode::Complete()
{
    // Only the running agent's own module is accepted here, with no fallback on the supervisor.
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    SetOutput<Quillon::AgentSet>(0, module->GetOrderCandidates());
    return true;
}

bool SetOrderCandidatesActionNode::Complete()
{
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    const Ref<Quillon::AgentSet> candidates = Parameter<Quillon::AgentSet>(0);
    // A set that could not be read is stored all the same: the order then has no candidates.
    module->SetOrderCandidates(candidates);
    // The failure is reported after the module has been changed, so a failed node may still have
    // replaced the candidates.
    return !HasFailed();
}

bool GetOrderMainAgentActionNode::Complete()
{
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    SetOutput<Quillon::Agent>(0, module->mainAgent().Get());
    return true;
}

bool SetOrderMainAgentActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    // Here the parameter is checked before the module is touched, so an agent that cannot be read
    // leaves the main agent as it was.
    if (HasFailed()) {
        return false;
    }
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    module->SetMainAgent(agent.Get());
    return true;
}

bool ExpendOrderDurationActionNode::Complete()
{
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    module->ExpendOrderDuration(NumberParameter(0));
    return true;
}

bool ReduceOrderNextCooldownActionNode::Complete()
{
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    // Concerns a cooldown still to come; one that is already running is shortened by
    // ReduceOrderActiveCooldownActionNode.
    module->ReduceOrderNextCooldown(NumberParameter(0));
    return true;
}

bool IsTacticActiveActionNode::Complete()
{
    const Ref<OrderModule> module = RequireModule<OrderModule>(WarnOn::CONSOLE);
    if (!module) {
        return false;
    }
    // The cast drops any fraction, so 2.9 is read as rank 2.
    const int rank = static_cast<int>(NumberParameter(0));
    const int tactic = static_cast<int>(NumberParameter(1));
    // One check after both reads covers a failure in either parameter.
    if (HasFailed()) {
        return false;
    }
    // The tree counts from 1 and the module from 0: rank 2 with tactic 1 asks for (1, 0). A
    // negative answer is passed on through Fail.
    if (!module->IsTacticActive(rank - 1, tactic - 1)) {
        Fail();
    }
    return true;
}

bool EnableDisableOrderActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    // Without the model there is nothing to switch, and the node completes all the same.
    if (const Handle<OrdersModel> model = GetTesselModel<OrdersModel>(this)) {
        ApplyAction(*model);
    }
    return true;
}

void EnableDisableOrderActionNode::ApplyAction(OrdersModel& model)
{
    const int index = Parameter<int>(0);
    const bool enable = Parameter<bool>(1);
    if (!HasFailed()) {
        // The parameter means "enable" while the call takes the opposite flag, so true is passed
        // on as false.
        model.EnableDisableOrder(index, !enable);
    }
}

bool EnableDisableOrderCancelActionNode::Complete()
{
    const bool allow = Parameter<bool>(0);
    // Checked before the model is fetched, so an unreadable parameter leaves allowCancel
    // unchanged.
    if (HasFailed()) {
        return false;
    }
    if (const Handle<OrdersModel> model = GetTesselModel<OrdersModel>(this)) {
        model->allowCancel = allow;
    }
    return true;
}

bool AbstractSoldierOrdersActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return false;
    }
    if (const Handle<SoldierOrdersModel> model = GetTesselModel<SoldierOrdersModel>(this)) {
        ApplyAction(*model);
    }
    // Asked after ApplyAction, so a parameter that a derived node could not read becomes this
    // node's result. A missing model alone is no failure.
    return !HasFailed();
}

void EnableIndividualAutoActionNode::ApplyAction(SoldierOrdersModel& model)
{
    const bool enable = Parameter<bool>(0);
    if (!HasFailed()) {
        // The model stores the setting as "disabled", hence the negation: a parameter of true
        // clears the flag.
        model.disableIndividualAuto = !enable;
    }
}

void EnableSwitchModeActionNode::ApplyAction(SoldierOrdersModel& model)
{
    const bool enable = Parameter<bool>(0);
    if (!HasFailed()) {
        // Inverted in the same way; when the parameter cannot be read the flag keeps its value.
        model.disableSwitchModeButton = !enable;
    }
}

void SetAutoModeActionNode::ApplyAction(SoldierOrdersModel& model)
{
    // Takes no parameter, so nothing in this step can fail the node.
    model.SetAutoMode();
}

} // namespace Halberd
