/*
 * Carries out the actions that move the player between states, popups, soldiers and missions. The
 * waits for a state or a popup hook a listener and report success at once, so the chain goes on
 * while they still watch. The drag and the mission preparation hand their callbacks on and report
 * nothing themselves; the other actions act first and report afterwards. Names in the records are
 * resolved through FindApplicationStateType and FindPopupType, apart from the awaited popup, which
 * is compared by name.
 */
#include "game/tutorial/actions/FlowActionLogics.h"

#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/tutorial/TutorialStates.h"

namespace Halberd {

namespace {

void ReportSuccess(const Action& success)
{
    if (success) {
        success();
    }
}

} // namespace

void ApplicationWaitStateLogic::Proceed(Action success, Action)
{
    TutorialModel& tutorial = *GameAccessor::GetModel<TutorialModel>();
    tutorial.SetForcedRestoreStateName(Config().valueString);
    _stateType = FindApplicationStateType(Config().valueString);
    const Handle<StateController> current = GameAccessor::StateMachine().CurrentState();
    // A state derived from the named one counts as well, here and in OnStateChanged.
    const bool isCurrent = current && _stateType && current->GetType().IsA(*_stateType);
    if (!isCurrent) {
        auto& changed = GameAccessor::StateMachine().onStateChanged;
        // Removed before it is added, so a second Proceed does not leave two bindings.
        changed.RemoveAll(this);
        changed.Add({this, &Self::OnStateChanged});
    }
    ReportSuccess(success);
}

void ApplicationWaitStateLogic::OnStateChanged(StateController*, StateController& to)
{
    if (!_stateType || !to.GetType().IsA(*_stateType)) {
        return;
    }
    GameAccessor::StateMachine().onStateChanged.RemoveAll(this);
    GameAccessor::GetModel<TutorialModel>()->SetForcedRestoreStateName("");
}

void BlockUIWaitPopUpLogic::Proceed(Action success, Action)
{
    // The awaited popup may already be the current one, and then no change has to come for it, so
    // it is handled directly.
    const Handle<IPopup> current = GameAccessor::Popup().CurrentPopup();
    if (IsAwaited(current.Get())) {
        HandlePopup(*current);
    } else {
        GameAccessor::Popup().currentPopupChanged.RemoveAll(this);
        GameAccessor::Popup().currentPopupChanged.Add({this, &Self::OnCurrentPopupChanged});
    }
    ReportSuccess(success);
}

bool BlockUIWaitPopUpLogic::IsAwaited(const IPopup* popup) const
{
    // The exact class name is needed; unlike in the state check, a popup derived from the named
    // one does not match.
    return popup && popup->GetType().Name() == Config().valueString;
}

void BlockUIWaitPopUpLogic::OnCurrentPopupChanged(IPopup* popup)
{
    if (!IsAwaited(popup)) {
        return;
    }
    // Unbound at the first match, so a later popup of the same name is not blocked again.
    GameAccessor::Popup().currentPopupChanged.RemoveAll(this);
    HandlePopup(*popup);
}

void BlockUIWaitPopUpLogic::HandlePopup(IPopup& popup)
{
    // A popup that already reports IsShowed needs no block. Otherwise the block set here lasts
    // until OnShowEnded removes it with the same reason, so the two calls must stay paired.
    if (popup.IsShowed()) {
        return;
    }
    GetTesselModel<UIModel>(this)->BlockUI(BlockAllUIReason::Default);
    popup.showEnded.Add({this, &Self::OnShowEnded});
}

void BlockUIWaitPopUpLogic::OnShowEnded(IPopup& popup)
{
    popup.showEnded.RemoveAll(this);
    GetTesselModel<UIModel>(this)->TryRemoveBlockUI(BlockAllUIReason::Default);
}

void GoToStateLogic::Proceed(Action success, Action)
{
    const TypeInfo* stateType = FindApplicationStateType(Config().valueString);
    // A name without a state is logged and success is still reported, so the chain is not held up
    // by a faulty record.
    if (!stateType) {
        LiveLogger::LogError("Tutorial action of " + Config().chainReference + " names no state " +
                             Config().valueString);
    } else if (GameAccessor::GetModel<TutorialModel>()->IsForcedTutorialComplete()) {
        GetTesselService<ApplicationStateProxyService>()->ChangeState(*stateType);
    } else {
        GameAccessor::StateMachine().ChangeState(*stateType);
    }
    ReportSuccess(success);
}

void OpenPopupLogic::Proceed(Action success, Action)
{
    const TypeInfo* popupType = FindPopupType(Config().valueString);
    if (!popupType) {
        LiveLogger::LogError("Cannot find any popup type Vantor.UI.Popups." + Config().valueString);
        return;
    }
    GameAccessor::Popup().Show(*popupType, [](IPopup&) {});
    ReportSuccess(success);
}

void SelectSoldierLogic::Proceed(Action success, Action)
{
    DispatchTessel(this, New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, Config().value));
    ReportSuccess(success);
}

void UnlockSoldierLogic::Proceed()
{
    GetTesselModel<PlayerProgressionModel>(this)->soldierAvailable.Execute(Config().value);
    GetTesselService<ProgressionService>()->ForceSoldierUnlock(Config().value);
}

void ShowDragTutorialLogic::Proceed(Action success, Action fail)
{
    // Both callbacks travel with the command; the action ends when one of them is called, not when
    // Dispatch returns.
    GameAccessor::Dispatch(
        ShowDragAndDropTutorialCommand{.parameters = Config().valueString, .onSuccess = success, .onFail = fail});
}

void MissionPrepareLogic::Proceed(Action success, Action fail)
{
    DispatchTessel(this, New<OrderEvent>(OrderEvent::INIT_SELECTION));
    DispatchTessel(this, New<BattleEvent>(BattleEvent::INITIALIZE_BATTLE));
    // Sent last, after the selection and battle events, and carries the callbacks, so the outcome
    // of the preparation decides whether the chain gets success or failure.
    DispatchTessel(this, New<NetworkEvent>(NetworkEvent::MISSION_PREPARE, success, fail));
}

} // namespace Halberd
