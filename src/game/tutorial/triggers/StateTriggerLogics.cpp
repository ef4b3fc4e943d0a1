/*
 * Triggers that follow what is on screen: application states and their sub states, ended screen
 * sequences, popups and single UI elements. State names from the record are resolved to a type and
 * an optional game mode when listening starts. Signals from the state machine, the popup manager
 * and the UI model then feed checks that end in Evaluate or SwitchState. The popup trigger also
 * blocks input while its popup is in the way or opening, and remembers in _holdsBlock whether the
 * block is its own.
 */
#include "game/tutorial/triggers/StateTriggerLogics.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/meta/progression/ProgressionService.h"

namespace Halberd {

namespace {

/// Null for a name that stands for no state; the record's fault is logged.
StateUtils::NamedState ReadStateName(const TutorialTriggerConfigV2& config)
{
    try {
        return StateUtils::FromOldEnumString(Unicode::ToUpper(config.item));
    } catch (const Error& error) {
        LiveLogger::LogError("Tutorial trigger of " + config.chainReference + " names no state: " + error.what());
        // The empty result has no type, so later checks find no state that matches it, and a bad
        // record doesn't stop the tutorial with an exception.
        return {};
    }
}

bool IsGameModeOf(const StateUtils::NamedState& named)
{
    // A name without a game mode fits every mode.
    return !named.gameMode || GameAccessor::GetModel<TeamDeploymentModel>()->CurrentGameMode() == *named.gameMode;
}

bool ValueIsTrue(const TutorialTriggerConfigV2& config)
{
    return Numbers::TryParse<bool>(config.value).value_or(false);
}

bool HasWatchedSubStates(const StateController& state)
{
    // The battle's sub states are left out: during a battle only the state itself is evaluated.
    return state.HasSubStates() && !state.Is<BattleState>();
}

} // namespace

void ApplicationStateLogic::StartListening()
{
    _named = ReadStateName(Config());
    const std::optional<bool> expected = Numbers::TryParse<bool>(Config().value);
    if (!expected) {
        LiveLogger::LogError("Can't parse Config.Value=" + Config().value + " to boolean");
    }
    // Text that doesn't parse is logged above and then treated as "false".
    _isNamedExpected = expected.value_or(false);
    // Bound before the early return below, so a trigger that starts before there is a current
    // state still hears of the first one.
    GameAccessor::StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    const Handle<StateController> current = GameAccessor::StateMachine().CurrentState();
    if (!current) {
        return;
    }
    if (HasWatchedSubStates(*current)) {
        BindSubStatesOf(*current);
        if (const Handle<SubStateController> subState = current->SubStateMachine()->CurrentState()) {
            EvaluateState(subState->GetType());
        }
    }
    EvaluateState(current->GetType());
}

void ApplicationStateLogic::StopListening()
{
    GameAccessor::StateMachine().onStateChanged.RemoveAll(this);
    // Only the current state can still hold a sub state binding, because OnStateChanged removes it
    // from each state that is left.
    if (const Handle<StateController> current = GameAccessor::StateMachine().CurrentState()) {
        current->subStateChanged.RemoveAll(this);
    }
}

void ApplicationStateLogic::OnStateChanged(StateController* from, StateController& to)
{
    // There may be no previous state. Otherwise its binding goes first, so sub state changes of a
    // state already left no longer reach this trigger.
    if (from) {
        from->subStateChanged.RemoveAll(this);
    }
    if (HasWatchedSubStates(to)) {
        BindSubStatesOf(to);
        if (const Handle<SubStateController> subState = to.SubStateMachine()->CurrentState()) {
            EvaluateState(subState->GetType());
        }
    }
    EvaluateState(to.GetType());
}

void ApplicationStateLogic::OnSubStateChanged(SubStateController*, SubStateController& to)
{
    EvaluateState(to.GetType());
}

void ApplicationStateLogic::BindSubStatesOf(StateController& state)
{
    // Removing first keeps a single binding when the same state is bound twice; otherwise one
    // change would be evaluated twice.
    state.subStateChanged.RemoveAll(this);
    state.subStateChanged.Add({this, &Self::OnSubStateChanged});
}

void ApplicationStateLogic::EvaluateState(const TypeInfo& stateType)
{
    // An exact type match: a state derived from the named one doesn't count here, unlike in
    // ScreenSequenceLogic.
    const bool isNamed = _named.type && stateType == *_named.type;
    // With "true" the named state has to be current; with "false" any other state matches. In both
    // cases the game mode has to fit.
    const bool matches = IsGameModeOf(_named) && isNamed == _isNamedExpected;
    const Handle<ProgressionService> progression = GetTesselService<ProgressionService>();
    // A progression sequence about to be shown holds the trigger back even when the state matches.
    // A missing service doesn't.
    Evaluate(matches && !(progression && progression->WillDisplayProgressionSequence()));
}

void ScreenSequenceLogic::StartListening()
{
    _named = ReadStateName(Config());
    _uiModel = GetTesselModel<UIModel>(this);
    // Nothing is checked at start: the trigger waits for the next sequence to end.
    _uiModel->screenSequenceEnded.Bind({this, &Self::OnScreenSequenceEnded});
}

void ScreenSequenceLogic::StopListening()
{
    if (_uiModel) {
        _uiModel->screenSequenceEnded.UnbindAll(this);
    }
}

void ScreenSequenceLogic::OnScreenSequenceEnded(bool)
{
    if (!IsGameModeOf(_named)) {
        Evaluate(false);
        return;
    }
    const Handle<StateController> current = GameAccessor::StateMachine().CurrentState();
    // IsA also accepts states derived from the named type. Without a current state or a resolved
    // name the result is false.
    Evaluate(current && _named.type && current->GetType().IsA(*_named.type));
}

void PopupLogic::StartListening()
{
    GameAccessor::Popup().currentPopupChanged.Add({this, &Self::OnCurrentPopupChanged});
    // Handles a popup that is already open, or null for none, as if it had just become current.
    OnCurrentPopupChanged(GameAccessor::Popup().CurrentPopup().Get());
}

void PopupLogic::StopListening()
{
    GameAccessor::Popup().currentPopupChanged.RemoveAll(this);
    UnbindShow();
    LiftOwnBlock();
}

// With "true" the trigger completes once the popup of `item` is fully shown; with "false" it holds
// while that popup isn't the current one. So when another popup or none is current, "false"
// evaluates to true and "true" to false.
void PopupLogic::OnCurrentPopupChanged(IPopup* popup)
{
    const bool isConfigured = popup && popup->GetType().Name() == Config().item;
    const bool waitsForShow = ValueIsTrue(Config());
    if (!isConfigured) {
        LiftOwnBlock();
        Evaluate(!waitsForShow);
        return;
    }
    if (!waitsForShow) {
        // The popup that should be gone is still current, so input stays blocked until a later
        // change reaches the branch above.
        BlockInput();
        return;
    }
    // A popup that is already shown won't announce it again, so the trigger completes without
    // binding.
    if (popup->IsShowed()) {
        SwitchState(TutorialRuntimeTriggerState::Completed);
        return;
    }
    // Drops the bindings to an earlier popup, and avoids a second pair if the same popup is
    // reported again.
    UnbindShow();
    _opening = popup;
    popup->showStarted.Add({this, &Self::OnShowStarted});
    popup->showEnded.Add({this, &Self::OnShowEnded});
}

void PopupLogic::OnShowStarted(IPopup& popup)
{
    popup.showStarted.RemoveAll(this);
    // Input is blocked while the popup opens; OnShowEnded lifts the block.
    BlockInput();
}

void PopupLogic::OnShowEnded(IPopup& popup)
{
    popup.showEnded.RemoveAll(this);
    SwitchState(TutorialRuntimeTriggerState::Completed);
    GetTesselModel<UIModel>(this)->TryRemoveBlockUI(BlockAllUIReason::Default);
    // Without this, a later LiftOwnBlock could remove a block that someone else has set since.
    _holdsBlock = false;
}

void PopupLogic::BlockInput()
{
    SwitchState(TutorialRuntimeTriggerState::On);
    if (!_uiModel) {
        _uiModel = GetTesselModel<UIModel>(this);
    }
    // A block that is already there for this reason belongs to someone else, or was set by an
    // earlier call, so the ownership flag stays as it is.
    if (!_uiModel->IsBlockForReason(BlockAllUIReason::Default)) {
        _uiModel->BlockUI(BlockAllUIReason::Default);
        _holdsBlock = true;
    }
}

/// A block left on once its popup has gone, or once the chain no longer listens, would keep every tap from the game
/// for good; a block that someone else set stays theirs.
void PopupLogic::LiftOwnBlock()
{
    if (!_holdsBlock) {
        return;
    }
    _holdsBlock = false;
    if (_uiModel) {
        _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
    }
}

void PopupLogic::UnbindShow()
{
    if (_opening) {
        _opening->showStarted.RemoveAll(this);
        _opening->showEnded.RemoveAll(this);
    }
    _opening = nullptr;
}

void UIElementActiveLogic::StartListening()
{
    _uiModel = GetTesselModel<UIModel>(this);
    _uiModel->viewUpdated.Bind({this, &Self::OnViewUpdated});
    // An element registered before the binding may send no further update, so it is checked right
    // away.
    if (const Handle<ITutorialElement> element = _uiModel->GetElement(Config().item)) {
        OnViewUpdated(element);
    }
}

void UIElementActiveLogic::StopListening()
{
    // The model is taken only in StartListening, so the check lets a trigger stop that never
    // started.
    if (_uiModel) {
        _uiModel->viewUpdated.UnbindAll(this);
    }
}

void UIElementActiveLogic::OnViewUpdated(Handle<ITutorialElement> element)
{
    // The signal covers other elements too; only the one whose prefix equals `item` counts.
    if (!element || element->prefix != Config().item) {
        return;
    }
    // Works both ways: an inactive element holds for "false", an active one for "true".
    Evaluate(element->Owner().IsActiveInHierarchy() == ValueIsTrue(Config()));
}

} // namespace Halberd
