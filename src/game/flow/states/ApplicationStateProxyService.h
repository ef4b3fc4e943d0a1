#pragma once

#include "base/object/FunctionRef.h"
#include "base/signals/Signal.h"
#include "framework/states/StateContextData.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class NetworkEvent;

/// What may go with a change of state.
struct StateChange
{
    Ref<StateContextData> stateData;

    /// The argument of the state's event. With one that the event does not take, the server is not asked.
    uint32_t uintParam = 0;
    std::optional<std::string> stringParam;

    bool ignoreLoadingScreen = false;
    bool ignoreEventCall = false;
};

/// How screens change the application's state. A state that shows the server's data is entered only once the controller
/// of its event reports back, and until then every other request is ignored.
///
///     proxy->ChangeState<GuildInfoState>({.stringParam = guildId});
class ApplicationStateProxyService final : public VantorComplientService
{
    DECLARE_TYPE(ApplicationStateProxyService, VantorComplientService);

public:
    void ChangeState(const TypeInfo& state, StateChange change = {});

    template <class S>
    void ChangeState(StateChange change = {})
    {
        ChangeState(TypeOf<S>(), std::move(change));
    }

    /// Enters the state without a context. The history is left alone, or else replaced by this one state.
    void SetState(const TypeInfo& state, bool preserveHistory);

    template <class S>
    void SetState(bool preserveHistory)
    {
        SetState(TypeOf<S>(), preserveHistory);
    }

    /// Goes back to the last state of another class, if there is one and it is not a state of the start-up.
    void RestoreState();

    /// For the controllers of the states' events: lets the change that waits for an answer happen.
    void ProcessNetworkResponse();

    /// Abandons the change that waits for an answer, if any.
    void CancelStateChange();

    /// Drops the newest entry of the history when the condition holds for the current state's class.
    void PopPeekedStateWithCondition(FunctionRef<bool(const TypeInfo&)> condition);

    /// The target of the change that is under way, or null.
    const TypeInfo* NextState() const { return _nextState; }

    /// A change has begun to wait for the server, behind the loading overlay.
    Signal<> requestStarted;

    /// A change has been made or abandoned, whether or not it had to wait.
    Signal<> requestEnded;

private:
    void Start() override;

    /// Without an event the change completes at once.
    void Begin(const TypeInfo& state, Ref<NetworkEvent> event, bool showsOverlay, Action completion);
    void SwitchAndEnd(FunctionRef<void()> switchState);
    void CompleteRestore();
    void End();

    const TypeInfo* _nextState = nullptr;

    /// Set only while an answer is awaited.
    Action _afterResponseAction;
};

} // namespace Halberd
