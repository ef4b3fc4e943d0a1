/*
 * Runs one tutorial chain as a state machine. Init builds triggers, actions and conditions from
 * the config and arms the prerequisites; their reports come back through OnTriggerStateChanged,
 * which arms the remaining triggers and, once these are completed too, moves the chain to Ready.
 * Calls to SetRunning and SetComplete take it on from there; the latter starts the actions, whose
 * reports are counted until CheckComplition can record the completion. A trigger's report may
 * re-enter the chain while a list is being walked, so the loops that turn triggers on or off run
 * over copies.
 */
#include "game/tutorial/TutorialRuntimeChain.h"

#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameAccessor.h"
#include "framework/tessel/IContextAccessor.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "game/tutorial/conditions/TutorialCondition.h"

#include <algorithm>

namespace Halberd {

namespace {

bool AreAllCompleted(const std::vector<Ref<TutorialRuntimeTriggerBase>>& triggers)
{
    return std::ranges::all_of(triggers, [](const Ref<TutorialRuntimeTriggerBase>& trigger) {
        return trigger->State() == TutorialRuntimeTriggerState::Completed;
    });
}

} // namespace

TutorialRuntimeChain::TutorialRuntimeChain(Ref<TutorialConfigV2> config, Tessel::IContextAccessor* context)
    : TutorialChain(std::move(config)),
      _context(context),
      _playerProgressionModel(Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()),
      _tutorialModel(GameAccessor::GetModel<TutorialModel>())
{
    // With the tutorial disabled the battle model stays null and no battle signal is bound, so a
    // repeatable chain is not rebuilt at an intro.
    if (!Global<SharedSymbols>().IS_TUTORIAL_ENABLED) {
        return;
    }
    _battleModel = Tessel::AbstractContextAccessor::GetModel<BattleModel>();
    if (_config->repeatable && _battleModel) {
        _battleModel->battleStateChanged.Bind({this, &TutorialRuntimeChain::OnBattleStateChanged});
    }
}

void TutorialRuntimeChain::Init()
{
    // Set directly and not through SwitchState, so listeners of onStateChanged are not told of
    // this step of a rebuild.
    _state = TutorialRuntimeChainState::Disabled;
    // A chain rebuilt while its actions ran must be able to complete again.
    _completionInProcess = false;
    DiscardLogics();

    for (const TutorialTriggerConfigV2& record : _config->triggers) {
        const Ref<TutorialRuntimeTriggerBase> trigger = TutorialRuntimeTriggerBase::Construct(record, _context);
        // Bound before any trigger is turned on, so a report made during TurnOn is not lost.
        trigger->onStateChanged.Bind({this, &TutorialRuntimeChain::OnTriggerStateChanged});
        _triggers.push_back(trigger);
        // A prerequisite stands in both lists; BindAllTriggers relies on this when it compares
        // their sizes.
        if (trigger->IsPrerequisite()) {
            _prereqTriggers.push_back(trigger);
        }
    }
    for (const TutorialActionConfig& record : _config->actions) {
        _actions.push_back(AsyncAction::Construct(record));
    }
    for (const TutorialConditionConfig& record : _config->conditions) {
        _conditions.push_back(TutorialCondition::Construct(record, _context));
    }

    // A chain already on record as completed stops here, unless it is repeatable and arms itself
    // again.
    if (_playerProgressionModel->IsTutorialChainCompleted(ChainId())) {
        if (_config->IsForcedTutoEnd()) {
            _tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/false, /*isPremature=*/true);
        }
        if (!_config->repeatable) {
            _state = TutorialRuntimeChainState::Completed;
            return;
        }
    }
    BindPrereqTriggers();
}

void TutorialRuntimeChain::DiscardLogics()
{
    // A trigger may be discarded from inside its own report, so the list is copied before it is walked.
    const std::vector<Ref<TutorialRuntimeTriggerBase>> triggers = std::exchange(_triggers, {});
    // Unbound first, so that a change reported by TurnOff cannot reach the chain during a rebuild.
    for (const Ref<TutorialRuntimeTriggerBase>& trigger : triggers) {
        trigger->onStateChanged.UnbindAll(this);
        trigger->TurnOff();
    }
    _prereqTriggers.clear();
    _actions.clear();
    _conditions.clear();
}

void TutorialRuntimeChain::BindPrereqTriggers()
{
    if (_prereqTriggers.empty()) {
        BindAllTriggers();
        return;
    }
    // Has to be set before the triggers are turned on, since OnTriggerStateChanged uses it to tell
    // which list decides.
    _state = TutorialRuntimeChainState::WaitingPrereq;
    const std::vector<Ref<TutorialRuntimeTriggerBase>> prerequisites = _prereqTriggers;
    for (const Ref<TutorialRuntimeTriggerBase>& trigger : prerequisites) {
        trigger->TurnOn();
    }
}

