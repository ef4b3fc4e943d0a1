#include "game/ui/cinematics/BTOrderCinematicView.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/animation/AnimationAssets.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "game/presentation/rendering/RenderSettingsService.h"
#include "game/ui/cameras/CinematicCameraViews.h"
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"

#include <fmt/format.h>

namespace Halberd {

using Quillon::Agent;

namespace {

constexpr char TRIGGER_CINEMATIC[] = "Cinematic";
constexpr char TRIGGER_BATTLE[] = "Battle";
constexpr char TRIGGER_POST_ORDER[] = "PostOrder";
constexpr char STATE_CINEMATIC[] = "Cinematic.Cinematic";
constexpr char STATE_POST_ORDER[] = "Cinematic.PostOrder";
constexpr char CAMERA_STATE_IDLE[] = "Idle";
constexpr char CAMERA_TRIGGER_CINEMATIC[] = "Cinematic";
constexpr char CAMERA_CLIP_SLOT[] = "Props_Cinematic";
constexpr char CINEMATIC_LAYER[] = "Cinematic";
constexpr char DEFAULT_LAYER[] = "Default";

Handle<HB_FxService> FxService()
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    return world ? EnvironmentExtension::GetService<HB_FxService>(*world) : nullptr;
}

} // namespace

void BTOrderCinematicView::Describe(TypeBuilder<BTOrderCinematicView>& type)
{
    type.Field("_cameraAnimator", &Self::_cameraAnimator);
    type.Field("_root", &Self::_root);
    type.Field("_rootScenery", &Self::_rootScenery);
}

BTOrderCinematicView::BTOrderCinematicView() = default;

BTOrderCinematicView::~BTOrderCinematicView() = default;

void BTOrderCinematicView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    _battleCinematicService = GetService<BattleCinematicService>();
    _battlePauseService = GetService<BattlePauseService>();
    _renderSettingsModel = GetTesselModel<RenderSettingsModel>(this);
    _renderSettingsService = GetService<RenderSettingsService>();
    if (_cameraAnimator && _cameraAnimator->Controller()) {
        _cameraOverrideController = New<Engine::AnimatorOverrideController>(_cameraAnimator->Controller());
    }
    if (const Handle<HB_FxService> effects = FxService()) {
        effects->InitLibraries();
    }
    InitializationComplete();
}

void BTOrderCinematicView::InitializationComplete()
{
    if (!_battleCinematicService) {
        return;
    }
    BattleCinematicService& service = *_battleCinematicService;
    service.orderCinematicTriggered.SetBound({this, &Self::OrderCinematicTriggeredHandler}, true);
    service.orderPvpEnemyTriggered.SetBound({this, &Self::OrderPvpEnemyTriggeredHandler}, true);
    service.orderCinematicStopped.SetBound({this, &Self::OrderCinematicStoppedHandler}, true);
    service.orderPvpEnemyStopped.SetBound({this, &Self::OrderPvpEnemyStoppedHandler}, true);
    service.cinematicPlayed.SetBound({this, &Self::OrderCinematicPlayedHandler}, true);
    service.duelSoldierCinematicTriggered.SetBound({this, &Self::DuelSoldierCinematicTriggeredHandler}, true);
}

