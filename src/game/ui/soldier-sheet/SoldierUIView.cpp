/*
 * Shows the selected soldier as a 3D preview on the soldier sheet, drives the camera's animator
 * from the player's drags, and plays the motions of unlocks and upgrades. A soldier appears once
 * the camera, the sheet state, the scene, the bundle and the preview are all there; they can
 * arrive in different orders, so several callbacks lead to FinalizeSoldierInstantiated.
 * currentSoldierId ties these steps together, and results for another soldier are dropped.
 * Progression signals are bound while a sheet state is active and unbound on leaving it. Drags are
 * ignored while inputsLocked is set or currentCeremonySequence names a running ceremony.
 */
#include "game/ui/soldier-sheet/SoldierUIView.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/input/Input.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/previews/SoldierUnlock3DBehaviour.h"
#include "game/ui/soldier-sheet/SoldierSheetCompanionViews.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

// Tab value that means no info tab is open. OnSoldierInfoTabChanged takes any other value, 0
// included, as an open tab.
constexpr int CLOSED_INFO_TAB = INT_MIN;
// Hash of the full path, layer name included, because it is compared with fullPathHash. Renaming
// the state or its layer in the animator graph requires the same change here, or the end of the
// special animation goes unnoticed.
constexpr int CHARACTER_SPECIAL_ANIMATION_HASH = AnimationHash("Base Layer.Character_Special");
constexpr char SOLDIER_SHEET_MEASURE[] = "SOLDIER_SHEET";
/// Matches no weapon, so that every weapon object hides.
constexpr uint32_t NO_WEAPON = 0xFFFFFFFF;
/// The unlock sequence of the 3D scene plays from this quality level on.
constexpr int UNLOCK_SEQUENCE_QUALITY_LEVEL = 2;
constexpr float DRAG_SCALE = 1000;
// Added on the local y axis both when the marker is placed and while it slides with the soldier,
// so it keeps its height when an info tab opens.
constexpr float LOCKED_MARKER_HEIGHT = 1;

/// The popups during which the camera holds still.
constexpr std::string_view LOCKING_POPUPS[] = {"GearGradeUpPopup", "GearCraftingPopup", "SoldierTrainingPopup",
                                               "SoldierRankUpPopup"};

// Compares the name of the popup's type with the list above, so a renamed popup class stops
// locking the camera until the list is changed too. The compiler cannot notice the mismatch.
bool IsLockingPopup(const Vantor::IPopup& popup)
{
    const std::string_view name = popup.GetType().Name();
    return std::ranges::find(LOCKING_POPUPS, name) != std::end(LOCKING_POPUPS);
}

} // namespace

void SoldierUIView::Describe(TypeBuilder<SoldierUIView>& type)
{
    type.Field("IS_SPECIAL_CHARACTER_ANIMATION_ENABLED", &Self::IS_SPECIAL_CHARACTER_ANIMATION_ENABLED);
    type.Field("startingPosition", &Self::startingPosition);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("invertAxis", &Self::invertAxis);
    type.Field("lockedTemplate", &Self::lockedTemplate);
    type.Field("lockedTex", &Self::lockedTex);
    type.Field("lockedColor", &Self::lockedColor);
    type.Field("lockedGradientThresholds", &Self::lockedGradientThresholds);
    type.Field("lockedGradientIntensity", &Self::lockedGradientIntensity);
    type.Field("lockedSpeed1", &Self::lockedSpeed1);
    type.Field("lockedSpeed2", &Self::lockedSpeed2);
    type.Field("soldierUnlockGO", &Self::soldierUnlockGO);
    type.Field("SOLDIER_MIDDLE_POSITION", &Self::SOLDIER_MIDDLE_POSITION);
    type.Field("SOLDIER_LEFT_POSITION", &Self::SOLDIER_LEFT_POSITION);
    type.Field("REFERENCE_SCREEN_ASPECT", &Self::REFERENCE_SCREEN_ASPECT);
}

// Looks at x alone; BeginDrag passes 0 as y for that reason. Both edges are excluded: for an area
// from 500 to 1500, x = 500 is outside and x = 501 is inside.
bool SoldierUIView::IsInInteractableArea(const Rect& area, Vector2 position)
{
    return position.x > area.x && position.x < area.XMax();
}

// Dividing by the screen width makes the same share of the screen give the same speed at any
// resolution. With a width of 1000, a move from 600 to 500 gives 100 / 1000 = 0.1, and a
// rotationSpeed of 1 turns that into 100, or -100 when the axis is inverted. The width must not be
// zero.
float SoldierUIView::DragSpeed(int oldX, int newX, float screenWidth, bool invertAxis, float rotationSpeed)
{
    float delta = static_cast<float>(oldX - newX) / screenWidth;
    if (invertAxis) {
        delta = -delta;
    }
    return delta * rotationSpeed * DRAG_SCALE;
}