void TutorialRuntimeChain::BindAllTriggers()
{
    SwitchState(TutorialRuntimeChainState::WaitingAll);
    // Equal sizes mean that no trigger is left beyond the prerequisites: with 2 triggers, both
    // prerequisites, 2 == 2 makes the chain Ready at once, and so does a chain without triggers.
    // With 3 triggers and 1 prerequisite, the other two are turned on below.
    if (_triggers.size() == _prereqTriggers.size()) {
        SwitchState(TutorialRuntimeChainState::Ready);
        return;
    }
    const std::vector<Ref<TutorialRuntimeTriggerBase>> triggers = _triggers;
    for (const Ref<TutorialRuntimeTriggerBase>& trigger : triggers) {
        if (trigger->State() == TutorialRuntimeTriggerState::Off) {
            trigger->TurnOn();
        }
    }
}

void TutorialRuntimeChain::OnTriggerStateChanged(TutorialRuntimeTriggerState, TutorialRuntimeTriggerState)
{
    if (_state == TutorialRuntimeChainState::WaitingPrereq) {
        if (AreAllCompleted(_prereqTriggers)) {
            BindAllTriggers();
        }
        return;
    }
    if (AreAllCompleted(_triggers)) {
        SwitchState(TutorialRuntimeChainState::Ready);
    }
}

void TutorialRuntimeChain::SetRunning()
{
    // A repeatable chain leaves its triggers on, since MarkAsComplete sends it back to WaitingAll
    // without turning them on again.
    if (!_config->repeatable) {
        TurnOffTriggers();
    }
    SwitchState(TutorialRuntimeChainState::Running);
}

void TutorialRuntimeChain::SetComplete(CompletionCallback onSuccess)
{
    if (_completionInProcess) {
        return;
    }
    _completionInProcess = true;
    _successActionsCount = 0;
    _failedActionsCount = 0;
    _actionsCompleteSuccess = std::move(onSuccess);
    // Without actions nothing would report, so the check is made here: 0 + 0 < 0 is false and the
    // chain completes at once.
    if (_actions.empty()) {
        CheckComplition();
        return;
    }
    // An action may report, or have the chain rebuilt, before the next one starts.
    const std::vector<Ref<AsyncAction>> actions = _actions;
    for (const Ref<AsyncAction>& action : actions) {
        action->Proceed({this, &TutorialRuntimeChain::OnActionSuccess}, {this, &TutorialRuntimeChain::OnActionFailed});
    }
}

void TutorialRuntimeChain::OnActionSuccess()
{
    ++_successActionsCount;
    CheckComplition();
}

void TutorialRuntimeChain::OnActionFailed()
{
    ++_failedActionsCount;
    CheckComplition();
}

void TutorialRuntimeChain::CheckComplition()
{
    // Waits for the last report. With 3 actions, 2 successes and 1 failure give 3 < 3, which is
    // false, so the run is over; the failure then ends it without a record, and the cleared flag
    // lets SetComplete try again.
    if (_successActionsCount + _failedActionsCount < static_cast<int32_t>(_actions.size())) {
        return;
    }
    _completionInProcess = false;
    if (_failedActionsCount > 0) {
        return;
    }
    MarkAsComplete();
    // The copy keeps the callback alive if it calls SetComplete again and so replaces the member.
    if (const CompletionCallback onSuccess = _actionsCompleteSuccess) {
        onSuccess(*this);
    }
}

void TutorialRuntimeChain::MarkAsComplete()
{
    _playerProgressionModel->tutorialsCompleted.Set(ChainId(), true);
    if (_config->IsForcedTutoEnd()) {
        _tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/true, /*isPremature=*/false);
    }
    if (_config->repeatable) {
        SwitchState(TutorialRuntimeChainState::WaitingAll);
        return;
    }
    TurnOffTriggers();
    SwitchState(TutorialRuntimeChainState::Completed);
}

void TutorialRuntimeChain::ClearCompletion()
{
    _playerProgressionModel->ClearTutorialChainCompleted(ChainId());
}

void TutorialRuntimeChain::OnBattleStateChanged(BattleStateType battleState)
{
    if (battleState == BattleStateType::INTRO) {
        Init();
    }
}

void TutorialRuntimeChain::Destroy()
{
    const std::vector<Ref<TutorialRuntimeTriggerBase>> triggers = _triggers;
    for (const Ref<TutorialRuntimeTriggerBase>& trigger : triggers) {
        trigger->TurnOff();
        trigger->onStateChanged.UnbindAll(this);
    }
    SwitchState(TutorialRuntimeChainState::Disabled);
}

void TutorialRuntimeChain::TurnOffTriggers()
{
    const std::vector<Ref<TutorialRuntimeTriggerBase>> triggers = _triggers;
    for (const Ref<TutorialRuntimeTriggerBase>& trigger : triggers) {
        trigger->TurnOff();
    }
}

void TutorialRuntimeChain::SwitchState(TutorialRuntimeChainState newState)
{
    if (newState == _state) {
        return;
    }
    // The new state is stored before the signal goes out, so a listener that reads it or switches
    // again starts from the current value.
    const TutorialRuntimeChainState previous = std::exchange(_state, newState);
    onStateChanged.Execute(ChainId(), previous, newState);
}

} // namespace Halberd
