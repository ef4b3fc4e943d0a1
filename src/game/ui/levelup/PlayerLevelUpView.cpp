/*
 * Plays the level-up ceremony while PlayerLevelUpState is current and hands over to TimelineState.
 * Entering the state starts the gauge motion; the panel's two events then show the title and, once
 * the gauge is done, start a pause, the exit motions and GoToTimeline(). The skip button reaches
 * GoToTimeline() directly, so the motion path may arrive there later, and _hasLeft lets just the
 * first arrival through. Activation passes through CheckViewActivate(), on load as well as on a
 * state change.
 */
#include "game/ui/levelup/PlayerLevelUpView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/ui/profile/PlayerDataShortWidget.h"

namespace Halberd {

void PlayerLevelUpView::Describe(TypeBuilder<PlayerLevelUpView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("levelUpText", &Self::_levelUpText).Required();
    type.Field("playerDataShort", &Self::_playerDataShort).Required();
    type.Field("backgroundTransitionInGroup", &Self::_backgroundTransitionInGroup).Required();
    type.Field("backgroundTransitionOutGroup", &Self::_backgroundTransitionOutGroup).Required();
    type.Field("freezeTimeBeforeTransitionOut", &Self::_freezeTimeBeforeTransitionOut);
    type.Field("skipButton", &Self::_skipButton).Required();
}

void PlayerLevelUpView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerModel = GetModel<PlayerModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _progressionService = GetService<ProgressionService>();
    _pvpModel = GetModel<PvpModel>();
    _tutorialModel = GetModel<TutorialModel>();

    _levelUpText->SetText("LEVEL_UP_TITLE"_key.GetReadable(true));
    _levelUpText->Owner().SetActive(true);
    _backgroundTransitionInGroup->InitClipCollection();
    _backgroundTransitionOutGroup->InitClipCollection();
    _playerDataShort->Initialize(*_playerModel, *_playerProgressionModel, *_playerSessionModel, *_pvpModel);
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // onStateChanged reports later changes, so a state that is already current when the view gets
    // ready has to be checked by hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void PlayerLevelUpView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_playerDataShort) {
        _playerDataShort->onGaugeLevelUp.UnbindAll(this);
        _playerDataShort->onGaugeAnimationFinish.UnbindAll(this);
    }
}

void PlayerLevelUpView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckViewActivate(&toState);
}

void PlayerLevelUpView::CheckViewActivate(const StateController* state)
{
    if (!state || !state->Is<PlayerLevelUpState>()) {
        _root->SetActive(false);
        return;
    }
    // Cleared on entry, or a second level-up in the life of this view could not leave through
    // GoToTimeline().
    _hasLeft = false;
    _skipButton->EnableSkipMotion({this, &Self::OnSkipClicked}, *_tutorialModel);
    _root->SetActive(true);
    _playerDataShort->UpdateData();
    TransitionIn();
    _progressionService->SaveAndResetPlayerLastUnlockables(false);
}

void PlayerLevelUpView::TransitionIn()
{
    // Both handlers are bound before SliderMotionStep1() starts the gauge, so its events find them
    // in place.
    _playerDataShort->onGaugeLevelUp.Bind({this, &Self::ShowTitle});
    _playerDataShort->onGaugeAnimationFinish.Bind({this, &Self::OnGaugeAnimationFinished});
    _levelUpText->Owner().SetActive(false);
    _backgroundTransitionInGroup->PlayForward();
    _playerDataShort->AppearanceAnimationStart();
    _playerDataShort->SliderMotionStep1();
}

void PlayerLevelUpView::ShowTitle()
{
    _levelUpText->Owner().SetActive(true);
    // Unbinding itself makes the title react to the first level-up event of a run; TransitionIn()
    // binds it again for the next.
    _playerDataShort->onGaugeLevelUp.Unbind({this, &Self::ShowTitle});
}

void PlayerLevelUpView::OnGaugeAnimationFinished()
{
    _playerDataShort->onGaugeAnimationFinish.Unbind({this, &Self::OnGaugeAnimationFinished});
    StartRoutine(ExitAfterFreeze());
}

Task<> PlayerLevelUpView::ExitAfterFreeze()
{
    // The pause is in seconds and keeps its in-class default of 1 when the field is not set, as
    // Describe() does not require it.
    co_await WaitSeconds(_freezeTimeBeforeTransitionOut);
    Exit();
}

void PlayerLevelUpView::Exit()
{
    _playerDataShort->StartTransitionOut();
    // The callback is added before the motion starts and removed in OnBackgroundOutFinished(), so
    // repeated ceremonies do not pile up registrations.
    _backgroundTransitionOutGroup->AddCallback(MotionCallBackType::FINISH_FORWARD,
                                               {this, &Self::OnBackgroundOutFinished});
    _backgroundTransitionOutGroup->PlayForward();
}

void PlayerLevelUpView::OnBackgroundOutFinished()
{
    _backgroundTransitionOutGroup->RemoveCallback(MotionCallBackType::FINISH_FORWARD,
                                                  {this, &Self::OnBackgroundOutFinished});
    GoToTimeline();
}

void PlayerLevelUpView::OnSkipClicked(int /*state*/)
{
    GoToTimeline();
}

/// Once only: a skip during the exit must not switch the state a second time.
void PlayerLevelUpView::GoToTimeline()
{
    if (_hasLeft) {
        return;
    }
    // Set before the state is switched, so a call that arrives during or after the switch returns
    // at the check above. Example: a skip during the freeze sets it, and the exit motion that
    // finishes later changes nothing.
    _hasLeft = true;
    _skipButton->DisableSkipMotion();
    _playerDataShort->StopAllAnimations();
    _levelUpText->Owner().SetActive(false);
    StateMachine().SetState<TimelineState>();
    _root->SetActive(false);
}

} // namespace Halberd