Vector3 SoldierUIView::LeftPosition(float screenAspect) const
{
    return SOLDIER_LEFT_POSITION * (screenAspect / REFERENCE_SCREEN_ASPECT);
}

void SoldierUIView::OnCustomTesselReady()
{
    currentCeremonySequence = SoldierUpgradeType::NONE;
    AbstractSoldierPreviewView::OnCustomTesselReady();
    ComputeInteractableAreaBounds();
    cameraModel = GetModel<CameraModel>();
    lightingModel = GetTesselModel<LightingModel>(this);
    kPITrackingService = GetService<KPITrackingService>();
    // Comes last because it can show a soldier at once, and that path already needs the camera
    // model and the tracking service fetched above.
    InitializationComplete();
}

void SoldierUIView::ComputeInteractableAreaBounds()
{
    const auto width = static_cast<float>(Global<Screen>().Width());
    const auto height = static_cast<float>(Global<Screen>().Height());
    // The middle half of the screen over its full height. At a width of 2000, a drag can start
    // between 500 and 1500, which leaves the sides to the panels.
    _interactableRect = Rect{0.25f * width, 0, 0.5f * width, height};
}

void SoldierUIView::InitializationComplete()
{
    // The camera may have become active before this view was ready, and then no signal would
    // follow, so that case is handled directly. Otherwise the view waits for the change.
    if (cameraModel->IsActiveCamera(CameraKind::SOLDIER_UI)) {
        OnCameraChanged(cameraModel->ActiveCamera());
    } else {
        cameraModel->onActiveCameraChanged.Bind({this, &Self::OnCameraChanged});
    }
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The signal bound above reports later changes; the state that is already current has to be
    // checked by hand.
    CheckActivateView(StateMachine().CurrentState().Get());
    playerSessionModel->soldierInfoTabChanged.Bind({this, &Self::OnSoldierInfoTabChanged});
    Popup().currentPopupChanged.Add({this, &Self::OnPopupChanged});
}

void SoldierUIView::OnCustomDestroy()
{
    // The models below are tested for null because the view can be destroyed before it was made
    // ready. What is still bound to this view has to be released here, or a later signal would
    // call into a destroyed object.
    AbstractSoldierPreviewView::OnCustomDestroy();
    Popup().currentPopupChanged.RemoveAll(this);
    if (_lockingPopup) {
        _lockingPopup->hideEnded.RemoveAll(this);
    }
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    if (cameraModel) {
        cameraModel->onActiveCameraChanged.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
    Global<Scenes>().sceneLoaded.RemoveAll(this);
    UnbindSheetSignals();
    if (playerSessionModel) {
        playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
        playerSessionModel->soldierInfoTabChanged.UnbindAll(this);
    }
    // The flag mirrors the registration: it is set when the callback is added and cleared when it
    // is removed, so the callback is taken off just when it is there.
    if (_isWaitingForBundle) {
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownloadFinalizeSceneLoad});
    }
}

void SoldierUIView::OnCameraChanged(Camera* camera)
{
    if (!camera || !cameraModel->IsActiveCamera(CameraKind::SOLDIER_UI)) {
        return;
    }
    // The right camera has been found, so later camera changes are no longer followed. The
    // animator sits on the camera's parent and not on the camera itself.
    cameraModel->onActiveCameraChanged.UnbindAll(this);
    SceneObject* rig = camera->Owner().Parent();
    cameraAnimator = rig ? rig->GetComponent<Animator>() : nullptr;
    if (!cameraAnimator) {
        return;
    }
    // Kept as the base controller. FinalizeSoldierInstantiated returns to it before it applies the
    // moves of another soldier.
    cameraController = cameraAnimator->Controller();
    // A soldier selected before the camera was ready was turned away by
    // CurrentSoldierChangedHandler, so the selection is played again here.
    if (const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig(); selected && selected->id) {
        CurrentSoldierChangedHandler(selected->id);
    }
}

void SoldierUIView::CheckActivateView(const Vantor::StateController* state)
{
    if (IsSoldierSheetState(state)) {
        // Passing from one sheet state to another runs this branch again, and the flag keeps the
        // handlers from being bound twice.
        if (!_isSheetBound) {
            _isSheetBound = true;
            _playerProgressionModel->selectedSoldierChanged.Bind({this, &Self::CurrentSoldierChangedHandler});
            PlayerProgressionModel& progression = *_playerProgressionModel;
            progression.soldierUnlocked.Bind({this, &Self::OnSoldierUnlocked});
            progression.soldierRankUpgraded.Bind({this, &Self::OnSoldierRankedUp});
            progression.soldierTrained.Bind({this, &Self::OnSoldierTrained});
            progression.soldierGearLevelUpgraded.Bind({this, &Self::OnSoldierGearUpgraded});
            progression.soldierWeaponChanged.Bind({this, &Self::OnSoldierWeaponChanged});
        }
        if (const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig();
            selected && selected->id) {
            CurrentSoldierChangedHandler(selected->id);
        }
        return;
    }
    if (_isWaitingForBundle) {
        _isWaitingForBundle = false;
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownloadFinalizeSceneLoad});
    }
    UISoldier* preview = CurrentPreview();
    // The soldier stays visible on the way to team deployment. For any other state, a null one
    // included, it is hidden.
    if (preview && preview->soldierRoot && !(state && state->Is<TeamDeploymentState>())) {
        preview->soldierRoot->SetActive(false);
    }
    if (currentStateMachineWatcher) {
        currentStateMachineWatcher->stateExit.UnbindAll(this);
    }
    UnbindSheetSignals();
    // The ceremony's end handler is bound separately from the sheet signals, so it can still hear
    // the stop after they are unbound. The position is reset afterwards, so that the next visit
    // starts with the soldier in the middle.
    StopCeremonyIfPlaying();
    currentSoldierLocalPosition = SOLDIER_MIDDLE_POSITION;
}

