/*
 * Stages a soldier's cinematic over a paused battle and hides the battle screen's canvas
 * meanwhile. LaunchCinematic takes the pause, finds the soldier and asks for a preview;
 * OnSoldierPreviewReady puts that preview on the stage, switches the camera and announces the
 * start. A skip, an unknown soldier or a preview that takes too long all end in StopCinematic,
 * which gives the camera and the pause back and announces the end. SoldierCinematicCanvasView
 * listens to the same service, through which the two classes are linked. Hiding the stage is a
 * separate step, DeactivateRoot.
 */
#include "game/ui/cinematics/AbstractSoldierCinematicView.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/battle/fx/AbstractFxBehaviour.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/bundles/Bundles.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/previews/SoldierPreviewWait.h"

namespace Halberd {

namespace {

// A shown soldier's renderers move to the first layer, and StopCinematic puts them back on the
// second.
constexpr char CINEMATIC_LAYER[] = "Cinematic";
constexpr char CHARACTER_LAYER[] = "Character";

} // namespace

// None of these is marked as required, which is why the methods test each one before use.
void AbstractSoldierCinematicView::Describe(TypeBuilder<AbstractSoldierCinematicView>& type)
{
    type.Field("_root", &Self::_root);
    type.Field("_soldierRoot", &Self::_soldierRoot);
    type.Field("_camera", &Self::_camera);
    type.Field("_cameraAnimator", &Self::_cameraAnimator);
    type.Field("_canvasRoot", &Self::_canvasRoot);
    type.Field("_infoCanvas", &Self::_infoCanvas);
}

AbstractSoldierCinematicView::AbstractSoldierCinematicView() = default;

AbstractSoldierCinematicView::~AbstractSoldierCinematicView() = default;

void AbstractSoldierCinematicView::OnCustomTesselReady()
{
    AbstractSoldierPreviewView::OnCustomTesselReady();
    _battlePauseService = GetService<BattlePauseService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    _battleModel = GetTesselModel<BattleModel>(this);
    if (_canvasRoot) {
        // Inactive canvases are collected too, so the list is complete whatever state the scene
        // was saved in.
        for (Engine::Canvas* canvas : _canvasRoot->GetComponentsInChildren<Engine::Canvas>(Inactive::INCLUDE)) {
            _canvasRootChild.emplace_back(canvas);
        }
    }
    // The stage starts dark: canvases, camera and root stay off until a preview is ready.
    DeactivateCanvases();
    if (_camera) {
        _camera->SetEnabled(false);
    }
    if (_root) {
        _root->SetActive(false);
    }
}

void AbstractSoldierCinematicView::OnCustomDestroy()
{
    AbstractSoldierPreviewView::OnCustomDestroy();
    CleanUpPlaceholders();
    if (_battleCinematicService) {
        _battleCinematicService->cinematicSkipped.Unbind({this, &Self::CinematicSkipedHandler});
    }
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    // A view destroyed in the middle of a cinematic must not leave the battle paused.
    _pause.Release();
    Dispatch(ClearSoldiersPreviewCommand{});
}

void AbstractSoldierCinematicView::DeactivateCanvases()
{
    if (_canvasRoot) {
        _canvasRoot->SetActive(false);
    }
    // Each canvas is switched off by itself besides the root. Turning the root on again therefore
    // does not bring them all back, and OnSoldierPreviewReady activates the info canvas on its
    // own.
    for (const Handle<Engine::Canvas>& canvas : _canvasRootChild) {
        if (canvas) {
            canvas->Owner().SetActive(false);
        }
    }
}

void AbstractSoldierCinematicView::LaunchCinematic(uint32_t soldierId)
{
    // The pause is taken before the soldier is looked up, so the failing path below can end
    // through StopCinematic like any other cinematic.
    if (_battlePauseService) {
        _pause.Take(*_battlePauseService);
    }
    _soldierConfig = soldiersConfigModel ? soldiersConfigModel->soldiersById.GetOr(soldierId, nullptr) : nullptr;
    if (!_soldierConfig) {
        // Nothing can be shown and nothing would end it: the cinematic ends here and the battle goes on.
        LiveLogger::LogWarning("No soldier " + std::to_string(soldierId) + " for a soldier cinematic");
        StopCinematic();
        return;
    }
    // A skip ends the cinematic already while its preview loads.
    if (_battleCinematicService) {
        _battleCinematicService->cinematicSkipped.SetBound({this, &Self::CinematicSkipedHandler}, true);
    }
    InstantiateSoldier();
}

// Sets the time limit for a preview. It counts real seconds, so the wait runs out although the
// battle is paused.
Task<> AbstractSoldierCinematicView::GiveUpWithoutPreview()
{
    co_await WaitRealSeconds(PREVIEW_WAIT_LIMIT);
    // The preview came or the cinematic was stopped during the wait, so there is nothing to give
    // up.
    if (!_isWaitingForPreview) {
        co_return;
    }
    LiveLogger::LogWarning("The preview of soldier " + std::to_string(_soldierConfig ? _soldierConfig->id : 0) +
                           " did not come: its cinematic ends");
    StopCinematic();
}

void AbstractSoldierCinematicView::InstantiateSoldier()
{
    if (!_soldierConfig) {
        return;
    }
    if (!uiSoldiersModel) {
        return;
    }
    // A true result needs no request, placeholder or time limit.
    if (WaitForSoldierPreview(*uiSoldiersModel, _soldierConfig->id, {this, &Self::OnSoldierPreviewReady})) {
        return;
    }
    // Raised before the request goes out. If the preview arrives within the dispatch,
    // OnSoldierPreviewReady lowers it again, and the time limit started afterwards finds it false
    // and does nothing.
    _isWaitingForPreview = true;
    if (Bundles::Instance().Enabled()) {
        AddPlaceholderSoldier(*_soldierConfig);
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    // The request carries the type of the current state, or null when there is none.
    Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {_soldierConfig}));
    _previewWait = StartRoutine(GiveUpWithoutPreview());
}

