/*
 * Puts the battle's most valuable soldier on a stage and reveals it when both its preview and the
 * reward camera are ready. A change to a reward state binds the mvpSoldierNeeded signal; that
 * signal picks the soldier and waits for its preview or requests one. The preview's body is then
 * parented, hidden, under the root for its morphology, and CameraAnimationReady shows it at once
 * or after a camera event. The two sides meet in CameraModel, where RewardCameraView records the
 * animator states. Leaving the reward states undoes the bindings and releases the soldier.
 */
#include "game/ui/results/camera/MVPSoldierPreviewView.h"

#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/animation/AnimatorExtension.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/previews/SoldierPreviewWait.h"
#include "game/ui/results/RewardStates.h"
#include "game/ui/results/camera/RewardCameraView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {
namespace {

// These keys are compared with the morphology text of a soldier's config, so they must match that
// data exactly. A value that matches none of them ends up on the ManStd root.
constexpr char MAN_STANDARD[] = "ManStd";
constexpr char MAN_HEAVY[] = "ManHvy";
constexpr char FEMALE_STANDARD[] = "FemStd";

/// The soldiers stand this much larger than the canvas's scale alone would make them, in percent.
constexpr float ROOT_SCALE_BONUS_PERCENT = 30;

// Two states count as ready. CAMERA_NOTHING is what RewardCameraView records on entering a reward
// state, so while that value stands, a soldier whose preview arrives is shown without waiting for
// a camera move.
bool IsCameraReady(int hash)
{
    return hash == AnimatorHelper::CAMERA_VICTORY_FULL_HASH || hash == AnimatorHelper::CAMERA_NOTHING;
}

} // namespace

void MVPSoldierPreviewView::Describe(TypeBuilder<MVPSoldierPreviewView>& type)
{
    type.Field("manStdRoot", &Self::_manStdRoot).Required();
    type.Field("manHvyRoot", &Self::_manHvyRoot).Required();
    type.Field("femStdRoot", &Self::_femStdRoot).Required();
    type.Field("soldiersCanvas", &Self::soldiersCanvas).Required();
    // The one field here that is not required, which is why ShowStand tests it first.
    type.Field("stand", &Self::_stand);
}

void MVPSoldierPreviewView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // The map copies the handles, so it can be filled only once the fields are set. The ManStd
    // entry must stay: OnSoldierPreviewReady reads it for every body, even when another root
    // matches.
    _roots = {{MAN_STANDARD, _manStdRoot}, {MAN_HEAVY, _manHvyRoot}, {FEMALE_STANDARD, _femStdRoot}};
    _battleModel = GetTesselModel<BattleModel>(this);
    _cameraModel = GetModel<CameraModel>();

    const Vector3 canvasScale = soldiersCanvas->Owner().transform.LossyScale();
    // Undoes the canvas's scale by its smallest axis, which gives the largest factor. A scale of
    // (0.5, 0.25, 1) gives 2, 4 and 1, so 4 is taken, and the bonus of 30 percent makes it 5.2.
    // The scale must not be zero on any axis.
    const float compensation = std::max({1 / canvasScale.x, 1 / canvasScale.y, 1 / canvasScale.z});
    const float scale = compensation + compensation * ROOT_SCALE_BONUS_PERCENT / 100;
    for (const Handle<SceneObject>& root : _roots.Values()) {
        root->transform.SetLocalScale({scale, scale, scale});
    }
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    // The event tells only of later changes, so the state that is already current has to be
    // checked by hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void MVPSoldierPreviewView::ShowStand(bool shown)
{
    if (_stand) {
        _stand->SetActive(shown);
    }
}

void MVPSoldierPreviewView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The state machine and the models can outlive this view, so its handlers must go before it
    // does. The models are tested because the view may be destroyed without having them.
    StateMachine().onStateChanged.RemoveAll(this);
    if (_uiModel) {
        _uiModel->mvpSoldierNeeded.UnbindAll(this);
    }
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    if (_cameraModel) {
        _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
    }
}