// Runs on entering any state that is not a sheet state and again at destruction, so it has to work
// when nothing is bound. The flag is cleared even without a model, which lets the next sheet state
// bind again.
void SoldierUIView::UnbindSheetSignals()
{
    _isSheetBound = false;
    if (!_playerProgressionModel) {
        return;
    }
    PlayerProgressionModel& progression = *_playerProgressionModel;
    progression.selectedSoldierChanged.UnbindAll(this);
    progression.soldierUnlocked.UnbindAll(this);
    progression.soldierRankUpgraded.UnbindAll(this);
    progression.soldierTrained.UnbindAll(this);
    progression.soldierGearLevelUpgraded.UnbindAll(this);
    progression.soldierWeaponChanged.UnbindAll(this);
}

void SoldierUIView::ApplicationStateChangedHandler(Vantor::StateController* from, Vantor::StateController& to)
{
    // This has to run before the id is reset below, because it finds the preview to hide through
    // currentSoldierId.
    CheckActivateView(&to);
    if (from && from->Is<SoldierSheetState>()) {
        Execute(ClearSoldiersPreviewCommand());
        // The previews are gone: the next entry shows its soldier afresh.
        currentSoldierId = 0;
    }
}

// An id of 0 means that no soldier is shown and gives null. The local reference ends with this
// call, so the returned pointer depends on the model keeping the preview; do not hold it across a
// step that clears previews.
UISoldier* SoldierUIView::CurrentPreview() const
{
    const Ref<UISoldier> preview = currentSoldierId ? uiSoldiersModel->GetSoldier(currentSoldierId) : nullptr;
    return preview.Get();
}

void SoldierUIView::StopCeremonyIfPlaying()
{
    if (currentCeremonySequence != SoldierUpgradeType::NONE) {
        // Does not touch currentCeremonySequence itself. The handlers bound to
        // soldierCeremonyEnded set it back to NONE, and the argument marks the end as forced.
        playerSessionModel->StopMotionSequence(true);
    }
}

// Brings a soldier on stage by one of three routes: a preview that already has its anchors is
// shown at once, one without anchors waits for the scene, and a missing one is requested as well.
// Without a ready camera it does nothing, and OnCameraChanged calls it again later.
void SoldierUIView::CurrentSoldierChangedHandler(uint32_t soldierId)
{
    if (!IsCameraReady()) {
        return;
    }
    // The same soldier again, for instance when a sheet state is entered after the load. An
    // existing preview is set up anew; without one, its request is already under way and is not
    // repeated.
    if (soldierId == currentSoldierId) {
        if (UISoldier* preview = CurrentPreview()) {
            OnSoldierPreviewReady(*preview);
        }
        return;
    }
    // Must come before currentSoldierId changes, because the unlock's end handler resets the pose
    // of the current preview, which here is still the old soldier. The old root is hidden under
    // the old id for the same reason.
    StopCeremonyIfPlaying();
    if (UISoldier* previous = CurrentPreview(); previous && previous->soldierRoot) {
        previous->soldierRoot->SetActive(false);
    }
    if (lockedGO) {
        lockedGO->SetActive(false);
    }
    currentSoldierId = soldierId;
    const Ref<SoldierConfig> config = soldiersConfigModel->GetSoldierConfigById(soldierId);
    UISoldier* preview = CurrentPreview();
    if (!preview) {
        const Handle<StateController> state = StateMachine().CurrentState();
        Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {config}));
        LoadSoldierScene();
        return;
    }
    // Anchors are filled in by FinalizeSceneLoad, so a map with entries means that this preview
    // has been tied to the scene before and needs no further loading.
    if (!preview->soldierAnimToSoldierPositions.IsEmpty()) {
        OnSoldierPreviewReady(*preview);
        return;
    }
    LoadSoldierScene();
}