void BTOrderCinematicView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleCinematicService) {
        BattleCinematicService& service = *_battleCinematicService;
        service.orderCinematicTriggered.Unbind({this, &Self::OrderCinematicTriggeredHandler});
        service.orderPvpEnemyTriggered.Unbind({this, &Self::OrderPvpEnemyTriggeredHandler});
        service.orderCinematicStopped.Unbind({this, &Self::OrderCinematicStoppedHandler});
        service.orderPvpEnemyStopped.Unbind({this, &Self::OrderPvpEnemyStoppedHandler});
        service.cinematicPlayed.Unbind({this, &Self::OrderCinematicPlayedHandler});
        service.duelSoldierCinematicTriggered.Unbind({this, &Self::DuelSoldierCinematicTriggeredHandler});
        service.cinematicSkipped.Unbind({this, &Self::CinematicSkippedHandler});
        // A cinematic that the scene's end cut short holds the battle no more.
        service.orderCinematicPause.Release();
    }
    if (_currentStateMachineWatcher) {
        _currentStateMachineWatcher->stateExit.Unbind({this, &Self::StateExitHandler});
    }
    if (_currentEnemyStateMachineWatcher) {
        _currentEnemyStateMachineWatcher->stateExit.Unbind({this, &Self::EnemyStateExitHandler});
    }
    if (const Handle<HB_FxService> effects = FxService()) {
        effects->ClearFxPools();
    }
}

// The player's orders

void BTOrderCinematicView::OrderCinematicTriggeredHandler(const std::vector<Ref<Agent>>& agents, FxType fxType,
                                                          const std::string& key)
{
    if (fxType == FxType::NONE) {
        return;
    }
    if (_currentOrderFXBehaviour) {
        StopCinematic();
    }
    const bool play = _battleCinematicService->ShouldPlayOrderCinematic(fxType);
    OrderCinematicFxBehaviour* effect = FetchEffect(fxType);
    if (!effect) {
        return;
    }
    effect->Owner().transform.SetPosition(Owner().transform.Position());
    effect->Owner().transform.SetRotation(Math::IDENTITY);
    _currentOrderFXBehaviour = effect;
    _currentStateMachineWatcher =
        effect->animator ? effect->animator->GetBehaviour<Quillon::StateMachineWatcher>() : nullptr;
    if (play && _battleCinematicModel) {
        _battleCinematicModel->SetBattleCinematicPlay(BattleCinematicType::ORDER, EnumName(fxType), fxType);
    }
    if (effect->animator) {
        effect->animator->SetTrigger(play ? TRIGGER_CINEMATIC : TRIGGER_BATTLE);
    }
    if (_currentStateMachineWatcher) {
        _currentStateMachineWatcher->stateExit.SetBound({this, &Self::StateExitHandler}, true);
    }

    if (play) {
        if (_root) {
            _root->SetActive(true);
        }
        if (_rootScenery) {
            _rootScenery->SetActive(false);
        }
        if (const Handle<CameraModel> cameras = GetModel<CameraModel>()) {
            effect->SetCinematicCamera(cameras->GetCamera<OrderCinematicCameraView>());
        }
        PlayCameraClip(key);
        Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::BT_CINEMATIC});
        if (_cameraAnimator) {
            _cameraAnimator->Play(CAMERA_STATE_IDLE, 0, 0.0f);
            _cameraAnimator->SetTrigger(CAMERA_TRIGGER_CINEMATIC);
        }
        if (!_isSkipBound) {
            _isSkipBound = true;
            _battleCinematicService->cinematicSkipped.SetBound({this, &Self::CinematicSkippedHandler}, true);
        }
        if (_battlePauseService) {
            _battleCinematicService->orderCinematicPause.Take(*_battlePauseService);
        }
        _isCinematicPartPlaying = true;
        _battleCinematicService->cinematicPlayed.Execute(true);
        if (Cast<AirStrikeCinematicFxBehavior>(effect)) {
            // The air strike's end is always a cut, and it keeps the battle's look.
            _wasSkipped = true;
        } else {
            _battleCinematicService->ApplyCinematicRenderSettings();
        }
    }

    _currentAgents.assign(agents.begin(), agents.end());
    effect->AddAffectedAgents(agents);
    if (agents.empty()) {
        return;
    }
    if (play) {
        SetAgentsLayer(Engine::Layer::Named(CINEMATIC_LAYER).index);
        if (effect->postProcessingProfile && _renderSettingsModel && _renderSettingsService) {
            const Ref<RenderConfig>& current = _renderSettingsModel->CurrentConfig();
            _previousPostProcessProfile = current ? current->postProcessingProfile : nullptr;
            _renderSettingsService->UpdatePostProcess(effect->postProcessingProfile);
        }
    }
    PlaceOnFirstAgent(*effect, agents, true);
}

