/*
 * Gives an agent access to its team's orders and turns changes of order state into tags on that
 * agent. Queries and commands reach the orders model under the owner's team name, and without a
 * model or a matching order they do nothing or give null, zero, false or NONE. Initialize fetches
 * the model and the sibling modules and binds to the team's configured orders. From then on
 * OnOrderStateChange updates the tags and passes the event on, while OnMainAgentChanged keeps the
 * main agent up to date.
 */
#include "game/battle/modules/OrderModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {
namespace {

// Supplies the mode name for the error logs in Initialize. The battle context's mode wins over the
// deployment's own, and DEFAULT stands in when there is no deployment.
std::string CurrentGameModeName()
{
    const Handle<TeamDeploymentModel> deployment = GameAccessor::GetModel<TeamDeploymentModel>();
    if (!deployment) {
        return EnumName(GameMode::DEFAULT);
    }
    const Ref<BattleContext> context = deployment->CurrentBattleContext();
    return EnumName(context ? context->mode : deployment->CurrentGameMode());
}

} // namespace

// The field is set before the signal goes out, so listeners already read the new agent. The signal
// also fires when the agent is the same as before.
void OrderModule::SetMainAgent(Quillon::Agent* agent)
{
    _mainAgent = agent;
    mainAgentChanged.Execute(*this, agent);
}

const OrderConfig* OrderModule::orderConfig() const
{
    const Ref<Order> order = PlayingOrder();
    // The pointer is borrowed from the order, so it is good only as long as the config lives.
    return order ? order->config.Get() : nullptr;
}

bool OrderModule::ChangeOrderState(OrderState state)
{
    if (_ordersModel) {
        _ordersModel->SetOrderState(PlayingOrder(), state);
    }
    // True with or without a model.
    return true;
}

void OrderModule::ChangeOrderState(OrderState state, uint32_t orderId)
{
    if (_ordersModel) {
        _ordersModel->SetOrderState(FindOrder(orderId), state);
    }
}

void OrderModule::SetLockForNewState(uint32_t orderId, int lockMask)
{
    if (const Ref<Order> order = FindOrder(orderId)) {
        order->SetLockForNewState(lockMask);
    }
}

OrderState OrderModule::GetPlayingOrderState() const
{
    const Ref<Order> order = PlayingOrder();
    return order ? order->State() : OrderState::NONE;
}

OrderState OrderModule::GetOrderState(uint32_t orderId) const
{
    const Ref<Order> order = FindOrder(orderId);
    return order ? order->State() : OrderState::NONE;
}

float OrderModule::GetCooldownTimeLeft(uint32_t orderId) const
{
    const Ref<Order> order = FindOrder(orderId);
    return order && order->Timer() ? order->Timer()->TotalTime() : 0.0f;
}

float OrderModule::GetTotalCooldownTime(uint32_t orderId) const
{
    const Ref<Order> order = FindOrder(orderId);
    return order && order->Timer() ? order->Timer()->Time() : 0.0f;
}

Quillon::AgentSet* OrderModule::GetOrderCandidates() const
{
    const Ref<Order> order = PlayingOrder();
    return order ? order->candidates.Get() : nullptr;
}

void OrderModule::SetOrderCandidates(const Ref<Quillon::AgentSet>& candidates)
{
    if (_ordersModel) {
        _ordersModel->SetOrderCandidates(PlayingOrder(), candidates);
    }
}

bool OrderModule::IsTacticActive(int rankIndex, int tacticIndex) const
{
    const Ref<Order> order = PlayingOrder();
    // The range test comes before the indexing below. With selected tactics {2, 0}, rank 0 with
    // tactic 2 is active, rank 1 with tactic 2 is not, and rank 2 is out of range and gives false.
    if (!order || rankIndex < 0 || rankIndex >= Count(order->selectedTactics)) {
        return false;
    }
    return order->selectedTactics[rankIndex] == tacticIndex;
}

void OrderModule::ExpendOrderDuration(float seconds)
{
    if (_ordersModel) {
        _ordersModel->ExpendPlayingOrderDuration(OwnTeam(), seconds);
    }
}

void OrderModule::ReduceOrderCooldown(uint32_t orderId, float seconds)
{
    if (_ordersModel) {
        _ordersModel->ReduceOrderCooldown(OwnTeam(), orderId, seconds);
    }
}

void OrderModule::ReduceOrderNextCooldown(float seconds)
{
    if (_ordersModel) {
        _ordersModel->ReducePlayingOrderNextCooldown(OwnTeam(), seconds);
    }
}

const std::vector<Ref<OrderConfig>>* OrderModule::GetTeamConfigs(std::string_view team) const
{
    // Null stands both for a missing model and for a team that the model does not know. Otherwise
    // the list still belongs to the model.
    return _ordersModel ? _ordersModel->teamToConfigs.Find(team) : nullptr;
}