void AbstractSoldierCinematicView::OnSoldierPreviewReady(UISoldier& soldier)
{
    // Waiting ends before anything is staged: the flag, the time limit and the signal are all
    // cleared, so neither a late timeout nor another preview can disturb the running cinematic.
    _isWaitingForPreview = false;
    StopRoutine(_previewWait);
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    RemovePlaceholder(soldier.soldierConfig.Get());
    soldier.SetLayerOnRenderers(Engine::Layer::Named(CINEMATIC_LAYER).index);
    if (soldier.soldierRoot && _soldierRoot) {
        SceneObject& root = *soldier.soldierRoot;
        // Parent first, then the local values, since these are relative to the new parent. Zero,
        // identity and one place the soldier exactly on the stage root.
        root.SetParent(_soldierRoot.Get());
        root.transform.SetLocalPosition(Math::ZERO);
        root.transform.SetLocalRotation(Math::IDENTITY);
        root.transform.SetLocalScale(Math::ONE);
    }
    // The weapon is dealt with before the soldier is made visible.
    OnWeaponChanged(soldier.SoldierId());
    if (soldier.soldierRoot) {
        soldier.soldierRoot->SetActive(true);
    }
    // Without a camera controller of its own, the preview leaves the stage camera where the stage puts it.
    if (_cameraAnimator && soldier.cameraOverrideAnimatorController) {
        _cameraAnimator->SetController(soldier.cameraOverrideAnimatorController);
    }
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::SOLDIER_CINEMATIC});
    if (_root) {
        _root->SetActive(true);
    }
    // Kept so that StopCinematic can restore the layers and DeactivateRoot can hide the model.
    soldierUIData = &soldier;
    if (_canvasRoot) {
        _canvasRoot->SetActive(true);
    }
    if (_infoCanvas) {
        _infoCanvas->Owner().SetActive(true);
        _infoCanvas->SetEnabled(true);
    }
    SetCanvasInfo();

    PlayCinematicFx(soldier.SoldierId());
    _isShowing = true;
    _battleCinematicService->cinematicSkipped.SetBound({this, &Self::CinematicSkipedHandler}, true);
    // Announced last, when the stage is complete, because listeners hide the battle's own canvas
    // in response.
    _battleCinematicService->cinematicPlayed.Execute(true);
}

// Looks the service up afresh on each call and gives null when there is no environment, so callers
// must test the result.
Handle<HB_FxService> AbstractSoldierCinematicView::FxService()
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    return world ? EnvironmentExtension::GetService<HB_FxService>(*world) : nullptr;
}

void AbstractSoldierCinematicView::PlayCinematicFx(uint32_t soldierId)
{
    const FxType fxType = _battleCinematicService->GetSoldierCinematicFx(soldierId);
    const Handle<HB_FxService> effects = FxService();
    // A soldier without an effect still gets the cinematic, just without one.
    if (fxType == FxType::NONE || !effects) {
        return;
    }
    // It plays outside the battle's world, which the cinematic holds: the plain fetch, with no timer.
    AbstractFxBehaviour* effect = effects->GetFxBehaviour(fxType, 0);
    if (!effect) {
        LiveLogger::LogWarning(std::string("This FX ") + EnumName(fxType) + " cannot be used for soldier cinematics");
        return;
    }
    // The effect appears at the position of this view, not at the soldier's place in the battle.
    effect->Owner().transform.SetPosition(Owner().transform.Position());
    _cinematicFx = effect;
}