// Starts no load itself: it uses the scene if it is already in, and otherwise waits for the
// signal. Removing the handler before adding it keeps one registration when soldiers are changed
// quickly.
void SoldierUIView::LoadSoldierScene()
{
    Scenes& scenes = Global<Scenes>();
    if (Scene* scene = scenes.Find(SceneHelper::SOLDIER_SHEET_SCENE_NAME); scene && scene->IsLoaded()) {
        OnSceneLoaded(*scene);
        return;
    }
    scenes.sceneLoaded.RemoveAll(this);
    scenes.sceneLoaded.Add({this, &Self::OnSceneLoaded});
}

void SoldierUIView::OnSceneLoaded(Scene& scene)
{
    // The signal reports other scenes too, so the handler stays registered until the right one
    // arrives.
    if (scene.Name() != SceneHelper::SOLDIER_SHEET_SCENE_NAME) {
        return;
    }
    Global<Scenes>().sceneLoaded.RemoveAll(this);
    const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig();
    if (selected && Bundles::Instance().Has(selected->bundleName)) {
        FinalizeSceneLoad(&scene);
        return;
    }
    // The scene is there but the soldier's bundle is not, so the scene is remembered until the
    // download ends. Another soldier chosen meanwhile comes through here again, and the flag
    // prevents a second registration.
    sceneToBeLoadedAfterDL = &scene;
    if (!_isWaitingForBundle) {
        _isWaitingForBundle = true;
        Bundles::Instance().State().AddUpdated({this, &Self::OnBundleDownloadFinalizeSceneLoad});
    }
}

void SoldierUIView::OnBundleDownloadFinalizeSceneLoad(const Vantor::LoadingSession& session)
{
    if (!session.HasSuccessfullyFinished()) {
        return;
    }
    // The selection is read anew, since it may have changed during the download. If a session
    // finishes without bringing the bundle of the soldier now selected, the callback stays
    // registered and the wait goes on.
    const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig();
    if (!selected || !Bundles::Instance().Has(selected->bundleName)) {
        return;
    }
    _isWaitingForBundle = false;
    Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownloadFinalizeSceneLoad});
    FinalizeSceneLoad(sceneToBeLoadedAfterDL.Get());
}

void SoldierUIView::FinalizeSceneLoad(Scene* scene)
{
    const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig();
    if (!scene || !scene->IsLoaded() || scene->Roots().empty() || !selected) {
        return;
    }
    const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(selected->id);
    if (!preview) {
        // The scene came before the preview. It is stored and FinalizeSceneLoad runs again when a
        // preview is ready; the unbind before the bind avoids calling the handler twice.
        pendingSoldierScene = scene;
        uiSoldiersModel->onSoldierPreviewReady.Unbind({this, &Self::OnLateSoldierInstanciated});
        uiSoldiersModel->onSoldierPreviewReady.Bind({this, &Self::OnLateSoldierInstanciated});
        return;
    }
    // The first root of the scene serves as the anchor for all three animations, so the order of
    // the roots in the scene matters. Filling this map also marks the preview as tied to the
    // scene.
    const Handle<SceneObject> anchor = scene->Roots().front().Get();
    preview->soldierAnimToSoldierPositions = {{AnimatorHelper::SOLDIERSHEET_STAND_ANIM, anchor},
                                              {AnimatorHelper::SOLDIERSHEET_SPECIAL_ANIM, anchor},
                                              {AnimatorHelper::SOLDIERSHEET_UPGRADE_ANIM, anchor}};
    OnSoldierPreviewReady(*preview);
}

void SoldierUIView::OnLateSoldierInstanciated(UISoldier&)
{
    uiSoldiersModel->onSoldierPreviewReady.Unbind({this, &Self::OnLateSoldierInstanciated});
    if (pendingSoldierScene) {
        // Copied and cleared before the call, because FinalizeSceneLoad stores the scene again if
        // the preview that became ready was not that of the selected soldier. Clearing afterwards
        // would lose that second wait.
        const Handle<Scene> scene = *pendingSoldierScene;
        pendingSoldierScene.reset();
        FinalizeSceneLoad(scene.Get());
    }
}

void SoldierUIView::OnSoldierPreviewReady(UISoldier& soldier)
{
    // A preview can become ready after the player has moved on to another soldier. It is dropped
    // here, so it neither appears nor ends the time measure.
    if (soldier.SoldierId() != currentSoldierId) {
        return;
    }
    FinalizeSoldierInstantiated(soldier);
    kPITrackingService->TryStopAndSend(SOLDIER_SHEET_MEASURE);
}

