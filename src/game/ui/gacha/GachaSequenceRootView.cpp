/*
 * Connects the crate's opening to the state machine. Entering GachaSequenceState shows the root
 * and launches the service's sequence as a routine of this view; from then on the service's
 * callbacks decide when the tap hint and the skip button appear. The end of the sequence, skipped
 * or not, leads through WaitScreenShot, which alone chooses the next state. UIModel's skipEnabled
 * can also switch the skip button from other screens.
 */
#include "game/ui/gacha/GachaSequenceRootView.h"

#include "base/tasks/Waits.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/StoreStates.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/gacha/GachaSequenceService.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {
namespace {

} // namespace

void GachaSequenceRootView::Describe(TypeBuilder<GachaSequenceRootView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("tapToOpen", &Self::_tapToOpen).Required();
    type.Field("tapToOpenText", &Self::_tapToOpenText).Required();
    type.Field("skipMotion", &Self::_skipMotion).Required();
}

void GachaSequenceRootView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _gachaService = GetService<GachaSequenceService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    _uiModel = GetTesselModel<UIModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckViewToActivate(StateMachine().CurrentState().Get());
    _gachaService->SetRoot(&Owner());
    _gachaService->sequenceFinished.Bind({this, &Self::OnSequenceFinished});
    _gachaService->gachaStateChanged.Bind({this, &Self::OnGachaStateChanged});
    _gachaService->inputPressed.Bind({this, &Self::InputPressedHandler});
    _uiModel->skipEnabled.Bind({this, &Self::EnableSkipMotionButton});
    InitializationComplete();
}

void GachaSequenceRootView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The handles are tested because the view can be destroyed before OnCustomTesselReady has
    // filled them.
    if (_gachaService) {
        _gachaService->inputPressed.UnbindAll(this);
        _gachaService->sequenceFinished.UnbindAll(this);
        _gachaService->gachaStateChanged.UnbindAll(this);
    }
    if (_skipMotion) {
        _skipMotion->DisableSkipMotion();
    }
    if (_uiModel) {
        _uiModel->skipEnabled.UnbindAll(this);
    }
}

void GachaSequenceRootView::InitializationComplete()
{
    _tapToOpenText->SetText("TAP_TO_UNLOCK"_key.GetReadable(true));
    _skipMotion->DisableSkipMotion();
}

void GachaSequenceRootView::OnStateChanged(StateController*, StateController& to)
{
    CheckViewToActivate(&to);
}

// Called for each state change and once at the start, so a new entry into the sequence state
// launches a new opening.
void GachaSequenceRootView::CheckViewToActivate(const StateController* state)
{
    if (!state || !state->Is<GachaSequenceState>()) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    // The hint may still be on from an earlier opening; it has to wait until the crate reports
    // GROUNDED.
    _tapToOpen->SetActive(false);
    StartSequence();
}

void GachaSequenceRootView::StartSequence()
{
    StartRoutine(_gachaService->LaunchSequence());
}

void GachaSequenceRootView::EnableSkipMotionButton(bool enable)
{
    if (enable) {
        _skipMotion->EnableSkipMotion({this, &Self::SkipMotionPressHandler}, *_tutorialModel);
    } else {
        _skipMotion->DisableSkipMotion();
    }
}

// With an unlock count of 0 neither the skip button nor the hint is offered. Otherwise OPENING
// brings the button and GROUNDED the hint.
void GachaSequenceRootView::OnGachaStateChanged(GachaState gachaState, int unlockCount)
{
    if (unlockCount == 0) {
        return;
    }
    if (gachaState == GachaState::OPENING) {
        EnableSkipMotionButton(true);
    } else if (gachaState == GachaState::GROUNDED) {
        _tapToOpen->SetActive(true);
    }
}

void GachaSequenceRootView::InputPressedHandler()
{
    Dispatch(OneShotSoundCommand{.soundPath = GameSoundEvents::GACHA_INPUT});
    _tapToOpen->SetActive(false);
}

void GachaSequenceRootView::SkipMotionPressHandler(int)
{
    // Turned off before the service is called, so a second tap cannot ask for the skip again.
    EnableSkipMotionButton(false);
    _gachaService->SkipSequence();
}

void GachaSequenceRootView::OnSequenceFinished(bool)
{
    EnableSkipMotionButton(false);
    StartRoutine(WaitScreenShot());
}

// The order matters: the capture is requested while the crate is still in the scene, and the
// cleaning waits a frame so that the image does not lose it. The choice of the next state comes
// last: with any full soldier ids in the session their screen goes first, otherwise the rewards
// follow directly.
Task<> GachaSequenceRootView::WaitScreenShot()
{
    Game::Instance().screenBlurMaker.CaptureAndBlurScreenshot();
    co_await NextFrame();
    _gachaService->CleanSequence();
    if (!_playerSessionModel->fullSoldierIds.empty()) {
        StateMachine().SetState<GachaSoldierState>();
    } else {
        StateMachine().SetState<GachaPurchasedState>();
    }
}

} // namespace Halberd
