/*
 * Answers a back request by testing conditions in order of priority: first whether back is allowed
 * at all, then a closable popup, then the current application state. Menu screens are left to
 * HubBackButtonBehavior, which this service wires up and resets along with itself. The UI model
 * arrives only with tesselReady, and until then requests are ignored.
 */
#include "game/presentation/back-action/BackActionService.h"

#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/commands/ApplicationQuitCommand.h"
#include "game/flow/pause/IBattlePause.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"

namespace Halberd {

BackActionService::BackActionService()
{
    BindCommand(&BackActionService::BackActionCommandHandler);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &BackActionService::OnTesselReady});
}

void BackActionService::OnTesselReady()
{
    _uiModel = GetTesselModel<UIModel>(this);
    _uiModel->loadingAppViewDisplayChanged.Bind({this, &BackActionService::OnLoadingAppViewDisplayChanged});
    _hubBackButtonJob->OnTesselReady();
}

void BackActionService::OnReset()
{
    _hubBackButtonJob->Reset();
    // Still empty if the reset comes before Tessel was ready.
    if (_uiModel) {
        _uiModel->loadingAppViewDisplayChanged.UnbindAll(this);
    }
}

void BackActionService::BackActionCommandHandler(const BackActionCommand&)
{
    if (!IsBackButtonAllowed() || GetModel<VideoPlayerModel>()->IsPlaying()) {
        return;
    }
    const Handle<IPopup> popup = Popup().CurrentPopup();
    // A popup that cannot be closed does not use up the request, which goes on to the state checks
    // below.
    if (popup && popup->IsClosable()) {
        popup->Close();
        return;
    }
    if (StateMachine().IsCurrentState<HUBState>()) {
        Dispatch(ApplicationQuitCommand());
    }
    // Being in BattleState is not enough. When the battle is not running, the request reaches the
    // hub behavior, whose own BattleState check keeps it from restoring the previous state.
    if (IsBattleRunning()) {
        PauseBattle();
    } else if (StateMachine().IsCurrentState<NewSoldierAvailableState>()) {
        GetTesselService<ApplicationStateProxyService>()->RestoreState();
    } else {
        _hubBackButtonJob->Run();
    }
}

void BackActionService::PauseBattle()
{
    // Also while a pause of the player's is being released: a second would take a second resume.
    if (!GetTesselModel<BattleModel>(this)->IsPaused()) {
        GetTesselService<IBattlePause>()->UserPauseBattle();
    }
}

bool BackActionService::IsBackButtonAllowed() const
{
    // A restart takes the popups and screens down over several frames, while the state is still the old one.
    if (!_uiModel || !GetModel<GameInitModel>()->IsInitialized() || GetModel<LifetimeModel>()->isRestarting) {
        return false;
    }
    const Handle<TutorialModel> tutorial = GetModel<TutorialModel>();
    const bool isInTutorial = tutorial && tutorial->IsTutorialRunning();
    // Two separate signals: the flag follows loadingAppViewDisplayChanged, while the in-game
    // loading is asked of the UI model each time.
    const bool isLoading = _isLoadingAppViewDisplay || _uiModel->IsInGameLoadingDisplayed();
    return _uiModel->isUIAllowingBackButton && !_uiModel->ShouldBlockAllUI() && !isLoading && !isInTutorial;
}

bool BackActionService::IsBattleRunning() const
{
    // The state is tested first, so the battle model is read only during a battle.
    return StateMachine().IsCurrentState<BattleState>() &&
           GetTesselModel<BattleModel>(this)->BattleState() == BattleStateType::BATTLE_RUNNING;
}

} // namespace Halberd