// Puts the soldier in a known pose under this view, gives the camera its moves and starts the
// special or the stand animation. The parent set here remains in place if there is no anchor for
// the animation; otherwise UpdateSoldierPosition moves the soldier under the anchor.
void SoldierUIView::FinalizeSoldierInstantiated(UISoldier& soldier)
{
    if (!IsSoldierSheetState(StateMachine().CurrentState().Get()) || !soldier.soldierRoot) {
        return;
    }
    SceneObject& root = *soldier.soldierRoot;
    root.SetParent(&Owner());
    root.transform.SetLocalPosition(currentSoldierLocalPosition);
    root.transform.SetLocalRotation(Math::IDENTITY);
    root.transform.SetLocalScale(Math::ONE);
    // A soldier's camera moves are made for a camera of this graph; those of another camera are left out.
    cameraAnimator->SetController(cameraController);
    // The base controller has just been restored, so a soldier without moves of its own does not
    // inherit those of the soldier before it.
    const Ref<AnimatorOverrideController>& moves = soldier.cameraOverrideAnimatorController;
    if (moves && cameraController && &moves->Graph() == &cameraController->Graph()) {
        cameraAnimator->SetController(Ref<AnimatorController>(moves.Get()));
    }
    root.SetActive(true);
    if (IS_SPECIAL_CHARACTER_ANIMATION_ENABLED && IsSpecialAnimationOverriden(soldier)) {
        StartSpecialAnimation(soldier);
    } else {
        StartStandAnimation(soldier);
    }
    UpdateLockedFx(soldier);
}

// Looks for a clip in use whose name contains SPECIAL and which has a length. An empty clip with a
// matching name does not count, so such a soldier goes straight to the stand animation.
bool SoldierUIView::IsSpecialAnimationOverriden(const UISoldier& soldier) const
{
    if (!soldier.soldierAnimator || !soldier.soldierAnimator->Controller()) {
        return false;
    }
    const AnimatorController& controller = *soldier.soldierAnimator->Controller();
    const int clipCount = Count(controller.Graph().clips);
    for (int index = 0; index < clipCount; ++index) {
        const AnimationClip* clip = controller.ClipAt(index);
        if (clip && clip->name.find(SPECIAL) != std::string::npos && clip->Length() > 0) {
            return true;
        }
    }
    return false;
}

void SoldierUIView::StartSpecialAnimation(UISoldier& soldier)
{
    LockInputs();
    // Hides all weapon objects before OnWeaponChanged runs for the current soldier, so that no
    // weapon from an earlier display stays visible.
    UpdateWeapon(soldier, NO_WEAPON);
    OnWeaponChanged(currentSoldierId);
    UpdateSoldierPosition(soldier, AnimatorHelper::SOLDIERSHEET_SPECIAL_ANIM);
    PlaceCameraOnAnchor(soldier, AnimatorHelper::SOLDIERSHEET_SPECIAL_ANIM);
    if (soldier.soldierAnimator) {
        const std::vector<Quillon::StateMachineWatcher*> watchers =
            soldier.soldierAnimator->GetBehaviours<Quillon::StateMachineWatcher>();
        currentStateMachineWatcher = watchers.empty() ? nullptr : watchers.front();
        // The exit handler is bound before the trigger is set, so the end of the animation cannot
        // be missed. The first watcher found on the animator is the one used.
        if (currentStateMachineWatcher) {
            currentStateMachineWatcher->stateExit.Bind({this, &Self::OnSpecialStateExited});
        }
        soldier.soldierAnimator->SetTrigger(AnimatorHelper::SOLDIERSHEET_SPECIAL_ANIM);
    }
    cameraAnimator->SetTrigger(AnimatorHelper::SOLDIERSHEET_SPECIAL_ANIM);
}

void SoldierUIView::OnSpecialStateExited(Animator&, const AnimatorStateInfo& stateInfo)
{
    // The watcher can report exits of other states as well. Going to the stand animation on one of
    // those would cut the special animation off.
    if (stateInfo.fullPathHash != CHARACTER_SPECIAL_ANIMATION_HASH) {
        return;
    }
    if (currentStateMachineWatcher) {
        currentStateMachineWatcher->stateExit.UnbindAll(this);
    }
    if (UISoldier* preview = CurrentPreview()) {
        StartStandAnimation(*preview);
    }
}

void SoldierUIView::StartStandAnimation(UISoldier& soldier)
{
    // With an info tab open the camera has to stay locked, so the stand animation frees the inputs
    // just when no tab is open.
    if (!isPopupOpened) {
        UnlockInputs();
    }
    OnWeaponChanged(currentSoldierId);
    UpdateSoldierPosition(soldier, AnimatorHelper::SOLDIERSHEET_STAND_ANIM);
    if (IsCameraReady()) {
        PlaceCameraOnAnchor(soldier, AnimatorHelper::SOLDIERSHEET_STAND_ANIM);
    }
}

void SoldierUIView::UpdateSoldierPosition(UISoldier& soldier, int animId)
{
    const Handle<SceneObject>* anchor = soldier.soldierAnimToSoldierPositions.Find(animId);
    if (!anchor || !*anchor || !soldier.soldierRoot) {
        return;
    }
    SceneObject& root = *soldier.soldierRoot;
    root.SetParent(anchor->Get());
    root.transform.SetLocalPosition(currentSoldierLocalPosition);
    root.transform.SetLocalRotation(Math::IDENTITY);
    root.transform.SetLocalScale(Math::ONE);
}

