/*
 * Drives the camera of the reward states from the soldier's own animator controller. A state
 * change makes this camera active and binds mvpSoldierNeeded; the signal starts a wait for the
 * soldier's preview, whose controller is then put on the animator and given a victory or defeat
 * trigger. A watcher reports the animator states entered, and CameraAnimationEnter records them in
 * the camera model, where MVPSoldierPreviewView reads them to decide when its soldier may show.
 */
#include "game/ui/results/camera/RewardCameraView.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/animation/AnimatorExtension.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/previews/SoldierPreviewWait.h"
#include "game/ui/results/RewardStates.h"

#include <fmt/format.h>

namespace Halberd {

void RewardCameraView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _animator = Owner().GetComponent<Animator>();
    uiSoldiersModel = GetModel<UISoldiersModel>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    // A reward state may already be current when this view becomes ready, and the event would not
    // announce it.
    CheckViewUpdated(StateMachine().CurrentState().Get());
}

void RewardCameraView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_uiModel) {
        _uiModel->mvpSoldierNeeded.UnbindAll(this);
    }
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    UnbindWatcher();
}

void RewardCameraView::OnApplicationStateChanged(StateController*, StateController& to)
{
    CheckViewUpdated(&to);
}

void RewardCameraView::CheckViewUpdated(const StateController* state)
{
    if (!IsRewardState(state)) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
        // Cleared so that a later visit whose battle has no usable recap does not pick up this
        // soldier.
        currentSoldier = nullptr;
        _uiModel->mvpSoldierNeeded.UnbindAll(this);
        return;
    }
    // Replaces the state recorded during an earlier visit, so that readers do not take an old
    // camera position for the present one.
    cameraModel->RegisterAnimatorEnterState<RewardCameraView>(AnimatorHelper::CAMERA_NOTHING);
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::REWARD});
    _uiModel->mvpSoldierNeeded.SetBound({this, &Self::OnMVPSoldierNeededHandler}, true);
}

void RewardCameraView::OnMVPSoldierNeededHandler(bool)
{
    // Once for each visit of a reward state.
    _uiModel->mvpSoldierNeeded.UnbindAll(this);
    if (const Ref<CharacterRecap>& mvp = _battleModel->mvpCharacterRecap; mvp && mvp->soldierConfig) {
        currentSoldier = mvp->soldierConfig;
    }
    if (!currentSoldier) {
        LiveLogger::LogWarning("Cannot display MVP soldier.");
        return;
    }
    // The result is not used, as this view sends no request of its own. MVPSoldierPreviewView
    // requests the preview when its own wait returns false.
    WaitForSoldierPreview(*uiSoldiersModel, currentSoldier->id, {this, &Self::OnSoldierPreviewReady});
}

void RewardCameraView::OnSoldierPreviewReady(UISoldier& preview)
{
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    // The old watcher was obtained under the previous controller, so it is released before the
    // controller changes.
    UnbindWatcher();
    if (_animator) {
        _animator->SetController(preview.cameraOverrideAnimatorController);
        // The preview may bring no controller. Then there is no state to play and no watcher to
        // bind.
        if (_animator->Controller()) {
            _animator->Play(AnimatorHelper::CAMERA_STAND, 0, 0.0f);
            // Fetched after SetController, since the watcher has to belong to the controller now
            // in use.
            _stateMachineWatcher = _animator->GetBehaviour<Quillon::StateMachineWatcher>();
            if (_stateMachineWatcher) {
                _stateMachineWatcher->stateEnter.Bind({this, &Self::CameraAnimationEnter});
            }
        } else {
            LiveLogger::LogWarning(fmt::format("No runtime animator for the soldier {}", preview.SoldierId()));
        }
    }
    // Anything other than a win selects the defeat trigger.
    const int trigger = _battleModel->BattleWon() ? AnimatorHelper::TRIGGER_VICTORY : AnimatorHelper::TRIGGER_DEFEAT;
    StartRoutine(AnimatorExtension::SetTriggerOnNextFrame(_animator, trigger));
}

void RewardCameraView::UnbindWatcher()
{
    if (_stateMachineWatcher) {
        _stateMachineWatcher->stateEnter.UnbindAll(this);
    }
    // Clearing the handle makes a second call harmless, which matters because both a new preview
    // and the destruction of the view come through here.
    _stateMachineWatcher = nullptr;
}

void RewardCameraView::CameraAnimationEnter(Animator&, const AnimatorStateInfo& stateInfo)
{
    // The full path hash is the value that MVPSoldierPreviewView compares with
    // CAMERA_VICTORY_FULL_HASH. A hash of another kind would not match it.
    cameraModel->RegisterAnimatorEnterState<RewardCameraView>(stateInfo.fullPathHash);
}

} // namespace Halberd
