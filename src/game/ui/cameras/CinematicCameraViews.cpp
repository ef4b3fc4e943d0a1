/*
 * Activates cameras in answer to battle cinematic signals and application state changes. Each view
 * sends the activation command with its own kind. The soldiers' intro view goes further and plays
 * a camera clip, which it loads by the cinematic's key and swaps into its animator.
 */
#include "game/ui/cameras/CinematicCameraViews.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/cinematics/CinematicClipLibraries.h"
#include "game/data/cinematics/CinematicConfig.h"
#include "game/presentation/registries/CameraCommands.h"

#include <algorithm>

namespace Halberd {
namespace {

constexpr char CLIP_LIBRARY_FOLDER[] = "Configs/";
constexpr char IDLE_STATE[] = "Idle";
constexpr char CINEMATIC_TRIGGER[] = "Cinematic";

} // namespace

CinematicCameraView::CinematicCameraView() = default;

CinematicCameraView::~CinematicCameraView() = default;

void CinematicCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    _animator = Owner().GetComponent<Engine::Animator>();
    if (_animator && _animator->Controller()) {
        // The override wraps the animator's own controller, so states and triggers stay and only
        // clips are replaced. Without an animator or controller it stays null, and
        // CinematicSelected then activates the camera but plays nothing.
        _overrideController = New<Engine::AnimatorOverrideController>(_animator->Controller());
    }
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _battleCinematicService = GetService<BattleCinematicService>();
    if (_battleCinematicService) {
        _battleCinematicService->soldiersIntroCinematicTriggered.SetBound({this, &Self::CinematicSelected}, true);
    }
}

void CinematicCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    if (_battleCinematicService) {
        _battleCinematicService->soldiersIntroCinematicTriggered.Unbind({this, &Self::CinematicSelected});
    }
}

void CinematicCameraView::CinematicSelected(const ArenaCinematicInfo& info)
{
    // Activation comes before the checks, so the camera goes live even when one of the early
    // returns below is taken.
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = Kind()});
    // The camera keeps its pose when the intro has no clip for it.
    const CinematicConfig* config =
        _arenaConfigModel ? _arenaConfigModel->cinematicsById.Find(info.cinematicKey) : nullptr;
    if (!config || !_animator || !_overrideController) {
        return;
    }
    // The library's path is the folder plus the config's id, so an id of "x" loads "Configs/x".
    _cinematicAnimationClipLibrary =
        GameAccessor::Assets().Load<CinematicAnimationClipLibrary>(CLIP_LIBRARY_FOLDER + config->configId);
    if (!_cinematicAnimationClipLibrary) {
        return;
    }
    const std::vector<Ref<Engine::AnimationClip>>& clips = _cinematicAnimationClipLibrary->animationClips;
    const int cameraClip = _cinematicAnimationClipLibrary->cameraAnimationIndex;
    // The index comes from data and may not fit the list: with three clips, 0 to 2 pass, while -1
    // and 3 end the method before the animator is touched.
    if (cameraClip < 0 || cameraClip >= static_cast<int>(clips.size())) {
        return;
    }
    _overrideController->SetClip(CAMERA_CLIP_SLOT, clips[cameraClip]);
    _animator->SetController(_overrideController);
    // Returning to the idle state first lets the trigger start from the same place each time, even
    // if an earlier cinematic left the animator elsewhere.
    _animator->Play(IDLE_STATE, 0);
    _animator->SetTrigger(CINEMATIC_TRIGGER);
}

void SoldierDuelCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    battleCinematicService = GetService<BattleCinematicService>();
    if (battleCinematicService) {
        battleCinematicService->duelSoldierCinematicTriggered.SetBound({this, &Self::CinematicStartHandler}, true);
    }
}

void SoldierDuelCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    if (battleCinematicService) {
        battleCinematicService->duelSoldierCinematicTriggered.Unbind({this, &Self::CinematicStartHandler});
    }
}

// The signal carries no data, so this view only switches the camera and plays no clip.
void SoldierDuelCameraView::CinematicStartHandler()
{
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = Kind()});
}

void GenericCameraView::Describe(TypeBuilder<GenericCameraView>& type)
{
    type.Field("activateOnThisAppStatesTypes", &Self::_activateOnThisAppStatesTypes);
}

void GenericCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    // Covers the state that is already current, for which no change signal will come. It may be
    // null, which the check below accepts.
    CheckActivateCamera(StateMachine().CurrentState().Get());
}

void GenericCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void GenericCameraView::OnApplicationStateChanged(StateController*, StateController& to)
{
    CheckActivateCamera(&to);
}

void GenericCameraView::CheckActivateCamera(const StateController* state)
{
    // States are matched by the exact name of their class, so a derived state needs its own entry.
    // An empty list never activates the camera.
    if (state && std::ranges::find(_activateOnThisAppStatesTypes, state->GetType().Name()) !=
                     _activateOnThisAppStatesTypes.end()) {
        GameAccessor::Execute(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

} // namespace Halberd