// The camera rig gets the same parent and local offset as the soldier, so the two keep their
// distance wherever the anchor lies. Without an anchor the rig stays where it is.
void SoldierUIView::PlaceCameraOnAnchor(UISoldier& soldier, int animId)
{
    const Handle<SceneObject>* anchor = soldier.soldierAnimToSoldierPositions.Find(animId);
    if (!anchor || !*anchor) {
        return;
    }
    SceneObject& rig = cameraAnimator->Owner();
    rig.SetParent(anchor->Get());
    rig.transform.SetLocalPosition(currentSoldierLocalPosition);
    rig.transform.SetLocalRotation(Math::IDENTITY);
}

void SoldierUIView::UpdateLockedFx(UISoldier& soldier)
{
    if (!soldier.soldierRoot) {
        return;
    }
    const bool owned = _playerProgressionModel->HasSoldier(soldier.SoldierId());
    // Inactive renderers are included so that hidden weapon objects have the right look when they
    // are shown later. An owned soldier has the keyword switched off, which also clears the effect
    // right after an unlock.
    for (Renderer* renderer : soldier.soldierRoot->GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
        Material& material = renderer->OwnMaterial();
        if (owned) {
            material.DisableKeyword(ShaderModel::LOCKED_FX_KEYWORD);
            continue;
        }
        material.EnableKeyword(ShaderModel::LOCKED_FX_KEYWORD);
        material.SetTexture(ShaderModel::lockedTex, lockedTex);
        material.SetColor(ShaderModel::lockedColor, lockedColor);
        material.SetVector(ShaderModel::lockedGradientThresholds, lockedGradientThresholds);
        material.SetFloat(ShaderModel::lockedGradientIntensity, lockedGradientIntensity);
        material.SetFloat(ShaderModel::lockedSpeed1, lockedSpeed1);
        material.SetFloat(ShaderModel::lockedSpeed2, lockedSpeed2);
    }
    // The marker is created for the first soldier who is not owned and then reused: owned soldiers
    // just switch it off. Without a template there is no marker.
    if (!lockedGO && !owned && lockedTemplate) {
        lockedGO = &Instantiate(*lockedTemplate, &Owner());
    }
    if (lockedGO) {
        lockedGO->SetActive(!owned);
        // Above the soldier's head, wherever the stand of this view lies in the world.
        const Vector3 feet = Owner().transform.InverseTransformPoint(soldier.soldierRoot->transform.Position());
        lockedGO->transform.SetLocalPosition(feet + Vector3{0, LOCKED_MARKER_HEIGHT, 0});
    }
}

void SoldierUIView::OnSoldierInfoTabChanged(int tab)
{
    UISoldier* preview = CurrentPreview();
    if (!preview) {
        return;
    }
    // Set before StartStandAnimation, which reads it to decide whether to free the inputs.
    isPopupOpened = tab != CLOSED_INFO_TAB;
    if (isPopupOpened) {
        StartStandAnimation(*preview);
        LockInputs();
    } else {
        UnlockInputs();
    }
    const Vector3 left = LeftPosition(Global<Screen>().Aspect());
    // Changed after the stand animation has placed the camera, so the soldier slides aside while
    // the camera keeps its place. With a left x of -1.2, opening runs from 0 to -1.2 and closing
    // from -1.2 back to 0.
    currentSoldierLocalPosition = isPopupOpened ? left : SOLDIER_MIDDLE_POSITION;
    if (!preview->soldierRoot) {
        return;
    }
    // The tween outlives this call, so it captures handles by value. The marker is optional and is
    // tested on each update.
    const Handle<SceneObject> root = preview->soldierRoot;
    const Handle<SceneObject> marker = lockedGO;
    Tweens::Start(*root, {
                             .from = isPopupOpened ? 0 : left.x,
                             .to = isPopupOpened ? left.x : 0,
                             .duration = SOLDIER_TRANSLATION_MOTION_DURATION,
                             .ease = Ease::OUT_QUINTIC,
                             .onUpdate = {this,
                                          [root, marker](float value) {
                                              root->transform.SetLocalPosition({value, 0, 0});
                                              if (marker) {
                                                  marker->transform.SetLocalPosition({value, LOCKED_MARKER_HEIGHT, 0});
                                              }
                                          }},
                         });
}

void SoldierUIView::LockInputs()
{
    inputsLocked = true;
    if (IsCameraReady()) {
        // The speed from a drag would otherwise keep the camera turning, because OnUpdate no
        // longer reaches the code that sets it to zero.
        cameraAnimator->SetFloat(SPEED, 0);
        PlayCameraAtStart();
    }
}

void SoldierUIView::UnlockInputs()
{
    inputsLocked = false;
    if (IsCameraReady()) {
        PlayCameraAtStart();
    }
}

// Restarts the camera's current state at startingPosition without changing to another state, so a
// lock, an unlock or an upgrade begins from the same angle.
void SoldierUIView::PlayCameraAtStart()
{
    const AnimatorStateInfo state = cameraAnimator->GetCurrentState(0);
    cameraAnimator->Play(AnimationName{state.fullPathHash}, 0, startingPosition);
}

