/*
 * Connects the pause button, the device's focus and pause notices, and the pause popup to
 * BattlePauseService. A click or a lost focus only asks the service for a pause; the popup is
 * opened and closed by the handlers of the service's own events, so it follows requests made
 * elsewhere too. Focus and pause notices share one flag, so the two notices of a single absence
 * lead to at most one device pause.
 */
#include "game/ui/battle/panels/GamePauseView.h"

#include "base/containers/Lists.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/ui/popups/battle/GamePausePopup.h"

#include <array>

namespace Halberd {

namespace {

/// The states in which the player may pause.
constexpr std::array PAUSABLE_STATES{
    BattleStateType::INTRO,          BattleStateType::BATTLE_RUNNING,
    BattleStateType::END_WAVE,       BattleStateType::START_TRANSITION,
    BattleStateType::TRANSITIONNING, BattleStateType::END_TRANSITION,
};

} // namespace

void GamePauseView::Describe(TypeBuilder<GamePauseView>& type)
{
    type.Field("IS_EDITOR_PAUSE_ENABLED", &Self::IS_EDITOR_PAUSE_ENABLED);
}

void GamePauseView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    tutorialModel = GetModel<TutorialModel>();
    buttonsModel = GetModel<ButtonsModel>();
    lifetimeModel = GetModel<LifetimeModel>();
    battleModel = GetTesselModel<BattleModel>(this);
    battlePauseService = GetService<BattlePauseService>();

    gamePauseButton = Owner().GetComponent<HB_BaseButton>();
    // The button is optional: without it the view still handles the device's notices and the
    // popup.
    if (gamePauseButton) {
        gamePauseButton->InitButton();
        gamePauseButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnPauseClicked}});
        gamePauseButton->ChangeState(ButtonStateEnum::NORMAL);
    }
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    battlePauseService->battlePausedByUser.SetBound({this, &Self::OnBattlePausedByUser}, true);
    battlePauseService->battleResumedByUser.SetBound({this, &Self::OnBattleResumedByUser}, true);
    // Applies the current state by hand, so the button is right before the next state change
    // arrives.
    OnBattleStateChanged(battleModel->BattleState());
}

void GamePauseView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (battlePauseService) {
        battlePauseService->battlePausedByUser.Unbind({this, &Self::OnBattlePausedByUser});
        battlePauseService->battleResumedByUser.Unbind({this, &Self::OnBattleResumedByUser});
    }
    if (gamePauseButton) {
        gamePauseButton->RemoveStateListener(ButtonStateEnum::NORMAL, {this, &Self::OnPauseClicked});
    }
    // The popup may outlive this view, so the view takes its handler back but leaves the popup
    // open.
    if (_popup) {
        _popup->closed.Remove({this, &Self::OnPopupClosed});
    }
}

void GamePauseView::OnPauseClicked(int)
{
    if (!_isUserPauseHeld) {
        battlePauseService->UserPauseBattle();
    }
}

void GamePauseView::OnBattleStateChanged(BattleStateType)
{
    if (gamePauseButton) {
        // Reads the state from the model, not from the argument, which lets OnCustomTesselReady
        // share this method.
        gamePauseButton->interactable = Contains(PAUSABLE_STATES, battleModel->BattleState());
    }
}

void GamePauseView::OnBattlePausedByUser()
{
    // Set before the early return, so a pause counts as held even when no popup opens, as during a
    // restart.
    _isUserPauseHeld = true;
    if (lifetimeModel->isRestarting || _popup) {
        return;
    }
    _popup = GamePausePopup::Open();
    _popup->closed.Add({this, &Self::OnPopupClosed});
    isPopupDiplayed = true;
}

void GamePauseView::OnBattleResumedByUser()
{
    _isUserPauseHeld = false;
    // A popup that is already closing is left to finish. The handle is cleared in OnPopupClosed,
    // not here.
    if (_popup && !_popup->IsClosing()) {
        _popup->CloseForEndedPause();
    }
}

void GamePauseView::OnPopupClosed(Vantor::IPopup& popup)
{
    popup.closed.Remove({this, &Self::OnPopupClosed});
    _popup = nullptr;
    isPopupDiplayed = false;
}

void GamePauseView::OnFocusChanged(bool hasFocus)
{
    const bool isPaused = !hasFocus;
    if (isPaused == isPausedOrUnfocused) {
        return;
    }
    // Recorded even when the focus is not followed, so a later pause notice with the same value is
    // ignored.
    isPausedOrUnfocused = isPaused;
    if (FollowsFocus()) {
        ApplyDevicePause(isPaused);
    }
}

void GamePauseView::OnPauseChanged(bool isPaused)
{
    if (isPaused == isPausedOrUnfocused) {
        return;
    }
    isPausedOrUnfocused = isPaused;
    ApplyDevicePause(isPaused);
}

void GamePauseView::ApplyDevicePause(bool isPaused)
{
    // Device notices may come before the ready hook has run. That hook fills these two handles
    // last, so finding them set means the other models were fetched as well.
    if (!battleModel || !battlePauseService) {
        return;
    }
    if (tutorialModel->CurrentTutorial()) {
        return;
    }
    // Coming back leaves an open popup to the player, and a second absence adds no second pause.
    if (buttonsModel->targetButtonToWait || isPopupDiplayed || lifetimeModel->isRestarting) {
        return;
    }
    // Narrower than the button's own states: leaving during BATTLE_RUNNING pauses, while leaving
    // during END_WAVE does not.
    if (isPaused && battleModel->BattleState() == BattleStateType::BATTLE_RUNNING) {
        if (!_isUserPauseHeld) {
            battlePauseService->UserPauseBattle();
        }
        return;
    }
    // Reached only with no popup on display, so this releases just a held pause that has none.
    if (!isPaused && _isUserPauseHeld) {
        battlePauseService->UserResumeBattle();
    }
}

// Only focus changes ask this; OnPauseChanged applies the device's pause on all platforms.
bool GamePauseView::FollowsFocus() const
{
    return Global<SharedSymbols>().IS_ON_DEVICE || IS_EDITOR_PAUSE_ENABLED;
}

} // namespace Halberd