void OrderModule::Initialize(Quillon::Environment& environment)
{
    // This is environment 0 of the manager, not the one passed in. It is what the behaviour update
    // and the search for the main agent use later.
    _environment = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    _archetype = owner->GetModule<Quillon::ArchetypeModule>();
    _behaviourModule = owner->GetModule<Quillon::BehaviourModule>();
    _ordersModel = GetTesselModel<OrdersModel>(this);

    const std::string& team = OwnTeam();
    if (team.empty()) {
        LiveLogger::LogError(owner->Name() + " team name is null or empty" + " for gameMode " + CurrentGameModeName());
    }
    // Without a model nothing is bound, so neither order states nor main agent changes arrive
    // here.
    if (!_ordersModel) {
        return;
    }

    const std::vector<Ref<OrderConfig>>* configs = _ordersModel->teamToConfigs.Find(team);
    // An empty name was already logged above, so it does not get a second error.
    if (!configs && !team.empty()) {
        LiveLogger::LogError("Unknow team '" + team + "'" + " for gameMode " + CurrentGameModeName());
    }
    // An unknown team gives an empty list, so no order is bound, but the main agent is still
    // followed.
    for (const Ref<OrderConfig>& config : configs ? *configs : std::vector<Ref<OrderConfig>>()) {
        // The listener sits on the order, not on its config, and a config without an order is
        // passed over.
        if (const Ref<Order> order = _ordersModel->FindOrder(team, config->id)) {
            order->stateChanged.Bind({this, &OrderModule::OnOrderStateChange});
        }
    }
    _ordersModel->mainAgentChanged.Bind({this, &OrderModule::OnMainAgentChanged});
}

void OrderModule::Reset()
{
    AbstractModule::Reset();
    mainAgentChanged.Dispose();
    orderStateChanged.Dispose();
}

void OrderModule::OnDispose()
{
    AbstractModule::OnDispose();
    mainAgentChanged.Dispose();
    orderStateChanged.Dispose();
    _environment = nullptr;
    // From here on the queries give their fallback values, since they test this handle first.
    _ordersModel = nullptr;
    _archetype = nullptr;
    _behaviourModule = nullptr;
    _mainAgent = nullptr;
}

const std::string& OrderModule::OwnTeam() const
{
    return owner->teamName;
}

Ref<Order> OrderModule::PlayingOrder() const
{
    return _ordersModel ? _ordersModel->PlayingOrder(OwnTeam()) : nullptr;
}

Ref<Order> OrderModule::FindOrder(uint32_t orderId) const
{
    // The lookup stays within the owner's team, so an id that only another team has is not found.
    return _ordersModel ? _ordersModel->FindOrder(OwnTeam(), orderId) : nullptr;
}

void OrderModule::OnOrderStateChange(const OrderConfig& config, OrderState state)
{
    // Holds a reference to the module for the whole call, since the tags and listeners below could
    // otherwise release the last one while it runs.
    const Ref<OrderModule> keep = this;
    // Over a full run, INIT adds `tagInit`, SPLASH or TARGET_SELECTION takes it away, ACTIVE adds
    // `tagStart` and `tagRunning`, STOP replaces them with `tagStop`, and COOLDOWN removes that.
    switch (state) {
    case OrderState::COOLDOWN:
        _archetype->RemoveTag(config.tagStop);
        break;
    case OrderState::INIT:
        _archetype->AddTag(config.tagInit);
        break;
    case OrderState::SPLASH:
    case OrderState::TARGET_SELECTION:
        _archetype->RemoveTag(config.tagInit);
        break;
    case OrderState::ACTIVE:
        // Both tags must be on the agent before the behaviour update below, or its trees would not
        // see them in this frame.
        _archetype->AddTag(config.tagStart);
        _archetype->AddTag(config.tagRunning);
        // The trees that these tags start take their first step in this frame.
        _behaviourModule->Update(*_environment);
        break;
    case OrderState::STOP:
        // Removed here too, so that an order that stops straight from INIT does not leave the tag
        // behind.
        _archetype->RemoveTag(config.tagInit);
        _archetype->RemoveTag(config.tagStart);
        _archetype->RemoveTag(config.tagRunning);
        _archetype->AddTag(config.tagStop);
        break;
    default:
        break;
    }
    // Sent after the tags have changed, so listeners see the new set. It also goes out for states
    // that change no tag.
    orderStateChanged.Execute(*this, config, state);
}

void OrderModule::OnMainAgentChanged(std::string_view team, Quillon::AgentId agentId)
{
    // The signal names the team concerned, and news of other teams is ignored.
    if (team != OwnTeam() || !_environment) {
        return;
    }
    // The id is resolved by a search through the environment's agents. If none matches, the former
    // main agent stays and no signal is sent.
    for (const Ref<Quillon::Agent>& agent : _environment->Agents()) {
        if (agent->id == agentId) {
            SetMainAgent(agent.Get());
            return;
        }
    }
}

} // namespace Halberd