void SoldierUIView::OnPopupChanged(Vantor::IPopup* popup)
{
    // Frees the inputs whatever the change was, a null popup included, and then locks them again
    // if the new popup is one of the listed ones.
    UnlockInputs();
    if (!popup || !IsLockingPopup(*popup)) {
        return;
    }
    LockInputs();
    // One popup at a time is followed. Leaving the earlier one first means that its late hideEnded
    // cannot unlock the camera under the new popup.
    if (_lockingPopup) {
        _lockingPopup->hideEnded.RemoveAll(this);
    }
    _lockingPopup = popup;
    popup->hideEnded.Add({this, &Self::OnPopupHided});
}

void SoldierUIView::OnPopupHided(Vantor::IPopup& popup)
{
    popup.hideEnded.RemoveAll(this);
    _lockingPopup = nullptr;
    UnlockInputs();
}

void SoldierUIView::OnUpdate()
{
    if (!IsCameraReady() || currentCeremonySequence != SoldierUpgradeType::NONE || inputsLocked) {
        return;
    }
    UpdateDrag();
}

void SoldierUIView::UpdateDrag()
{
    const Input& input = Global<Input>();
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        const std::optional<Touch> touch = input.FirstTouch();
        if (!touch || input.TouchCount() != 1) {
            return;
        }
        if (touch->phase == TouchPhase::BEGAN) {
            BeginDrag(touch->position.x);
        } else if (touch->phase == TouchPhase::MOVED && isPressed) {
            MoveDrag(touch->position.x);
        } else if (isPressed) {
            EndDrag();
        }
        return;
    }
    // The press is tested before the hold because both can be true in the same frame, and
    // BeginDrag has to record the start position before MoveDrag measures from it.
    if (input.WasPressed(MouseButton::LEFT)) {
        BeginDrag(input.MousePosition().x);
    } else if (input.IsHeld(MouseButton::LEFT) && isPressed) {
        MoveDrag(input.MousePosition().x);
    } else if (isPressed) {
        EndDrag();
    }
}

void SoldierUIView::BeginDrag(float x)
{
    if (!IsInInteractableArea(_interactableRect, {x, 0})) {
        return;
    }
    oldPosX = static_cast<int>(x);
    const AnimatorStateInfo state = cameraAnimator->GetCurrentState(0);
    // The time of a state that does not loop can run past its end. Clamping 1.3 to 1 lets a
    // backward drag turn the camera at once instead of first using up the 0.3 that cannot be seen.
    if (!state.loop) {
        cameraAnimator->Play(AnimationName{state.fullPathHash}, 0, Math::Clamp01(state.normalizedTime));
    }
    isPressed = true;
}

void SoldierUIView::MoveDrag(float x)
{
    const int newX = static_cast<int>(x);
    const auto width = static_cast<float>(Global<Screen>().Width());
    cameraAnimator->SetFloat(SPEED, DragSpeed(oldPosX, newX, width, invertAxis, rotationSpeed));
    // Each step measures from the position of the step before, so the speed follows the latest
    // movement and not the whole distance. A pointer held still gives a difference of 0 and stops
    // the camera.
    oldPosX = newX;
}

void SoldierUIView::EndDrag()
{
    cameraAnimator->SetFloat(SPEED, 0);
    isPressed = false;
}

void SoldierUIView::OnSoldierUnlocked(uint32_t soldierId)
{
    if (soldierId != currentSoldierId) {
        return;
    }
    currentCeremonySequence = SoldierUpgradeType::UNLOCK;
    // Bound before the work below, which can return early without a preview; the ceremony's end
    // still has to clear the marker so that drags work again.
    playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierUnlockCeremonyHandler});
    UISoldier* preview = CurrentPreview();
    if (preview) {
        UpdateLockedFx(*preview);
        if (preview->soldierAnimator) {
            preview->soldierAnimator->Play(CHARACTER_STAND, 0, 0.0f);
        }
    }
    if (Global<QualitySettings>().Level() >= UNLOCK_SEQUENCE_QUALITY_LEVEL && soldierUnlockGO) {
        if (auto* sequence = soldierUnlockGO->GetComponent<SoldierUnlock3DBehaviour>()) {
            sequence->startUnlockSequence();
        }
    }
    if (!preview || !preview->soldierRoot) {
        return;
    }
    const Handle<SceneObject> root = preview->soldierRoot;
    // Read before StartStandAnimation, which can reset the rotation. The turn below changes y
    // alone and keeps these x and z values.
    const Vector3 euler = root->transform.LocalEulerAngles();
    StartStandAnimation(*preview);
    // One value drives all three axes, so the soldier moves along a slanted line: 0.7 gives about
    // (-0.47, -0.14, 0.7), and 0 is the anchor itself. The way out takes 1.6 seconds, and the way
    // back runs from 2.1 to 3.1 seconds.
    const auto move = [root](float value) { root->transform.SetLocalPosition({-2 * value / 3, -value / 5, value}); };
    const auto turn = [root, euler](float value) { root->transform.SetLocalEulerAngles({euler.x, value, euler.z}); };
    Tweens::Start(*root, {.from = 0, .to = 0.7f, .duration = 1.6f, .ease = Ease::OUT_CUBIC, .onUpdate = {this, move}});
    Tweens::Start(*root, {.from = 0, .to = 350, .duration = 3.1f, .ease = Ease::OUT_QUINTIC, .onUpdate = {this, turn}});
    Tweens::Start(
        *root,
        {.from = 0.7f, .to = 0, .duration = 1, .delay = 2.1f, .ease = Ease::IN_OUT_CUBIC, .onUpdate = {this, move}});
    Tweens::Start(*root, {.from = 350,
                          .to = 316.8f,
                          .duration = 1,
                          .delay = 2.1f,
                          .ease = Ease::IN_OUT_CUBIC,
                          .onUpdate = {this, turn}});
}

