#include "game/flow/states/ApplicationStateProxyService.h"

#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/flow/states/ApplicationStateEventsHelper.h"
#include "game/flow/states/StartupStates.h"

#include <algorithm>

namespace Halberd {

namespace {

Ref<NetworkEvent> NewEventOf(const StateEvent* stateEvent, const StateChange& change = {})
{
    if (!stateEvent || change.ignoreEventCall) {
        return nullptr;
    }
    return stateEvent->GetNewEvent(change.uintParam, change.stringParam);
}

/// The start-up is only ever left forwards. Entering one of its states again, without the soft restart that makes the
/// models anew, would run the start-up jobs over the session's models: the login's answer would take the place of
/// the player's progression, which its own job would then leave as it is, without the locked soldiers' records.
bool IsStartUpState(const TypeInfo& state)
{
    const std::array startUpStates = {
        &TypeOf<InitState>(),
        &TypeOf<NetworkConnectionState>(),
        &TypeOf<IntroVideoState>(),
        &TypeOf<TapToPlayState>(),
    };
    return std::ranges::find(startUpStates, &state) != startUpStates.end();
}

} // namespace

void ApplicationStateProxyService::Start()
{
    Super::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void ApplicationStateProxyService::ChangeState(const TypeInfo& state, StateChange change)
{
    const auto complete = [this, &state, context = change.stateData] {
        SwitchAndEnd([&] { StateMachine().ChangeState(state, context); });
    };
    const Ref<NetworkEvent> event = NewEventOf(ApplicationStateEventsHelper::FindEvent(state), change);
    Begin(state, event, !change.ignoreLoadingScreen, {this, complete});
}

void ApplicationStateProxyService::SetState(const TypeInfo& state, bool preserveHistory)
{
    const auto complete = [this, &state, preserveHistory] {
        SwitchAndEnd([&] { StateMachine().SetState(state, preserveHistory); });
    };
    Begin(state, NewEventOf(ApplicationStateEventsHelper::FindEvent(state)), true, {this, complete});
}

void ApplicationStateProxyService::RestoreState()
{
    const TypeInfo* current = StateMachine().CurrentStateType();
    const TypeInfo* previous = current ? StateMachine().PeekState(*current) : nullptr;
    if (!previous || IsStartUpState(*previous)) {
        return;
    }
    const Ref<NetworkEvent> event = NewEventOf(ApplicationStateEventsHelper::FindEventOnRestore(*previous));
    Begin(*previous, event, true, {this, &Self::CompleteRestore});
}

void ApplicationStateProxyService::ProcessNetworkResponse()
{
    std::exchange(_afterResponseAction, nullptr)();
}

void ApplicationStateProxyService::CancelStateChange()
{
    if (_afterResponseAction) {
        End();
    }
}

void ApplicationStateProxyService::PopPeekedStateWithCondition(FunctionRef<bool(const TypeInfo&)> condition)
{
    const TypeInfo* current = StateMachine().CurrentStateType();
    if (current && condition(*current)) {
        StateMachine().PopHistoryHead();
    }
}

void ApplicationStateProxyService::Begin(const TypeInfo& state, Ref<NetworkEvent> event, bool showsOverlay,
                                         Action completion)
{
    // A refused state would otherwise cost a round trip to the server, and be refused only after it.
    if (_nextState || StateMachine().TryRefuse(state)) {
        return;
    }
    _nextState = &state;
    if (!event) {
        completion();
        return;
    }
    _afterResponseAction = std::move(completion);
    try {
        if (showsOverlay) {
            requestStarted.Execute();
        }
        Dispatch(std::move(event));
    } catch (...) {
        // No answer will come, and a change left pending would block every later one.
        CancelStateChange();
        throw;
    }
}

/// The change is pending until the switch is over, so what the states' hooks ask for is ignored.
void ApplicationStateProxyService::SwitchAndEnd(FunctionRef<void()> switchState)
{
    try {
        switchState();
    } catch (...) {
        End();
        throw;
    }
    End();
}

/// The change is over before the switch, so the restored state's hooks may ask for another.
void ApplicationStateProxyService::CompleteRestore()
{
    End();
    StateMachine().TryRestoreState();
}

void ApplicationStateProxyService::End()
{
    _nextState = nullptr;
    _afterResponseAction = nullptr;
    requestEnded.Execute();
}

} // namespace Halberd
