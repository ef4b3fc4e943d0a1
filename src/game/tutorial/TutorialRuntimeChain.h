#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

namespace Tessel {
class IContextAccessor;
}

namespace Halberd {

class AsyncAction;
class BattleModel;
class PlayerProgressionModel;
class TutorialCondition;
class TutorialModel;

enum class TutorialRuntimeChainState : int32_t
{
    Disabled = 0,
    WaitingPrereq = 1,
    WaitingAll = 2,
    Ready = 3,
    Running = 4,
    Completed = 5,
};
ENUM_NAMES(TutorialRuntimeChainState, Disabled, WaitingPrereq, WaitingAll, Ready, Running, Completed)

/// One tutorial chain as it runs: it arms its prerequisite triggers, then the others, says when it is ready, runs its
/// completion actions when asked and records its completion. A repeatable chain arms itself again, and is rebuilt at
/// the intro of every battle.
class TutorialRuntimeChain final : public Object
{
    DECLARE_TYPE(TutorialRuntimeChain, Object);

public:
    using CompletionCallback = Delegate<void(TutorialRuntimeChain&)>;

    /// Builds nothing yet. `context` is handed to the triggers and conditions.
    TutorialRuntimeChain(Ref<TutorialConfigV2> config, Tessel::IContextAccessor* context);

    uint32_t ChainId() const { return _config->chainId; }
    const std::string& ChainReference() const { return _config->chainReference; }
    const TutorialConfigV2& Config() const { return *_config; }
    const Ref<TutorialConfigV2>& SharedConfig() const { return _config; }
    TutorialRuntimeChainState State() const { return _state; }

    /// Builds the triggers, actions and conditions afresh and arms the chain.
    void Init();
    void SetRunning();

    /// Runs the completion actions. `onSuccess` is called once all have succeeded; a call while they run is ignored.
    void SetComplete(CompletionCallback onSuccess);

    /// Records the completion and moves the chain on.
    void MarkAsComplete();
    void SetReady() { SwitchState(TutorialRuntimeChainState::Ready); }
    void ClearCompletion();

    /// Turns the chain off until the next Init.
    void Destroy();

    const std::vector<Ref<TutorialRuntimeTriggerBase>>& Triggers() const { return _triggers; }
    const std::vector<Ref<TutorialRuntimeTriggerBase>>& PrereqTriggers() const { return _prereqTriggers; }
    const std::vector<Ref<AsyncAction>>& Actions() const { return _actions; }
    const std::vector<Ref<TutorialCondition>>& Conditions() const { return _conditions; }
    bool IsCompletionInProcess() const { return _completionInProcess; }

    /// With the chain's id, the previous state and the new one.
    Signal<uint32_t, TutorialRuntimeChainState, TutorialRuntimeChainState> onStateChanged;

private:
    void SwitchState(TutorialRuntimeChainState newState);
    void DiscardLogics();
    void BindPrereqTriggers();
    void BindAllTriggers();
    void OnTriggerStateChanged(TutorialRuntimeTriggerState from, TutorialRuntimeTriggerState to);
    void OnBattleStateChanged(BattleStateType battleState);
    void OnActionSuccess();
    void OnActionFailed();
    void CheckComplition();
    void TurnOffTriggers();

    Tessel::IContextAccessor* _context = nullptr;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<BattleModel> _battleModel;

    const Ref<TutorialConfigV2> _config;
    TutorialRuntimeChainState _state = TutorialRuntimeChainState::Disabled;

    std::vector<Ref<AsyncAction>> _actions;
    std::vector<Ref<TutorialRuntimeTriggerBase>> _triggers;
    std::vector<Ref<TutorialRuntimeTriggerBase>> _prereqTriggers;
    std::vector<Ref<TutorialCondition>> _conditions;

    int32_t _successActionsCount = 0;
    int32_t _failedActionsCount = 0;
    CompletionCallback _actionsCompleteSuccess;
    bool _completionInProcess = false;
};

} // namespace Halberd
