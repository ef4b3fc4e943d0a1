/*
 * Decides when tutorial triggers are met by watching the battle's state, result, waves, orders,
 * agent tags and ability cinematics. What to look for comes from the trigger's Config, and the
 * signals are bound in StartListening and released in StopListening. Except for the cinematic
 * logic, each also tests the present situation on starting, so a condition that already holds is
 * not missed. The state, result, wave and order logics pass both outcomes to Evaluate, while the
 * tag and cinematic logics only ever switch to Completed.
 */
#include "game/tutorial/triggers/BattleTriggerLogics.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderType.h"
#include "game/flow/states/BattleStates.h"

namespace Halberd {

void BattleStateLogic::Init()
{
    // Upper-casing makes the case in the configuration irrelevant. An unknown name leaves the
    // optional empty, which equals no battle state, so that trigger is evaluated as false each
    // time.
    _state = TryParseEnum<BattleStateType>(Unicode::ToUpper(Config().item));
    if (!_state) {
        LiveLogger::LogError("Tutorial trigger of " + Config().chainReference + " names no battle state " +
                             Config().item);
    }
    _battleModel = GetTesselModel<BattleModel>(this);
}

void BattleStateLogic::StartListening()
{
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    OnBattleStateChanged(_battleModel->BattleState());
}

void BattleStateLogic::StopListening()
{
    _battleModel->battleStateChanged.UnbindAll(this);
}

void BattleStateLogic::OnBattleStateChanged(BattleStateType state)
{
    Evaluate(_state == state);
}

void BattleResultLogic::Init()
{
    // Every text other than this one, in whatever case, means that a win is expected.
    _expectsWin = Unicode::ToUpper(Config().item) != "RESULT_LOSE";
    _battleModel = GetTesselModel<BattleModel>(this);
}

void BattleResultLogic::StartListening()
{
    _battleModel->battleWonUpdated.Bind({this, &Self::OnBattleWonUpdated});
    OnBattleWonUpdated(_battleModel->BattleWon());
}

void BattleResultLogic::StopListening()
{
    _battleModel->battleWonUpdated.UnbindAll(this);
}

void BattleResultLogic::OnBattleWonUpdated(bool won)
{
    // The index counts from 0: with 3 waves, index 2 gives 3 >= 3 and is the last, while index 1
    // gives 2 and is not. A result in an earlier wave does not meet the trigger.
    const bool isLastWave = _battleModel->WaveIndex() + 1 >= _battleModel->waveCount;
    Evaluate(won == _expectsWin && isLastWave);
}

void WaveLogic::Init()
{
    // Waves are configured from 1, so "2" matches index 1. Text that is no number becomes 0, which
    // no index from 0 upwards can match.
    _waveNumber = Numbers::TryParse<int>(Config().item).value_or(0);
    _battleModel = GetTesselModel<BattleModel>(this);
}

void WaveLogic::StartListening()
{
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    OnBattleStateChanged(_battleModel->BattleState());
}

void WaveLogic::StopListening()
{
    _battleModel->battleStateChanged.UnbindAll(this);
}

void WaveLogic::OnBattleStateChanged(BattleStateType state)
{
    // The wave is judged only when the battle runs. Other states evaluate nothing, so the last
    // verdict stands until the next wave is under way.
    if (state == BattleStateType::BATTLE_RUNNING) {
        Evaluate(_battleModel->WaveIndex() + 1 == _waveNumber);
    }
}

namespace {

constexpr char PLAYER_TEAM[] = "Blue";

} // namespace

void OrderStateLogic::Init()
{
    const std::optional<OrderType> order = TryParseEnum<OrderType>(Config().item);
    // An unknown order falls back to NONE, and an unknown state leaves _state empty, which equals
    // no order state. Both are logged, and listening goes on regardless.
    _orderId = static_cast<uint32_t>(order.value_or(OrderType::NONE));
    _state = TryParseEnum<OrderState>(Unicode::ToUpper(Config().value));
    if (!order || !_state) {
        LiveLogger::LogError("Tutorial trigger of " + Config().chainReference + " names no order " + Config().item +
                             " or no order state " + Config().value);
    }
    _ordersModel = GetTesselModel<OrdersModel>(this);
}

void OrderStateLogic::StartListening()
{
    GameAccessor::StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    BindOrder();
    EvaluateOrder();
}

void OrderStateLogic::StopListening()
{
    GameAccessor::StateMachine().onStateChanged.RemoveAll(this);
    if (_order) {
        _order->stateChanged.UnbindAll(this);
    }
    _order = nullptr;
}

void OrderStateLogic::OnApplicationStateChanged(StateController*, StateController&)
{
    // The order is looked up anew on each change of application state, before it is evaluated, so
    // that later changes are heard from the order of the present battle.
    BindOrder();
    EvaluateOrder();
}

void OrderStateLogic::OnOrderStateChanged(const OrderConfig&, OrderState)
{
    EvaluateOrder();
}

void OrderStateLogic::BindOrder()
{
    // Each battle has orders of its own.
    if (_order) {
        _order->stateChanged.UnbindAll(this);
    }
    _order = _ordersModel->FindOrder(PLAYER_TEAM, _orderId).Get();
    if (_order) {
        _order->stateChanged.Bind({this, &Self::OnOrderStateChanged});
    }
}

void OrderStateLogic::EvaluateOrder()
{
    // Outside a battle the answer is false, whatever state the model gives for the order.
    const bool inBattle = GameAccessor::StateMachine().IsCurrentState<BattleState>();
    Evaluate(inBattle && _state == _ordersModel->GetOrderState(PLAYER_TEAM, _orderId));
}

void CombatStateLogic::StartListening()
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    // The battle's world may exist already, and its signal would then not come again, so it is
    // handled as if it had just been added.
    OnEnvironmentAdded(BATTLE_LAYER);
}