OrderCinematicFxBehaviour* BTOrderCinematicView::FetchEffect(FxType fxType)
{
    const Handle<HB_FxService> effects = FxService();
    const std::string* path = effects ? effects->ConvertFxTypeToFxPath(fxType) : nullptr;
    AbstractInGameFxBehaviour* fetched =
        path ? effects->GetInGameFxBehaviour(*path, nullptr, nullptr, 0, std::nullopt, {}) : nullptr;
    auto* effect = dynamic_cast<OrderCinematicFxBehaviour*>(fetched);
    if (!effect) {
        LiveLogger::LogWarning(std::string("This FX ") + EnumName(fxType) + " cannot be used for order cinematic");
        // A set piece of another kind goes back at once, so that its pool does not run dry.
        if (fetched) {
            effects->ReleaseFxBehaviour(*fetched);
        }
    }
    return effect;
}

void BTOrderCinematicView::PlayCameraClip(const std::string& key)
{
    if (!_cameraAnimator || !_cameraOverrideController) {
        return;
    }
    const std::string path = fmt::format(BT_CAMERA_PATH_FORMAT, key);
    const Ref<SingleAnimationClipContainer> container = Assets().Load<SingleAnimationClipContainer>(path);
    if (!container || !container->animationClip) {
        // The camera then keeps the pose of its idle state.
        LiveLogger::LogWarning("No order camera clip at " + path);
        return;
    }
    _cameraOverrideController->SetClip(CAMERA_CLIP_SLOT, container->animationClip);
    _cameraAnimator->SetController(_cameraOverrideController);
}

void BTOrderCinematicView::PlaceOnFirstAgent(OrderCinematicFxBehaviour& effect, const std::vector<Ref<Agent>>& agents,
                                             bool withRoot)
{
    const Ref<Agent>& first = agents.front();
    if (!first || !first->HasBody()) {
        return;
    }
    const Engine::Transform& actor = first->actor->sceneObject->transform;
    std::optional<Quaternion> rotation;
    if (!effect.mustLockRotation) {
        rotation = actor.Rotation();
    } else if (effect.mustLookAtEnemySide) {
        rotation = TeamHelper::GetLookAtEnemyPosition(first->teamName);
    } else if (effect.mustLookAtAllySide) {
        rotation = TeamHelper::GetLookAtAllyPosition(first->teamName);
    }
    for (SceneObject* placed : {withRoot ? _root.Get() : nullptr, &effect.Owner()}) {
        if (!placed) {
            continue;
        }
        placed->transform.SetPosition(actor.Position());
        if (rotation) {
            placed->transform.SetRotation(*rotation);
        }
    }
}

void BTOrderCinematicView::StateExitHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state)
{
    if (state.IsName(STATE_POST_ORDER)) {
        StopCinematic();
        return;
    }
    if (!state.IsName(STATE_CINEMATIC) || !_isCinematicPartPlaying) {
        return;
    }
    _currentAnimator = &animator;
    _currentAnimatorSpeed = animator.speed;
    animator.speed = 0;
    SetBattleSettings();
    const float delay = _battleCinematicModel ? _battleCinematicModel->orderCinematicCameraTransitionOutDuration : 1.0f;
    StartRoutine(ResumeCurrentAnimatorDelayed(delay));
}