void SoldierUIView::OnSoldierTrained(uint32_t soldierId)
{
    StartUpgradeCeremony(soldierId, SoldierUpgradeType::LEVEL);
}

void SoldierUIView::OnSoldierRankedUp(uint32_t soldierId)
{
    StartUpgradeCeremony(soldierId, SoldierUpgradeType::RANK);
}

void SoldierUIView::OnSoldierGearUpgraded(uint32_t soldierId)
{
    StartUpgradeCeremony(soldierId, SoldierUpgradeType::GEAR_GRADE);
}

// Shared by training, rank and gear upgrades. The type stored at the end blocks drags until
// SoldierUpgradeCeremonyHandler sets it back to NONE, even if there was no camera to animate.
void SoldierUIView::StartUpgradeCeremony(uint32_t soldierId, SoldierUpgradeType type)
{
    if (soldierId != currentSoldierId) {
        return;
    }
    StartUpgradeAnimation();
    playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierUpgradeCeremonyHandler});
    currentCeremonySequence = type;
}

void SoldierUIView::StartUpgradeAnimation()
{
    if (!IsCameraReady()) {
        return;
    }
    // Rewinds before setting the trigger, so the upgrade motion starts from the same view wherever
    // the player had turned the camera.
    PlayCameraAtStart();
    cameraAnimator->SetTrigger(AnimatorHelper::SOLDIERSHEET_UPGRADE_ANIM);
}

void SoldierUIView::SoldierUpgradeCeremonyHandler(SoldierUpgradeType, bool)
{
    currentCeremonySequence = SoldierUpgradeType::NONE;
    playerSessionModel->soldierCeremonyEnded.Unbind({this, &Self::SoldierUpgradeCeremonyHandler});
}

// Ends the unlock in two parts: the soldier's pose is put back at any quality level, and the 3D
// sequence is ended at the levels where it could start. Both parts work without a preview or a
// sequence.
void SoldierUIView::SoldierUnlockCeremonyHandler(SoldierUpgradeType, bool forced)
{
    currentCeremonySequence = SoldierUpgradeType::NONE;
    playerSessionModel->soldierCeremonyEnded.Unbind({this, &Self::SoldierUnlockCeremonyHandler});
    if (UISoldier* preview = CurrentPreview(); preview && preview->soldierRoot) {
        SceneObject& root = *preview->soldierRoot;
        // The tweens have to stop before the pose is reset, or a ceremony cut short would have its
        // next update move the soldier off again.
        Tweens::StopWithin(root);
        root.transform.SetLocalPosition(currentSoldierLocalPosition);
        root.transform.SetLocalRotation(Math::IDENTITY);
        root.transform.SetLocalScale(Math::ONE);
    }
    // Must use the same threshold as OnSoldierUnlocked. At level 1 no sequence was started, so
    // there is nothing to end; at level 2 there may be one.
    if (Global<QualitySettings>().Level() < UNLOCK_SEQUENCE_QUALITY_LEVEL) {
        return;
    }
    auto* sequence = soldierUnlockGO ? soldierUnlockGO->GetComponent<SoldierUnlock3DBehaviour>() : nullptr;
    if (!forced) {
        if (sequence) {
            sequence->endUnlockSequence();
        }
        return;
    }
    if (sequence) {
        sequence->forceEndUnlockSequence();
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    const TypeInfo* stateType = state ? &state->GetType() : nullptr;
    const Ref<RenderConfig>* config =
        stateType ? lightingModel->applicationStateToRenderSettings.Find(stateType) : nullptr;
    // Two tests are needed: the state may have no entry in the map, and an entry may hold an empty
    // reference. A forced end sends the state's render settings again, and if there are none a
    // warning is logged.
    if (config && *config) {
        Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS, *config));
        return;
    }
    LiveLogger::LogWarning(
        fmt::format("Missing render config for the stateType {0}", stateType ? stateType->Name() : "none"));
}

} // namespace Halberd