void CombatStateLogic::StopListening()
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentAdded.UnbindAll(this);
    // Takes back the bindings from the world down to each agent and its archetype module. If the
    // world is gone, there are no agents left to walk through.
    const Ref<Quillon::Environment> world = worlds.GetEnvironment(BATTLE_LAYER);
    if (!world) {
        return;
    }
    world->agentAdded.UnbindAll(this);
    const Quillon::ArchetypeModule::TagListener onTag{this, &Self::CheckModule};
    for (const Ref<Quillon::Agent>& agent : world->Agents()) {
        agent->moduleAdded.UnbindAll(this);
        const Ref<Quillon::ArchetypeModule> module = agent->GetModule<Quillon::ArchetypeModule>();
        if (module && module->HasTagAddedBinding(Config().item, onTag)) {
            module->UnbindTagAdded(Config().item, onTag);
        }
    }
}

void CombatStateLogic::OnEnvironmentAdded(int layerId)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(layerId);
    // Worlds of other layers are reported here as well and are not watched.
    if (layerId == BATTLE_LAYER && world) {
        WatchWorld(*world);
    }
}

void CombatStateLogic::WatchWorld(Quillon::Environment& world)
{
    // Agents added later come through the signal, and those already present through the loop. Both
    // lead to OnAgentAdded.
    world.agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    for (const Ref<Quillon::Agent>& agent : world.Agents()) {
        OnAgentAdded(*agent);
    }
}

void CombatStateLogic::OnAgentAdded(Quillon::Agent& agent)
{
    const Delegate<void(Quillon::Agent&, Quillon::AbstractModule&)> onModule{this, &Self::OnModuleAdded};
    // An agent can be met twice, by the signal and by the loop. The binding on moduleAdded serves
    // as the mark that it is already watched.
    if (agent.moduleAdded.HasCallback(onModule)) {
        return;
    }
    agent.moduleAdded.Bind(onModule);
    // The module may be there before the agent is watched or may follow later, in which case
    // OnModuleAdded picks it up.
    if (const Ref<Quillon::ArchetypeModule> module = agent.GetModule<Quillon::ArchetypeModule>()) {
        WatchModule(*module);
    }
}

void CombatStateLogic::OnModuleAdded(Quillon::Agent&, Quillon::AbstractModule& module)
{
    if (auto* archetype = Cast<Quillon::ArchetypeModule>(&module)) {
        WatchModule(*archetype);
    }
}

void CombatStateLogic::WatchModule(Quillon::ArchetypeModule& module)
{
    const Quillon::ArchetypeModule::TagListener onTag{this, &Self::CheckModule};
    if (!module.HasTagAddedBinding(Config().item, onTag)) {
        module.BindTagAdded(Config().item, onTag);
    }
    // A tag given before the binding raises no further signal, so the module is checked at once.
    CheckModule(module);
}

void CombatStateLogic::CheckModule(Quillon::ArchetypeModule& module)
{
    const Handle<Quillon::Agent> agent = module.owner;
    // A tag on an agent without a body does not count. The module is looked at again when the tag
    // is next added.
    if (!agent || !agent->HasBody()) {
        return;
    }
    // A failed check is logged and leaves the trigger as it was, so the exception does not reach
    // whoever added the tag or the agent.
    try {
        if (module.HasTag(std::string_view(Config().item))) {
            SwitchState(TutorialRuntimeTriggerState::Completed);
        }
    } catch (const std::exception& error) {
        LiveLogger::LogWarning(std::string("Exception while trying to check tag: ") + error.what());
    }
}

void SoldierCinematicLogic::StartListening()
{
    // Outside a battle there is no cinematic to wait for, and nothing to warn of.
    _cinematicModel = Tessel::AbstractContextAccessor::GetModel<BattleCinematicModel>();
    if (_cinematicModel) {
        _cinematicModel->soldierAbilityCinematicTriggered.Bind({this, &Self::OnCinematicTriggered});
    }
}

void SoldierCinematicLogic::StopListening()
{
    if (_cinematicModel) {
        _cinematicModel->soldierAbilityCinematicTriggered.UnbindAll(this);
    }
}

void SoldierCinematicLogic::OnCinematicTriggered(uint32_t soldierId)
{
    // An empty item accepts every soldier, while "12" accepts soldier 12 alone. Text that is no
    // number parses to an empty optional, which equals no id, so such a trigger is not completed.
    if (Config().item.empty() || Numbers::TryParse<uint32_t>(Config().item) == soldierId) {
        SwitchState(TutorialRuntimeTriggerState::Completed);
    }
}

} // namespace Halberd
