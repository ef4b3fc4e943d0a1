/*
 * Carries out a back request on a menu screen. Run closes an open soldier tab if there is one;
 * otherwise the header's setting helps decide whether GoBack may restore the previous state. While
 * an upgrade sequence plays, GoBack stops it, and the state is restored only when
 * soldierCeremonyCleared arrives. OnTesselReady has to come before Run, which uses the session
 * model without a check.
 */
#include "game/presentation/back-action/HubBackButtonBehavior.h"

#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StateUtils.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {
namespace {

/// The current sub-state of a state that has some.
const BaseStateController* GetCurrentState()
{
    const Handle<StateController> state = GameAccessor::StateMachine().CurrentState();
    if (state && state->HasSubStates()) {
        return state->SubStateMachine()->CurrentState().Get();
    }
    return state.Get();
}

bool IsPvp()
{
    const TeamDeploymentModel& deployment = *GameAccessor::GetModel<TeamDeploymentModel>();
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    // An existing battle context takes precedence over the deployment's mode.
    return context ? context->IsPvp() : deployment.IsPvpMode();
}

bool HeaderAllowsBack(const BaseStateController& state)
{
    // A state that gives no header status counts as DEFAULT and so allows back. DEFAULT_UNLESS_PVP
    // allows it only outside PvP, and any other status refuses it.
    const HeaderButtonStatus status = TryGetHeaderButtons(state).value_or(HeaderButtonStatus::DEFAULT);
    return status == HeaderButtonStatus::DEFAULT || (status == HeaderButtonStatus::DEFAULT_UNLESS_PVP && !IsPvp());
}

void MeasureIfReturningToHub()
{
    const ApplicationStateMachine& machine = GameAccessor::StateMachine();
    const Handle<KPITrackingService> tracking = GetTesselService<KPITrackingService>();
    if (tracking && machine.PeekState(*machine.CurrentStateType()) == &TypeOf<HUBState>()) {
        tracking->StartMeasuring(TrackingHelper::LOADING_TIMES_BACK_TO_HUB);
    }
}

} // namespace

void HubBackButtonBehavior::OnTesselReady()
{
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerSessionModel->soldierInfoTabChanged.Bind({this, &HubBackButtonBehavior::OnSoldierInfoTabChanged});
}

void HubBackButtonBehavior::Reset()
{
    // Cleared by hand, because once unbound no event will come to say that the tabs are closed.
    _isSoldierInfoTabsDisplayed = false;
    if (_playerSessionModel) {
        _playerSessionModel->soldierInfoTabChanged.UnbindAll(this);
        // Bound only while GoBack waits for a ceremony to end, so a reset in between has to drop
        // it too.
        _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    }
}

void HubBackButtonBehavior::Run()
{
    const BaseStateController* state = GetCurrentState();
    if (!state) {
        return;
    }
    if (_isSoldierInfoTabsDisplayed) {
        // This object listens to the same event: OnSoldierInfoTabChanged receives NO_TAB and
        // clears the flag, so the next request gets past this branch.
        _playerSessionModel->soldierInfoTabChanged.Execute(NO_TAB);
        return;
    }
    MeasureIfReturningToHub();
    const bool isUnlockingSoldier = _playerSessionModel->currentUpgradeSequence == SoldierUpgradeType::UNLOCK;
    if (!isUnlockingSoldier && HeaderAllowsBack(*state) && !StateMachine().IsCurrentState<BattleState>()) {
        GoBack();
    }
}

void HubBackButtonBehavior::GoBack()
{
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        // Bound before the stop, so that an event raised during StopMotionSequence is not missed.
        _playerSessionModel->soldierCeremonyCleared.Bind({this, &HubBackButtonBehavior::SoldierCeremonyClearedHandler});
        _playerSessionModel->StopMotionSequence(true);
    } else {
        _stateProxyService->RestoreState();
    }
    Dispatch(SendSingleEventCommand{.eventName = "BackButtonEvButtonClicked"});
}

void HubBackButtonBehavior::SoldierCeremonyClearedHandler(bool)
{
    // Without this, the end of a later ceremony would restore the state once more.
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    _stateProxyService->RestoreState();
}

} // namespace Halberd