void BTOrderCinematicView::SetBattleSettings()
{
    _isCinematicPartPlaying = false;
    OrderCinematicFxBehaviour* effect = _currentOrderFXBehaviour.Get();
    if (!_currentAgents.empty()) {
        SetAgentsLayer(Engine::Layer::Named(DEFAULT_LAYER).index);
    }
    if (effect && effect->postProcessingProfile && _renderSettingsService) {
        _renderSettingsService->UpdatePostProcess(_previousPostProcessProfile);
    }
    _battleCinematicService->ApplyBattleRenderSettings();
    Engine::Transform& place = effect ? effect->Owner().transform : Owner().transform;
    _battleCinematicService->StartOrderCinematicCameraTransitionOut(place, _wasSkipped);
    // No camera took the cinematic over (the rig was busy when it began): nothing else would end the pause.
    _battleCinematicService->orderCinematicPause.ReleaseUnclaimed();
}

Task<> BTOrderCinematicView::ResumeCurrentAnimatorDelayed(float delay)
{
    co_await WaitSeconds(delay);
    if (_currentAnimator) {
        _currentAnimator->speed = _currentAnimatorSpeed;
    }
    co_await NextFrame();
}

void BTOrderCinematicView::CinematicSkippedHandler()
{
    _wasSkipped = true;
    if (_currentOrderFXBehaviour && _currentOrderFXBehaviour->animator) {
        _currentOrderFXBehaviour->animator->SetTrigger(TRIGGER_BATTLE);
    }
}

void BTOrderCinematicView::OrderCinematicStoppedHandler(FxType fxType)
{
    if (!_currentOrderFXBehaviour) {
        LiveLogger::LogWarning(std::string("Current FX is null for enum ") + EnumName(fxType));
        return;
    }
    const Handle<HB_FxService> effects = FxService();
    const std::string* path = effects ? effects->ConvertFxTypeToFxPath(fxType) : nullptr;
    if (path && _currentOrderFXBehaviour->fxPath == *path && _currentOrderFXBehaviour->animator) {
        _currentOrderFXBehaviour->animator->SetTrigger(TRIGGER_POST_ORDER);
    }
}

void BTOrderCinematicView::StopCinematic()
{
    // Stopped or replaced while its cinematic still plays: the camera cuts back and the battle goes on.
    if (_isCinematicPartPlaying) {
        _wasSkipped = true;
        SetBattleSettings();
    }
    if (_currentStateMachineWatcher) {
        _currentStateMachineWatcher->stateExit.Unbind({this, &Self::StateExitHandler});
    }
    if (_isSkipBound && _battleCinematicService) {
        _battleCinematicService->cinematicSkipped.Unbind({this, &Self::CinematicSkippedHandler});
    }
    _isSkipBound = false;
    if (_currentAnimator) {
        _currentAnimator->speed = _currentAnimatorSpeed;
    }
    if (OrderCinematicFxBehaviour* effect = _currentOrderFXBehaviour.Get()) {
        ReleaseEffect(*effect);
    }
    if (_rootScenery) {
        _rootScenery->SetActive(true);
    }
    if (_root) {
        _root->transform.SetPosition(Math::ZERO);
        _root->transform.SetRotation(Math::IDENTITY);
    }
    _wasSkipped = false;
    _currentOrderFXBehaviour = nullptr;
    _currentStateMachineWatcher = nullptr;
    _currentAnimator = nullptr;
    _currentAgents.clear();
}

void BTOrderCinematicView::ReleaseEffect(OrderCinematicFxBehaviour& effect)
{
    effect.Stop();
    effect.Owner().transform.SetPosition(Math::ZERO);
    effect.Owner().transform.SetRotation(Math::IDENTITY);
    if (const Handle<HB_FxService> effects = FxService()) {
        effects->ReleaseFxBehaviour(effect);
    }
}

void BTOrderCinematicView::OrderCinematicPlayedHandler(bool played)
{
    if (_root) {
        _root->SetActive(played);
    }
}

void BTOrderCinematicView::DuelSoldierCinematicTriggeredHandler()
{
    if (_currentOrderFXBehaviour) {
        StopCinematic();
    }
}

// The enemy's orders