void AbstractSoldierCinematicView::ReleaseCinematicFx()
{
    AbstractFxBehaviour* effect = _cinematicFx.Get();
    // Cleared before the release, so a second call finds nothing and cannot hand the same effect
    // back twice.
    _cinematicFx = nullptr;
    if (!effect) {
        return;
    }
    effect->Stop();
    // The effect is stopped even when the service is gone; then only the hand-back is left out.
    if (const Handle<HB_FxService> effects = FxService()) {
        effects->ReleaseFxBehaviour(*effect);
    }
}

void AbstractSoldierCinematicView::CinematicSkipedHandler()
{
    StopCinematic();
}

// The common end for skips, timeouts and failed launches. It can run before a preview was shown,
// so every part it undoes is tested or harmless to undo. The soldier data and the root are left
// alone, since DeactivateRoot still needs them.
void AbstractSoldierCinematicView::StopCinematic()
{
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::BATTLE});
    _pause.Release();
    // Without the unbinding, a preview arriving after a skip would start the cinematic over a
    // battle that has already resumed.
    if (_isWaitingForPreview && uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
        _isWaitingForPreview = false;
    }
    StopRoutine(_previewWait);
    ReleaseCinematicFx();
    if (soldierUIData) {
        soldierUIData->SetLayerOnRenderers(Engine::Layer::Named(CHARACTER_LAYER).index);
    }
    if (_battleCinematicService) {
        // Lets the battle screen's canvas come back.
        _battleCinematicService->cinematicPlayed.Execute(false);
    }
    if (_infoCanvas) {
        _infoCanvas->SetEnabled(false);
    }
    if (_battleCinematicService) {
        _battleCinematicService->cinematicSkipped.Unbind({this, &Self::CinematicSkipedHandler});
    }
    _isShowing = false;
}

// Relies on the soldier data that StopCinematic leaves in place, so it can follow the stop.
void AbstractSoldierCinematicView::DeactivateRoot()
{
    if (soldierUIData && soldierUIData->soldierRoot) {
        soldierUIData->soldierRoot->SetActive(false);
    }
    if (_root) {
        _root->SetActive(false);
    }
}

// Replaces the clip of the first override whose original clip has the given name. With no
// controller or no such name, nothing changes.
void AbstractSoldierCinematicView::SetUpOverrideController(std::string_view clipName,
                                                           const Ref<Engine::AnimationClip>& newClip,
                                                           Engine::AnimatorOverrideController* overrideController)
{
    if (!overrideController) {
        return;
    }
    // This is a local list, so a changed pair takes effect only through ApplyOverrides.
    std::vector<Engine::AnimatorOverrideController::ClipOverride> overrides = overrideController->GetOverrides();
    for (Engine::AnimatorOverrideController::ClipOverride& pair : overrides) {
        if (pair.first && pair.first->name == clipName) {
            pair.second = newClip;
            overrideController->ApplyOverrides(overrides);
            return;
        }
    }
}

// The battle screen's canvas

void SoldierCinematicCanvasView::Describe(TypeBuilder<SoldierCinematicCanvasView>& type)
{
    type.Field("canvas", &Self::canvas);
}

// Binds to the service that the cinematic view reports to. Without the service the canvas is
// simply left alone.
void SoldierCinematicCanvasView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    battleCinematicService = GetService<BattleCinematicService>();
    if (battleCinematicService) {
        battleCinematicService->cinematicPlayed.SetBound({this, &Self::OnCinematicPlayed}, true);
        battleCinematicService->orderCinematicCameraStopped.SetBound({this, &Self::OnOrderCinematicCameraStopped},
                                                                     true);
    }
}

// Both handlers are taken off the service, which could otherwise call a destroyed view.
void SoldierCinematicCanvasView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (battleCinematicService) {
        battleCinematicService->cinematicPlayed.Unbind({this, &Self::OnCinematicPlayed});
        battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OnOrderCinematicCameraStopped});
    }
}

// True hides the canvas and false restores it, since the argument says whether a cinematic is
// playing.
void SoldierCinematicCanvasView::SetCanvasActive(bool isPlaying)
{
    // A repeated value must be ignored: a second true would record the canvas as disabled, and the
    // end of the cinematic would not bring it back.
    if (isPlaying == lastIsPlaying) {
        return;
    }
    lastIsPlaying = isPlaying;
    if (!canvas) {
        return;
    }
    if (isPlaying) {
        // Remembers whether the canvas was on. One that was on goes off and returns at the end;
        // one that was already off stays off afterwards.
        canvasVisibilityBeforeCinematic = canvas->IsEnabled();
        canvas->SetEnabled(false);
    } else if (canvasVisibilityBeforeCinematic) {
        canvas->SetEnabled(true);
        canvasVisibilityBeforeCinematic = false;
    }
}

} // namespace Halberd
