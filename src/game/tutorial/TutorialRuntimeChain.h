#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/tutorial/TutorialChain.h"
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

/// One tutorial chain as it runs: it arms its prerequisite triggers, then the others, says when it is ready, runs its
/// completion actions when asked and records its completion. A repeatable chain arms itself again, and is rebuilt at
/// the intro of every battle.
class TutorialRuntimeChain final : public TutorialChain
{
    DECLARE_TYPE(TutorialRuntimeChain, TutorialChain);

public:
    using CompletionCallback = Delegate<void(TutorialRuntimeChain&)>;

    /// Builds nothing yet. `context` is handed to the triggers and conditions.
    TutorialRuntimeChain(Ref<TutorialConfigV2> config, Tessel::IContextAccessor* context);

    void Init() override;
    void SetRunning() override;

    /// Runs the completion actions. `onSuccess` is called once all have succeeded; a call while they run is ignored.
    void SetComplete(CompletionCallback onSuccess);

    void MarkAsComplete() override;
    void SetReady() { SwitchState(TutorialRuntimeChainState::Ready); }
    void ClearCompletion();

    void Destroy() override;

    const std::vector<Ref<TutorialRuntimeTriggerBase>>& Triggers() const { return _triggers; }
    const std::vector<Ref<TutorialRuntimeTriggerBase>>& PrereqTriggers() const { return _prereqTriggers; }
    const std::vector<Ref<AsyncAction>>& Actions() const { return _actions; }
    const std::vector<Ref<TutorialCondition>>& Conditions() const { return _conditions; }
    bool IsCompletionInProcess() const override { return _completionInProcess; }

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