void BTOrderCinematicView::OrderPvpEnemyTriggeredHandler(const std::vector<Ref<Agent>>& agents, FxType fxType)
{
    if (fxType == FxType::NONE) {
        return;
    }
    if (_currentEnemyOrderFXBehaviour) {
        StopEnemyOrder();
    }
    OrderCinematicFxBehaviour* effect = FetchEffect(fxType);
    if (!effect) {
        return;
    }
    effect->Owner().transform.SetPosition(Owner().transform.Position());
    effect->Owner().transform.SetRotation(Math::IDENTITY);
    _currentEnemyOrderFXBehaviour = effect;
    if (effect->animator) {
        effect->animator->SetTrigger(TRIGGER_BATTLE);
        _currentEnemyStateMachineWatcher = effect->animator->GetBehaviour<Quillon::StateMachineWatcher>();
    }
    if (_currentEnemyStateMachineWatcher) {
        _currentEnemyStateMachineWatcher->stateExit.SetBound({this, &Self::EnemyStateExitHandler}, true);
    }
    _currentEnemyAgents.assign(agents.begin(), agents.end());
    if (!agents.empty()) {
        PlaceOnFirstAgent(*effect, agents, false);
    }
}

void BTOrderCinematicView::OrderPvpEnemyStoppedHandler(FxType fxType)
{
    const Handle<HB_FxService> effects = FxService();
    const std::string* path = effects ? effects->ConvertFxTypeToFxPath(fxType) : nullptr;
    OrderCinematicFxBehaviour* effect = _currentEnemyOrderFXBehaviour.Get();
    if (effect && path && effect->fxPath == *path && effect->animator) {
        effect->animator->SetTrigger(TRIGGER_POST_ORDER);
    }
}

void BTOrderCinematicView::EnemyStateExitHandler(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    if (state.IsName(STATE_POST_ORDER)) {
        StopEnemyOrder();
    }
}

void BTOrderCinematicView::StopEnemyOrder()
{
    if (_currentEnemyStateMachineWatcher) {
        _currentEnemyStateMachineWatcher->stateExit.Unbind({this, &Self::EnemyStateExitHandler});
    }
    if (OrderCinematicFxBehaviour* effect = _currentEnemyOrderFXBehaviour.Get()) {
        ReleaseEffect(*effect);
    }
    _currentEnemyOrderFXBehaviour = nullptr;
    _currentEnemyStateMachineWatcher = nullptr;
    _currentEnemyAgents.clear();
}

// Every frame

void BTOrderCinematicView::OnLateUpdate()
{
    const std::pair<OrderCinematicFxBehaviour*, const std::vector<Handle<Agent>>*> running[] = {
        {_currentOrderFXBehaviour.Get(), &_currentAgents},
        {_currentEnemyOrderFXBehaviour.Get(), &_currentEnemyAgents},
    };
    for (const auto& [effect, agents] : running) {
        if (!effect || !effect->mustFollowAgent || agents->empty()) {
            continue;
        }
        const Handle<Agent>& first = agents->front();
        if (first && first->HasBody()) {
            const Engine::Transform& actor = first->actor->sceneObject->transform;
            effect->Owner().transform.SetPosition(actor.Position());
            effect->Owner().transform.SetRotation(actor.Rotation());
        }
    }
}

void BTOrderCinematicView::SetAgentsLayer(int layer)
{
    if (OrderCinematicFxBehaviour* effect = _currentOrderFXBehaviour.Get()) {
        SetLayer(layer, effect->Owner());
    }
    for (const Handle<Agent>& agent : _currentAgents) {
        if (agent && agent->HasBody()) {
            SetLayer(layer, *agent->actor->sceneObject);
        }
    }
}

void BTOrderCinematicView::SetLayer(int layer, SceneObject& object)
{
    object.layer = layer;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SetLayer(layer, object.Child(i));
    }
}

} // namespace Halberd