void MVPSoldierPreviewView::OnApplicationStateChanged(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void MVPSoldierPreviewView::CheckViewActivate(const StateController* state)
{
    // An empty stand on its own would only announce a soldier still on its way.
    ShowStand(false);
    if (IsRewardState(state)) {
        _uiModel->mvpSoldierNeeded.SetBound({this, &Self::OnMVPSoldierNeededHandler}, true);
        return;
    }
    // From here on the state is not a reward state: stop waiting first, then release the body
    // while currentSoldier still gives its id, and clear the field last.
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    if (currentSoldier) {
        RemovePlaceholder(currentSoldier.Get());
        const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(currentSoldier->id);
        if (preview && preview->soldierRoot) {
            preview->soldierRoot->SetActive(false);
            // It stands on this scene's stage, which goes with the reward state: without its body the preview would
            // be found again and never shown.
            if (preview->soldierRoot->IsWithin(Owner())) {
                Execute(RemoveSoldierPreviewCommand({currentSoldier}));
            }
        }
        currentSoldier = nullptr;
    }
    _uiModel->mvpSoldierNeeded.UnbindAll(this);
}

void MVPSoldierPreviewView::OnMVPSoldierNeededHandler(bool)
{
    // Both the recap and its config are needed. When either is missing the warning is logged, and
    // the check that follows looks at currentSoldier, which is cleared only on leaving the reward
    // states.
    if (const Ref<CharacterRecap>& mvp = _battleModel->mvpCharacterRecap; mvp && mvp->soldierConfig) {
        currentSoldier = mvp->soldierConfig;
    } else {
        LiveLogger::LogWarning("No recap to display the Mvp soldier.");
    }
    if (!currentSoldier) {
        return;
    }
    // A true result means that nothing has to be requested. The wait comes before the request
    // below, so that the handler is already in place when the request goes out.
    if (WaitForSoldierPreview(*uiSoldiersModel, currentSoldier->id, {this, &Self::OnSoldierPreviewReady})) {
        return;
    }
    if (Bundles::Instance().Enabled()) {
        AddPlaceholderSoldier(*currentSoldier);
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    // The request carries the type of the current state, or null when there is no current state.
    Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {currentSoldier}));
}

void MVPSoldierPreviewView::OnSoldierPreviewReady(UISoldier& preview)
{
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    RemovePlaceholder(preview.soldierConfig.Get());
    if (!preview.soldierRoot) {
        return;
    }
    SceneObject& soldierRoot = *preview.soldierRoot;
    // Hidden while it is moved, so that it is not seen on the stage before the camera is ready.
    // CameraAnimationReady turns it back on.
    soldierRoot.SetActive(false);
    const std::string& morphology = preview.soldierConfig->morphology;
    // An unlisted morphology falls back to the ManStd root. The result can still be an empty
    // handle, hence the test.
    const Handle<SceneObject> root = _roots.GetOr(morphology, _roots.At(MAN_STANDARD));
    if (root) {
        soldierRoot.SetParent(root.Get());
        // Set after the parent, since these values are relative to it. With a local scale of one,
        // the body takes its size from the root, such as the 5.2 of the example above.
        soldierRoot.transform.SetLocalPosition(Math::ZERO);
        soldierRoot.transform.SetLocalRotation(Math::IDENTITY);
        soldierRoot.transform.SetLocalScale(Math::ONE);
        OnWeaponChanged(preview.SoldierId());
    } else {
        LiveLogger::LogError(fmt::format("Missing root for the {} morphology.", morphology));
    }
    // The camera may have arrived before the soldier. Its event would not come again for that
    // state, so the last recorded one is read before listening.
    if (IsCameraReady(_cameraModel->GetLastAnimatorEnterState<RewardCameraView>())) {
        CameraAnimationReady();
        return;
    }
    // Unbinding first keeps a single binding when a second preview arrives while the camera is
    // still on its way.
    _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
    _cameraModel->onCameraAnimatorEnterStateChanged.Bind({this, &Self::CameraEnterAnimation});
}

void MVPSoldierPreviewView::CameraEnterAnimation(ICameraView&, int hash)
{
    // Other states are passed over and the binding stays, so the next state is checked too.
    if (IsCameraReady(hash)) {
        CameraAnimationReady();
    }
}

void MVPSoldierPreviewView::CameraAnimationReady()
{
    _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
    if (!currentSoldier) {
        return;
    }
    // Looked up afresh, because the preview or its body may have gone while the camera was moving.
    const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(currentSoldier->id);
    if (!preview || !preview->soldierRoot) {
        return;
    }
    preview->soldierRoot->SetActive(true);
    ShowStand(true);
    RemovePlaceholder(currentSoldier.Get());
    // A lost battle sends no trigger, and the soldier keeps its current animation. The trigger
    // waits a frame because the body was activated just above.
    if (_battleModel->BattleWon()) {
        StartRoutine(
            AnimatorExtension::SetTriggerOnNextFrame(preview->soldierAnimator, AnimatorHelper::TRIGGER_VICTORY));
    }
}

} // namespace Halberd
