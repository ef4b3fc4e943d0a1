/*
 * Drives one battle phase from entry to hand-over. Entering fetches the models and subscribes to
 * the state machine and to the environment signals; the machine's change signal then starts the
 * phase, whose routine evaluates, waits for completion and asks the machine for the sibling that
 * follows. Exit and reset both go through Dispose, which undoes the subscriptions, the binding and
 * the routine. Since an instance is entered again and again, subscribing and binding are guarded
 * against doubling.
 */
#include "game/battle/states/ABattleState.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "framework/core/Routiner.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

using Quillon::EnvironmentManager;

/// Holds until the state is complete, and names what it still misses when that takes too long.
class ABattleState::CompletionWait final : public Base::Wait
{
public:
    explicit CompletionWait(ABattleState& state) : _state(state) {}

    // A state that is already complete passes without suspending the routine.
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return _state.IsCompleted(); }

    std::string_view Subject() const override
    {
        // The returned view points into this member, so the text must outlive the call; it holds
        // until the next call or the end of the wait.
        _subject = _state.MissingConditions();
        return _subject;
    }

private:
    ABattleState& _state;
    mutable std::string _subject;
};

void ABattleState::Start()
{
    Bind();
    OnStart();
    evaluateRoutine = Routiner().Start(Evaluate());
}

void ABattleState::Bind()
{
    // The flag lets Start and direct calls to Bind meet without running OnBind twice, and pairs
    // each OnUnbind with an earlier OnBind.
    if (isBinded) {
        return;
    }
    OnBind();
    isBinded = true;
}

void ABattleState::Unbind()
{
    if (!isBinded) {
        return;
    }
    OnUnbind();
    isBinded = false;
}

void ABattleState::Complete()
{
    // Complete is public and may be called from outside the routine. Stopping the routine first
    // keeps it from completing the state a second time.
    OnCompleted();
    const BattleTransition transition = GetTransition();
    // Any other transition ends here with the machine left alone, so only a sibling transition
    // needs a target type.
    if (transition.transitionType != TransitionType::Sibling) {
        return;
    }
    const Handle<Vantor::NestedStateMachine> machine = BattleStateMachine();
    if (machine) {
        machine->SetState(*transition.targetStateType, false);
    }
}

void ABattleState::Dispose()
{
    if (const Handle<Vantor::NestedStateMachine> machine = BattleStateMachine()) {
        machine->onStateChanged.Remove({this, &ABattleState::OnBattleStateMachineStateChanged});
    }
    UnbindEnvironmentListeners();
    Routiner().Stop(evaluateRoutine);
    evaluateRoutine.Reset();
    Unbind();
    OnDispose();
    environment.Reset();
    // With the flag set the timer keeps its reference and is not disposed of, so it is still there
    // after the exit.
    if (timer && !keepTimerOnDispose) {
        timer->Dispose();
        timer.Reset();
    }
}

void ABattleState::OnReset()
{
    Dispose();
}

void ABattleState::OnEnter()
{
    Initialize();
}

void ABattleState::OnExit()
{
    Dispose();
}

void ABattleState::Initialize()
{
    battleModel = GetTesselModel<BattleModel>(this);
    battleSoldiersModel = GetModel<BattleSoldiersModel>();

    if (const Handle<Vantor::NestedStateMachine> machine = BattleStateMachine()) {
        const decltype(machine->onStateChanged)::Listener listener{this,
                                                                   &ABattleState::OnBattleStateMachineStateChanged};
        // Removing first keeps a single subscription when Initialize runs again without a Dispose;
        // a double one would start the state twice.
        machine->onStateChanged.Remove(listener);
        machine->onStateChanged.Add(listener);
    }

    EnvironmentManager& environments = EnvironmentManager::Instance();
    environments.environmentRemoved.Bind({this, &ABattleState::OnEnvironmentRemoved});
    BindEnvironmentAdded();
    // A world that already exists will not be announced again, so the handler is called by hand.
    // It also drops the subscription just made.
    if (environments.GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    }
}

void ABattleState::OnEnvironmentRemoved(int /*layerId*/)
{
    environment.Reset();
    // The added signal was dropped when the last world arrived, so it is taken up again for the
    // next one.
    BindEnvironmentAdded();
}

void ABattleState::OnEnvironmentAdded(int /*layerId*/)
{
    // Whatever layer was reported, the battle's world is that of layer 0.
    EnvironmentManager::Instance().environmentAdded.Unbind({this, &ABattleState::OnEnvironmentAdded});
    environment = EnvironmentManager::Instance().GetEnvironment(0);
}

std::string ABattleState::Missing(std::string_view what, uint8_t completion, std::span<const Condition> conditions)
{
    std::vector<std::string> missing;
    for (const Condition& condition : conditions) {
        // With completion 1 and conditions a, b and c on bits 1, 2 and 4, the missing ones are b
        // and c, and the text reads "what: b, c".
        if ((completion & condition.bit) == 0) {
            missing.emplace_back(condition.name);
        }
    }
    return missing.empty() ? std::string() : std::string(what) + ": " + Strings::Join(missing, ", ");
}

Task<> ABattleState::WaitToEvaluate()
{
    co_await EndOfFrame();
}

void ABattleState::OnCompleted()
{
    Routiner().Stop(evaluateRoutine);
    evaluateRoutine.Reset();
}

void ABattleState::Dispatch(Ref<Tessel::TesselEvent> event) const
{
    DispatchTessel(this, std::move(event));
}

Handle<Vantor::NestedStateMachine> ABattleState::BattleStateMachine() const
{
    return Cast<Vantor::NestedStateMachine>(ParentStateMachine());
}

void ABattleState::OnBattleStateMachineStateChanged(Vantor::SubStateController* /*previous*/,
                                                    Vantor::SubStateController& next)
{
    // The signal reports every change of the machine, so a subscribed state has to ignore those
    // that lead to another state.
    if (&next != this) {
        return;
    }
    // The state is bound and started before the model is told of it. The model was fetched in
    // Initialize, so the state must have been entered by now.
    Start();
    battleModel->ChangeBattleState(*this);
}

Task<> ABattleState::Evaluate()
{
    co_await WaitToEvaluate();
    // OnEvaluate runs once, before the first completion test, so IsCompleted can already rely on
    // what it sets up.
    OnEvaluate();
    co_await CompletionWait(*this);
    Complete();
}

void ABattleState::BindEnvironmentAdded()
{
    Signal<int>& added = EnvironmentManager::Instance().environmentAdded;
    const Signal<int>::Listener listener{this, &ABattleState::OnEnvironmentAdded};
    // Both Initialize and OnEnvironmentRemoved come through here, possibly while the listener is
    // still bound.
    if (!added.HasCallback(listener)) {
        added.Bind(listener);
    }
}

void ABattleState::UnbindEnvironmentListeners()
{
    EnvironmentManager& environments = EnvironmentManager::Instance();
    environments.environmentAdded.Unbind({this, &ABattleState::OnEnvironmentAdded});
    environments.environmentRemoved.Unbind({this, &ABattleState::OnEnvironmentRemoved});
}

} // namespace Halberd
