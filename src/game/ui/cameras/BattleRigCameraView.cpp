/*
 * Runs the battle's cameras by switching virtual cameras on and off and giving the brain the blend
 * to use between them. Most event handlers just record a wish in _currentBlendState; the late
 * update compares it with _previousBlendState, runs the entry action once and times the step to
 * the next state. The deploy and ability shots are routines beside that machine: deploy hands over
 * to it at its end, while ability switches its cameras itself. The brain's default blend is shared
 * by all of them, so a path that needs its own sets it before switching.
 */
#include "game/ui/cameras/BattleRigCameraView.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "base/containers/Lists.h"
#include "base/math/Rotation.h"
#include "base/math/Scalar.h"
#include "base/tasks/Waits.h"
#include "engine/animation/rig/CameraBrain.h"
#include "engine/animation/rig/CameraStages.h"
#include "engine/animation/rig/NoiseProfile.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/soldiers/LiveBattleHelper.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {

using Engine::CameraBlend;
using Engine::VirtualCamera;
using Quillon::Agent;
using Quillon::EnvironmentManager;
using State = BattleRigCameraBlendState;

namespace {

// Used to find the job both when binding and when unbinding, so the two must agree on the name.
constexpr char SOLDIER_JOB[] = "Soldier";

// Follows the actor and its scene object without a check, so callers test HasBody() first.
Vector3 ActorPosition(const Agent& agent)
{
    return agent.actor->sceneObject->transform.Position();
}

} // namespace

void BattleRigCameraView::Describe(TypeBuilder<BattleRigCameraView>& type)
{
    type.Field("uiToRenableOnEndDeploy", &Self::uiToRenableOnEndDeploy);
    type.Field("_root", &Self::_root);
    type.Field("_brain", &Self::_brain);
    type.Field("oldVirtualCameraMain", &Self::oldVirtualCameraMain);
    type.Field("mainCams", &Self::mainCams);
    type.Field("_virtualCameraDeploy", &Self::_virtualCameraDeploy);
    type.Field("_virtualCameraOrder", &Self::_virtualCameraOrder);
    type.Field("_virtualCameraAbility", &Self::_virtualCameraAbility);
    type.Field("_virtualCameraMoveConfig", &Self::_virtualCameraMoveConfig);
    type.Field("_startPathPosition", &Self::_startPathPosition);
    type.Field("_orderTargetSelectionYOffset", &Self::_orderTargetSelectionYOffset);
    type.Field("_defaultNoiseProfile", &Self::_defaultNoiseProfile);
    type.Field("_shakeNoiseProfile", &Self::_shakeNoiseProfile);
    type.Field("_deployBlendDefinition", &Self::_deployBlendDefinition);
    type.Field("_orderOutBlendDefinition", &Self::_orderOutBlendDefinition);
    type.Field("abilityBlendInDefinition", &Self::abilityBlendInDefinition);
    type.Field("abilityBlendOutDefinition", &Self::abilityBlendOutDefinition);
    type.Field("abilityPath", &Self::abilityPath);
    type.Field("abilityAnimationDuration", &Self::abilityAnimationDuration);
    type.Field("abilityAnimationFinalPauseDuration", &Self::abilityAnimationFinalPauseDuration);
    type.Field("deployPath", &Self::deployPath);
    type.Field("deployAnimationDuration", &Self::deployAnimationDuration);
    type.Field("deployAnimationCurve", &Self::deployAnimationCurve);
}

BattleRigCameraView::BattleRigCameraView() = default;

BattleRigCameraView::~BattleRigCameraView() = default;

// Null when the list is empty, the index is out of range or the handle is empty. SetCameraEnabled
// accepts null, so most callers pass the result on unchecked.
VirtualCamera* BattleRigCameraView::virtualCameraMain() const
{
    if (index < 0 || index >= static_cast<int>(mainCams.size())) {
        return nullptr;
    }
    return mainCams[index].Get();
}

Engine::TrackedDolly* BattleRigCameraView::MainDolly() const
{
    return _mainDolly.Get();
}

// Readiness

void BattleRigCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    if (_brain) {
        // Kept because nearly every transition overwrites the brain's default blend; the cuts, the
        // ability shot and OnResetCameraTransition put this one back.
        _brainInitialBlendDefinition = _brain->defaultBlend;
    }
    // The dolly, the vertical offset and the resting noise are read from this camera, not from the
    // mainCams entry that index picks. Touch rotation and the order offset therefore move the same
    // dolly whichever main camera is on.
    if (oldVirtualCameraMain) {
        _mainDolly = oldVirtualCameraMain->GetComponent<Engine::TrackedDolly>();
        if (const Engine::Composer* composer = oldVirtualCameraMain->GetComponent<Engine::Composer>()) {
            _trackedObjectOffsetY = composer->trackedObjectOffset.y;
        }
        if (const Engine::CameraNoise* noise = oldVirtualCameraMain->GetComponent<Engine::CameraNoise>()) {
            // The resting values that SetMainNoise writes back when a shake ends.
            _noiseInitialAmplitude = noise->amplitudeGain;
            _noiseInitialFrequency = noise->frequencyGain;
        }
    }
    if (_virtualCameraAbility) {
        _abilityDolly = _virtualCameraAbility->GetComponent<Engine::TrackedDolly>();
    }
    if (_virtualCameraDeploy) {
        _deployDolly = _virtualCameraDeploy->GetComponent<Engine::TrackedDolly>();
    }
    _cameraIgnoreModel = GetModel<CameraIgnoreAgentModel>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _battleSoldiersModel = GetModel<BattleSoldiersModel>();
    _abilityModel = GetModel<AbilityModel>();
    _battlePauseService = GetService<BattlePauseService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    // Comes last because it binds to the models and services fetched above.
    InitializationComplete();
}

void BattleRigCameraView::InitializationComplete()
{
    // The sandbox scene, or a scene without a battle model, gets no battle states here, so the
    // dolly is put at its start directly instead of by ARENA_SETUP.
    if (Global<Scenes>().Active().Name() != SceneHelper::SANDBOX_SCENE_NAME && _battleModel) {
        _isBattleFollowed = true;
        _battleModel->gaveUp.SetBound({this, &Self::OnBattleGaveUp}, true);
        _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChange}, true);
        // The current state is run through the handler by hand, so a state entered before the
        // binding is still acted on.
        OnBattleStateChange(_battleModel->BattleState());
    } else if (_mainDolly) {
        _mainDolly->pathPosition = _startPathPosition;
    }

    // The environment may exist already or come later. Both ways end in OnEnvironmentAdded; the
    // flag tells it whether there is a binding to take back.
    if (EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    } else {
        _isEnvironmentAwaited = true;
        EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }

    cameraModel->onCameraMoveNodeConfigAdded.Bind({this, &Self::OnCameraMoveConfigAdded});
    cameraModel->onCameraShakeConfigsAdded.Bind({this, &Self::OnCameraShakeConfigsAdded});
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicTriggered.SetBound({this, &Self::OnOrderCinematicTriggered}, true);
        _battleCinematicService->orderCinematicCameraStopped.SetBound({this, &Self::OnOrderCinematicCameraStopped},
                                                                      true);
        _battleCinematicService->cameraTransitionCut.SetBound({this, &Self::OnCameraTransitionCut}, true);
        _battleCinematicService->resetCameraTransition.SetBound({this, &Self::OnResetCameraTransition}, true);
    }
    if (_battleSoldiersModel) {
        _battleSoldiersModel->onCameraSwitcherClicked.Bind({this, &Self::OnCameraSwitcherClicked});
    }
    InitMainCamera();
    // A copy of the path as authored. AbilityDollyAnim moves the path's waypoints to the caster
    // and needs the untouched positions to start from each time.
    if (abilityPath) {
        initialWaypoints = abilityPath->waypoints;
    }
}

// Turns every main camera off before turning one on, so no second one stays enabled from the
// scene's setup. With an empty list the index becomes 0 and virtualCameraMain() returns null.
void BattleRigCameraView::InitMainCamera()
{
    for (const Handle<VirtualCamera>& camera : mainCams) {
        SetCameraEnabled(camera.Get(), false);
    }
    const int count = static_cast<int>(mainCams.size());
    const int stored = _battleSoldiersModel ? _battleSoldiersModel->cameraIndex : 0;
    // A stored index from a scene with more main cameras falls back to the first.
    index = stored >= 0 && stored < count ? stored : 0;
    SetCameraEnabled(virtualCameraMain(), true);
}

void BattleRigCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    // If the view goes away during the blend back from an order cinematic, EndOrderBlend will not
    // run, and the claimed pause has to be given back here.
    ReleaseOrderPause();
    EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    if (_environment) {
        // The job itself is not kept, only its environment, so it is looked up again and may be
        // absent.
        if (const Ref<Quillon::Job> job = _environment->GetJobByName(SOLDIER_JOB)) {
            job->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
    }
    if (_battleModel) {
        _battleModel->gaveUp.Unbind({this, &Self::OnBattleGaveUp});
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    }
    if (cameraModel) {
        cameraModel->onCameraMoveNodeConfigAdded.UnbindAll(this);
        cameraModel->onCameraShakeConfigsAdded.UnbindAll(this);
    }
    if (_battleSoldiersModel) {
        _battleSoldiersModel->onCameraSwitcherClicked.UnbindAll(this);
    }
    UnbindOnOrdersStateChange();
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicTriggered.Unbind({this, &Self::OnOrderCinematicTriggered});
        _battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OnOrderCinematicCameraStopped});
        _battleCinematicService->cameraTransitionCut.Unbind({this, &Self::OnCameraTransitionCut});
        _battleCinematicService->resetCameraTransition.Unbind({this, &Self::OnResetCameraTransition});
    }
    UnbindAgents();
}

// The battle

void BattleRigCameraView::OnBattleStateChange(BattleStateType state)
{
    switch (state) {
    case BattleStateType::ARENA_SETUP:
        if (_root) {
            _root->SetActive(true);
        }
        BindOnOrdersStateChange();
        if (_brain) {
            _brain->SetEnabled(true);
        }
        // The resets below change which cameras are on; with the cut blend in place they are not
        // meant to show as a glide.
        SetDefaultBlend(_cutBlendDefinition);
        SetMainNoise(_defaultNoiseProfile, _noiseInitialAmplitude, _noiseInitialFrequency);
        SetCameraEnabled(virtualCameraMain(), false);
        SetCameraEnabled(_virtualCameraOrder.Get(), false);
        SetCameraEnabled(_virtualCameraMoveConfig.Get(), false);
        if (_mainDolly) {
            _mainDolly->pathPosition = _startPathPosition;
        }
        _previousMousePositionX = 0;
        _blendStateTimer = 0;
        _shakeTimer = 0;
        _isShaking = false;
        // Both states are set together, so BlendStateUpdate sees no change and runs no exit work
        // for the state that was left.
        _currentBlendState = State::NONE;
        _previousBlendState = State::NONE;
        // Drops the agents gathered so far; OnAgentAdded fills the list again.
        UnbindAgents();
        break;
    case BattleStateType::INTRO:
        Dispatch(ActivateCameraCommand{.cameraKind = Kind()});
        // These objects stay hidden until DeployAnimation turns them on again at its end.
        for (const Handle<SceneObject>& ui : uiToRenableOnEndDeploy) {
            if (ui) {
                ui->SetActive(false);
            }
        }
        StartRoutine(DeployAnimation());
        // The fade-out is sent when the arena has a cinematic and its key is found in the arena's
        // config. With either missing, the intro runs without this event.
        if (_battleCinematicModel && _battleCinematicModel->arenaCinematicInfo && _arenaConfigModel) {
            const uint32_t key = _battleCinematicModel->arenaCinematicInfo->cinematicKey;
            if (const CinematicConfig* cinematic = _arenaConfigModel->cinematicsById.Find(key)) {
                Dispatch(New<BattleFadeEvent>(BattleFadeEvent::FADE_OUT, cinematic->fadeOutDuration));
            }
        }
        break;
    case BattleStateType::BATTLE_RUNNING:
        // ARENA_SETUP and DeployAnimation both turn the main camera off; here it comes on without
        // waiting for the deploy blend state.
        SetCameraEnabled(virtualCameraMain(), true);
        break;
    case BattleStateType::BATTLE_END:
        if (_root) {
            _root->SetActive(false);
        }
        ReleaseOrderPause();
        // Called directly, not through the entry into NONE, so the remembered move is dropped at
        // once whatever state the machine is in.
        EndMoveConfigBlend();
        UnbindOnOrdersStateChange();
        break;
    default:
        break;
    }
}

// Leaves the exit work to the next BlendStateUpdate, which sees the change to NONE. When the state
// left was ORDER_CINEMATIC_BLEND_OUT, that runs EndOrderBlend and releases the pause a second
// time.
void BattleRigCameraView::OnBattleGaveUp()
{
    ReleaseOrderPause();
    _currentBlendState = State::NONE;
}

// Called directly with layer 0 or by the event. In the second case it unbinds first, so it takes
// one environment and does not react to further ones.
void BattleRigCameraView::OnEnvironmentAdded(int layerId)
{
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    _environment = EnvironmentManager::Instance().GetEnvironment(layerId);
    if (!_environment) {
        return;
    }
    if (const Ref<Quillon::Job> job = _environment->GetJobByName(SOLDIER_JOB)) {
        job->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
}

// Agents without a body and those on the ignore list are left out. The list exists so that
// UnbindAgents can find the bindings again, and holds an agent once even if it is added twice.
void BattleRigCameraView::OnAgentAdded(Agent& agent)
{
    if (!agent.HasBody() || (_cameraIgnoreModel && _cameraIgnoreModel->IsAgentIgnored(agent.id))) {
        return;
    }
    agent.moduleAdded.SetBound({this, &Self::OnAgentModuleAdded}, true);
    if (!Contains(_agents, Handle<Agent>(&agent))) {
        _agents.push_back(&agent);
    }
}

void BattleRigCameraView::OnAgentModuleAdded(Agent& agent, Quillon::AbstractModule& module)
{
    // The event comes for modules of any kind, so the cast picks out the ability module; a null
    // result means another kind. Agents outside the BLUE team get no ability shot.
    auto* ability = dynamic_cast<AbilityModule*>(&module);
    if (!ability || agent.teamName != TeamHelper::BLUE) {
        return;
    }
    ability->abilityChannelStarted.SetBound({this, &Self::OnAbilityChannelStarted}, true);
    // Interruption and cancelling end the shot in the same way, so they share one handler.
    ability->abilityInterrupted.SetBound({this, &Self::OnAbilityForceEnd}, true);
    ability->abilityCancelled.SetBound({this, &Self::OnAbilityForceEnd}, true);
}

void BattleRigCameraView::UnbindAgents()
{
    for (const Handle<Agent>& agent : _agents) {
        // An agent may be gone before the list is cleared; its handle is then empty and there is
        // nothing to unbind.
        if (!agent) {
            continue;
        }
        agent->moduleAdded.Unbind({this, &Self::OnAgentModuleAdded});
        if (const Ref<AbilityModule> ability = agent->GetModule<AbilityModule>()) {
            ability->abilityChannelStarted.Unbind({this, &Self::OnAbilityChannelStarted});
            ability->abilityInterrupted.Unbind({this, &Self::OnAbilityForceEnd});
            ability->abilityCancelled.Unbind({this, &Self::OnAbilityForceEnd});
        }
    }
    _agents.clear();
}

// Orders

void BattleRigCameraView::BindOnOrdersStateChange()
{
    // Bound in ARENA_SETUP, unbound at BATTLE_END and on destroy. The three handlers do nothing
    // but raise or level the main dolly's path.
    _playerOrders.Bind(_ordersModel.Get(),
                       {.orderStateChanged = {this, &Self::OnOrderStateChange},
                        .manualAbilityCandidatesChanged = {this, &Self::ManualAbilityCandidatesChangedHandler},
                        .manualAbilityCompleted = {this, &Self::ManualAbilityCompletedHandler}});
}

void BattleRigCameraView::UnbindOnOrdersStateChange()
{
    _playerOrders.Unbind();
}

// INIT shifts the path while a target is being picked, and READY or TARGET_VALIDATION brings it
// back. Other states keep the offset as it is.
void BattleRigCameraView::OnOrderStateChange(const OrderConfig&, OrderState state)
{
    switch (state) {
    case OrderState::READY:
    case OrderState::TARGET_VALIDATION:
        SetMainPathOffsetY(0);
        break;
    case OrderState::INIT:
        SetMainPathOffsetY(_orderTargetSelectionYOffset);
        break;
    default:
        break;
    }
}

void BattleRigCameraView::ManualAbilityCandidatesChangedHandler(Quillon::AgentSet*)
{
    SetMainPathOffsetY(_orderTargetSelectionYOffset);
}

// The offset goes back to zero whatever the flag says.
void BattleRigCameraView::ManualAbilityCompletedHandler(bool)
{
    SetMainPathOffsetY(0);
}

// Replaces the whole offset instead of adding to it, so repeated calls do not pile up: 2 set twice
// gives 2, not 4.
void BattleRigCameraView::SetMainPathOffsetY(float offsetY)
{
    if (_mainDolly) {
        _mainDolly->pathOffset = Math::UP * offsetY;
    }
}

void BattleRigCameraView::OnOrderCinematicTriggered(const std::vector<Ref<Agent>>&, FxType fxType, const std::string&)
{
    // Accepted from NONE alone. A cinematic triggered during the deploy blend, a camera move or
    // another cinematic is dropped, not queued.
    if (_currentBlendState != State::NONE || !_battleCinematicService ||
        !_battleCinematicService->ShouldPlayOrderCinematic(fxType)) {
        return;
    }
    // The cameras are switched by the next BlendStateUpdate, which goes on to ORDER_CINEMATIC_IDLE
    // in the same call.
    _currentBlendState = State::ORDER_CINEMATIC_BLEND_IN;
}

void BattleRigCameraView::OnOrderCinematicCameraStopped(Engine::Transform& effectTransform, bool wasSkipped)
{
    // Stops that arrive outside the idle state belong to a cinematic this view did not show, or
    // has already begun to leave.
    if (_currentBlendState != State::ORDER_CINEMATIC_IDLE) {
        return;
    }
    if (wasSkipped) {
        // The cut is done here and both states become NONE, so the machine notices no change.
        // Touch rotation, locked since the cinematic began, is therefore unlocked by the routine
        // the cut starts.
        CutOrderCameraToMainCamera();
        _currentBlendState = State::NONE;
        _previousBlendState = State::NONE;
        ReleaseOrderPause();
        return;
    }
    // The blend back ends the pause; until then nobody else gives it back.
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicPause.Claim();
    }
    // Stores the position as it is now; the blend out starts on a later update and no longer looks
    // at the effect's transform.
    _currentOrderCinematicFxTransform = effectTransform.Position();
    _currentBlendState = State::ORDER_CINEMATIC_BLEND_OUT;
}

// Called on destroy, battle end, giving up and skipping without asking whether this view holds a
// claim, so a release without one has to be harmless to the pause.
void BattleRigCameraView::ReleaseOrderPause()
{
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicPause.Release();
    }
}

void BattleRigCameraView::OnCameraTransitionCut()
{
    // Stays in force until OnResetCameraTransition or the next transition that sets a blend of its
    // own.
    SetDefaultBlend(_cutBlendDefinition);
}

void BattleRigCameraView::OnResetCameraTransition()
{
    SetDefaultBlend(_brainInitialBlendDefinition);
}

// Moves, shakes and the switch

void BattleRigCameraView::OnCameraMoveConfigAdded()
{
    // A move that arrives while the machine is busy is ignored. An accepted one is kept in the
    // view, as the follow, the time limits and both blends read it in later frames.
    if (_currentBlendState != State::NONE || !cameraModel->cameraMoveConfig) {
        return;
    }
    _currentCameraMoveConfig = cameraModel->cameraMoveConfig;
    _currentBlendState = State::MOVE_CONFIG_BLEND_IN;
}

void BattleRigCameraView::OnCameraShakeConfigsAdded()
{
    // A reference, so finished shakes are removed from the model's own list.
    std::vector<CameraShakeConfig>& shakes = cameraModel->cameraShakeConfigs;
    std::erase_if(shakes, [](const CameraShakeConfig& shake) { return shake.IsFinished(); });
    const CameraShakeConfig* chosen = nullptr;
    float best = 0;
    for (const CameraShakeConfig& shake : shakes) {
        // Starting from 0 with >= lets a shake of intensity 0 through and gives ties to the later
        // entry: of 0.5, 1 and 1 the third is chosen.
        if (shake.intensity >= best) {
            best = shake.intensity;
            chosen = &shake;
        }
    }
    // Only shakes of a negative intensity are left: the camera stays calm.
    if (!chosen) {
        return;
    }
    // All main cameras get the shake, not just the enabled one, so switching cameras halfway does
    // not lose it.
    for (const Handle<VirtualCamera>& camera : mainCams) {
        if (Engine::CameraNoise* noise = camera ? camera->GetComponent<Engine::CameraNoise>() : nullptr) {
            noise->profile = _shakeNoiseProfile;
            noise->amplitudeGain = chosen->intensity;
            noise->frequencyGain = static_cast<float>(chosen->loopCount);
        }
    }
    // The chosen shake runs for its full duration from now, even if another was in progress.
    _shakeTimer = 0;
    _shakeDuration = chosen->duration;
    _isShaking = true;
}

void BattleRigCameraView::ShakeUpdate()
{
    if (!_isShaking) {
        return;
    }
    _shakeTimer += Time::Delta();
    // The comparison is strict, so the noise lasts until the first frame past the duration. All
    // main cameras then return to the resting values.
    if (_shakeTimer > _shakeDuration) {
        SetMainNoise(_defaultNoiseProfile, _noiseInitialAmplitude, _noiseInitialFrequency);
        _isShaking = false;
        _shakeDuration = 0;
    }
}

void BattleRigCameraView::SetMainNoise(const Ref<Engine::NoiseProfile>& profile, float amplitude, float frequency)
{
    for (const Handle<VirtualCamera>& camera : mainCams) {
        if (Engine::CameraNoise* noise = camera ? camera->GetComponent<Engine::CameraNoise>() : nullptr) {
            noise->profile = profile;
            noise->amplitudeGain = amplitude;
            noise->frequencyGain = frequency;
        }
    }
}

void BattleRigCameraView::OnCameraSwitcherClicked()
{
    const int count = static_cast<int>(mainCams.size());
    if (count < 1) {
        return;
    }
    // The old camera must be turned off before index changes, since virtualCameraMain() depends on
    // it.
    SetCameraEnabled(virtualCameraMain(), false);
    // Wraps round at the end: with three cameras the index goes 0, 1, 2, 0.
    index = (index + 1) % count;
    SetCameraEnabled(virtualCameraMain(), true);
    // InitMainCamera reads the stored index from the soldiers model; this view does not write it
    // there, it only sends the command.
    Dispatch(SwitchBattleCameraCommand{.cameraIndex = index});
}

// The frame

void BattleRigCameraView::OnLateUpdate()
{
    // The blend machine runs last, so a touch lock it sets or lifts takes effect in the next
    // frame's TouchRotate.
    TouchRotate();
    ShakeUpdate();
    MoveConfigFollow();
    BlendStateUpdate();
}

void BattleRigCameraView::TouchRotate()
{
    if (!_canTouchRotate || !_mainDolly) {
        return;
    }
    const Input& input = Global<Input>();
    const float pointerX = input.MousePosition().x;
    if (input.WasPressed(MouseButton::LEFT)) {
        // Starts the drag at the point of the press; otherwise the first step would include the
        // distance from where the last drag ended.
        _previousMousePositionX = pointerX;
    }
    if (!input.IsHeld(MouseButton::LEFT)) {
        return;
    }
    const float width = static_cast<float>(Global<Screen>().Width());
    // Avoids dividing by zero when the screen has no width.
    if (width > 0) {
        // The drag is measured as a share of the screen's width: 480 pixels to the right on a
        // screen of 1920 is 0.25, which takes the path from 0.6 to 0.35. The clamp stops it at
        // either end.
        const float moved = (pointerX - _previousMousePositionX) / width;
        _mainDolly->pathPosition = Math::Clamp(_mainDolly->pathPosition - moved, 0.0f, 1.0f);
    }
    _previousMousePositionX = pointerX;
}

// Works in any blend state as long as a move is remembered. When the target is missing or has no
// body, the camera keeps its last pose.
void BattleRigCameraView::MoveConfigFollow()
{
    if (!_currentCameraMoveConfig || !_virtualCameraMoveConfig) {
        return;
    }
    const Handle<Agent>& target = _currentCameraMoveConfig->targetAgent;
    if (!target || !target->HasBody()) {
        return;
    }
    const Vector3 at = ActorPosition(*target);
    const Vector3 position = at + _currentCameraMoveConfig->offsetPosition;
    Engine::Transform& transform = _virtualCameraMoveConfig->Owner().transform;
    transform.SetPosition(position);
    // The agent's position cancels out, so the direction is offsetLookAt minus offsetPosition.
    // With a look offset of (0, 1, 0) and a position offset of (0, 5, -5) the camera looks along
    // (0, -4, 5).
    transform.SetRotation(Math::LookRotation(at + _currentCameraMoveConfig->offsetLookAt - position));
}

// Each timed step takes at least two calls: one finds the limit reached and changes the state, the
// next runs the entry action and restarts the timer.
void BattleRigCameraView::BlendStateUpdate()
{
    if (_currentBlendState != _previousBlendState) {
        _blendStateTimer = 0;
        EnterBlendState();
        _canTouchRotate = _currentBlendState == State::NONE;
        // Taken after the entry action, which may itself have moved the state on.
        // ORDER_CINEMATIC_BLEND_IN is thus recorded as ORDER_CINEMATIC_IDLE, and the idle state
        // gets no entry of its own.
        _previousBlendState = _currentBlendState;
    }
    if (_currentBlendState == State::NONE) {
        return;
    }
    _blendStateTimer += Time::Delta();
    const State next = NextBlendState();
    // A state whose successor is itself waits for an event, however long the timer runs. With a
    // move of 0.5 in, 1 stay and 0.5 out, the three limits are counted separately, not as one sum.
    if (next != _currentBlendState && _blendStateTimer >= BlendStateLimit()) {
        _currentBlendState = next;
    }
}

void BattleRigCameraView::EnterBlendState()
{
    switch (_currentBlendState) {
    case State::NONE:
        // The clean-up depends on the state that was left, so it happens after the blend back has
        // had its time. A cut to NONE made inside an entry action does not pass here.
        if (_previousBlendState == State::ORDER_CINEMATIC_BLEND_OUT) {
            EndOrderBlend();
        } else if (_previousBlendState == State::MOVE_CONFIG_BLEND_OUT) {
            EndMoveConfigBlend();
        }
        break;
    case State::DEPLOY_BLEND_OUT:
        BlendDeployCameraToMainCamera();
        break;
    case State::ORDER_CINEMATIC_BLEND_IN:
        BlendMainCameraToOrderCamera();
        // The switch to the order camera uses the cut blend, so there is no time to wait for; the
        // idle state lasts until OnOrderCinematicCameraStopped.
        _currentBlendState = State::ORDER_CINEMATIC_IDLE;
        break;
    case State::ORDER_CINEMATIC_SKIP:
        CutOrderCameraToMainCamera();
        _currentBlendState = State::NONE;
        break;
    case State::ORDER_CINEMATIC_BLEND_OUT:
        BlendOrderCameraToMainCamera();
        break;
    case State::MOVE_CONFIG_BLEND_IN:
        BlendMainCameraToMoveConfigCamera();
        break;
    case State::MOVE_CONFIG_STAY:
        // Without a way back the stay is skipped, and the move stays remembered until the next one.
        if (_currentCameraMoveConfig && _currentCameraMoveConfig->lerpOutDuration == 0) {
            CutMoveConfigCameraToMainCamera();
            _currentBlendState = State::NONE;
        }
        break;
    case State::MOVE_CONFIG_BLEND_OUT:
        BlendMoveConfigCameraToMainCamera();
        break;
    case State::ORDER_CINEMATIC_IDLE:
        break;
    }
}

float BattleRigCameraView::BlendStateLimit() const
{
    // An empty move falls back to a default one, so the durations can be read even when no move is
    // remembered.
    const CameraMoveConfig move = _currentCameraMoveConfig.value_or(CameraMoveConfig{});
    switch (_currentBlendState) {
    case State::DEPLOY_BLEND_OUT:
        return _deployBlendDefinition.duration;
    case State::ORDER_CINEMATIC_BLEND_OUT:
        return _orderOutBlendDefinition.duration;
    case State::MOVE_CONFIG_BLEND_IN:
        return move.lerpInDuration;
    case State::MOVE_CONFIG_STAY:
        return move.stayDuration;
    case State::MOVE_CONFIG_BLEND_OUT:
        return move.lerpOutDuration;
    default:
        return 0;
    }
}

// Returning the current state means there is no timed way out; this holds for NONE and
// ORDER_CINEMATIC_IDLE.
BattleRigCameraBlendState BattleRigCameraView::NextBlendState() const
{
    switch (_currentBlendState) {
    case State::DEPLOY_BLEND_OUT:
    case State::ORDER_CINEMATIC_BLEND_OUT:
    case State::MOVE_CONFIG_BLEND_OUT:
        return State::NONE;
    case State::MOVE_CONFIG_BLEND_IN:
        return State::MOVE_CONFIG_STAY;
    case State::MOVE_CONFIG_STAY:
        return State::MOVE_CONFIG_BLEND_OUT;
    default:
        return _currentBlendState;
    }
}

// Switches

void BattleRigCameraView::SetDefaultBlend(const CameraBlend& blend)
{
    if (_brain) {
        _brain->defaultBlend = blend;
    }
}

// Null is accepted so that cameras left unset in the scene need no check at each call.
void BattleRigCameraView::SetCameraEnabled(VirtualCamera* camera, bool enabled)
{
    if (camera) {
        camera->SetEnabled(enabled);
    }
}

void BattleRigCameraView::BlendDeployCameraToMainCamera()
{
    // Set before the cameras change, so the brain already has the deploy blend when it finds a new
    // active camera.
    SetDefaultBlend(_deployBlendDefinition);
    SetCameraEnabled(virtualCameraMain(), true);
    SetCameraEnabled(_virtualCameraDeploy.Get(), false);
}

void BattleRigCameraView::BlendMainCameraToOrderCamera()
{
    SetDefaultBlend(_cutBlendDefinition);
    SetCameraEnabled(_virtualCameraOrder.Get(), true);
    SetCameraEnabled(virtualCameraMain(), false);
}

void BattleRigCameraView::CutOrderCameraToMainCamera()
{
    SetDefaultBlend(_cutBlendDefinition);
    SetCameraEnabled(_virtualCameraOrder.Get(), false);
    SetCameraEnabled(virtualCameraMain(), true);
    // Puts the usual blend back after the cut, and unlocks touch for the skip path that bypasses
    // the state machine.
    StartRoutine(SetBrainInitialBlendAndResumeTouchRotateDelayed(0));
}

void BattleRigCameraView::BlendOrderCameraToMainCamera()
{
    SetDefaultBlend(_orderOutBlendDefinition);
    VirtualCamera* main = virtualCameraMain();
    // Places the order camera over the effect, turned like the main camera, so the blend back
    // starts there. With the effect at (3, 0, 4) and an offset of 1.5 it starts at (3, 1.5, 4).
    // Without a stored position the camera stays where it is.
    if (_virtualCameraOrder && _currentOrderCinematicFxTransform) {
        Engine::Transform& transform = _virtualCameraOrder->Owner().transform;
        transform.SetPosition(*_currentOrderCinematicFxTransform + Math::UP * _trackedObjectOffsetY);
        if (main) {
            transform.SetRotation(main->Owner().transform.Rotation());
        }
    }
    SetCameraEnabled(_virtualCameraOrder.Get(), false);
    SetCameraEnabled(main, true);
}

void BattleRigCameraView::BlendMainCameraToMoveConfigCamera()
{
    if (!_currentCameraMoveConfig || !_virtualCameraMoveConfig) {
        return;
    }
    const CameraMoveConfig& move = *_currentCameraMoveConfig;
    SetDefaultBlend({Engine::BlendStyle::CUSTOM, move.lerpInDuration, move.lerpInCurve});
    Vector3 position = move.targetPosition;
    // A target with a body takes precedence over the fixed position. Without one, MoveConfigFollow
    // returns early and the pose set here lasts for the whole move.
    if (move.targetAgent && move.targetAgent->HasBody()) {
        position = ActorPosition(*move.targetAgent);
    }
    position = position + move.offsetPosition;
    Engine::Transform& transform = _virtualCameraMoveConfig->Owner().transform;
    transform.SetPosition(position);
    transform.SetRotation(Math::LookRotation(move.targetPosition + move.offsetLookAt - position));
    SetCameraEnabled(_virtualCameraMoveConfig.Get(), true);
    SetCameraEnabled(virtualCameraMain(), false);
}

void BattleRigCameraView::BlendMoveConfigCameraToMainCamera()
{
    // The move may have been dropped already; the cameras are still switched, with whatever blend
    // the brain holds.
    if (_currentCameraMoveConfig) {
        const CameraMoveConfig& move = *_currentCameraMoveConfig;
        SetDefaultBlend({Engine::BlendStyle::CUSTOM, move.lerpOutDuration, move.lerpOutCurve});
    }
    SetCameraEnabled(_virtualCameraMoveConfig.Get(), false);
    SetCameraEnabled(virtualCameraMain(), true);
}

void BattleRigCameraView::CutMoveConfigCameraToMainCamera()
{
    SetDefaultBlend(_cutBlendDefinition);
    SetCameraEnabled(_virtualCameraMoveConfig.Get(), false);
    SetCameraEnabled(virtualCameraMain(), true);
    StartRoutine(SetBrainInitialBlendAndResumeTouchRotateDelayed(0));
}

// Sets no blend itself; the switch uses the one the brain holds at that moment.
void BattleRigCameraView::BlendAbilityToMainCam()
{
    SetCameraEnabled(_virtualCameraAbility.Get(), false);
    SetCameraEnabled(virtualCameraMain(), true);
}

void BattleRigCameraView::EndOrderBlend()
{
    _currentOrderCinematicFxTransform.reset();
    ReleaseOrderPause();
}

void BattleRigCameraView::EndMoveConfigBlend()
{
    // Forgetting the move also stops MoveConfigFollow, which would otherwise overwrite the reset
    // pose in the next frame.
    _currentCameraMoveConfig.reset();
    if (_virtualCameraMoveConfig) {
        _virtualCameraMoveConfig->Owner().transform.SetPosition(Math::ZERO);
        _virtualCameraMoveConfig->Owner().transform.SetRotation(Math::IDENTITY);
    }
}

// Routines

Task<> BattleRigCameraView::DeployAnimation()
{
    SetCameraEnabled(virtualCameraMain(), false);
    SetCameraEnabled(_virtualCameraDeploy.Get(), true);
    // Path positions count in waypoints, so the curve's 0 to 1 is stretched to the last index:
    // with 4 waypoints, a curve value of 0.5 puts the dolly at 1.5.
    const float lastWaypoint = deployPath ? static_cast<float>(deployPath->waypoints.size()) - 1 : 0.0f;
    if (_deployDolly) {
        _deployDolly->pathPosition = 0;
    }
    float timer = 0;
    // A duration of zero skips the loop and goes straight to the blend out.
    while (timer < deployAnimationDuration) {
        timer += Time::Delta();
        if (_deployDolly) {
            _deployDolly->pathPosition = deployAnimationCurve.Evaluate(timer / deployAnimationDuration) * lastWaypoint;
        }
        co_await NextFrame();
    }
    // Hands over to the state machine; the next BlendStateUpdate switches from the deploy camera
    // to the main one.
    _currentBlendState = State::DEPLOY_BLEND_OUT;
    if (_battlePauseService && _battleSoldiersModel) {
        // The speed held in the soldiers model is applied once the deploy shot is over.
        _battlePauseService->ChangeTimeScale(_battleSoldiersModel->CurrentSpeedFactor());
    }
    for (const Handle<SceneObject>& ui : uiToRenableOnEndDeploy) {
        if (ui) {
            ui->SetActive(true);
        }
    }
}

void BattleRigCameraView::OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig& config)
{
    // Also covers AbilityDollyAnim, which uses the soldiers model without checking it again.
    if (!_playerSessionModel || !_abilityModel || !_battleSoldiersModel) {
        return;
    }
    if (!BattleHelper::IsActionCamActive(*_playerSessionModel, *_abilityModel, *_battleSoldiersModel) ||
        config.mode != AbilityMode::ACTIVE) {
        return;
    }
    // The handle is kept so that OnAbilityForceEnd can stop the shot halfway.
    abilityAnim = StartRoutine(AbilityDollyAnim(&module));
}

Task<> BattleRigCameraView::AbilityDollyAnim(Handle<AbilityModule> module)
{
    const Agent* caster = module ? module->owner.Get() : nullptr;
    if (!caster || !caster->HasBody() || !_virtualCameraAbility) {
        co_return;
    }
    const Handle<SceneObject> casterObject = caster->actor->sceneObject;
    const Vector3 casterPosition = casterObject->transform.Position();
    if (abilityPath) {
        // Counts from the authored positions, not the current ones, so casts do not add up: a
        // waypoint at x = 1 lands at 11 for a caster at 10 and at 21 for the next at 20. The
        // double bound covers lists of different length.
        for (size_t i = 0; i < abilityPath->waypoints.size() && i < initialWaypoints.size(); ++i) {
            abilityPath->waypoints[i].position = initialWaypoints[i].position + casterPosition;
        }
    }
    _virtualCameraAbility->lookAt = casterObject;
    _virtualCameraAbility->follow = casterObject;
    SetDefaultBlend(abilityBlendInDefinition);
    SetCameraEnabled(_virtualCameraAbility.Get(), true);
    if (_abilityDolly) {
        _abilityDolly->pathPosition = 0;
    }
    SetCameraEnabled(virtualCameraMain(), false);
    // Paired with NotifyActionCamEnd, sent below or, if the shot is stopped early, by
    // OnAbilityForceEnd.
    _battleSoldiersModel->NotifyActionCamBegin(false);
    // The dolly waits at the start of its path until the blend in is over.
    co_await WaitSeconds(abilityBlendInDefinition.duration);

    const float lastWaypoint = abilityPath ? static_cast<float>(abilityPath->waypoints.size()) - 1 : 0.0f;
    float timer = 0;
    while (timer < abilityAnimationDuration) {
        timer += Time::Delta();
        if (_abilityDolly) {
            // The last frame usually oversteps the duration, and the clamp keeps it on the final
            // waypoint. With 5 waypoints and 2 seconds, the dolly is at 2 after 1 second.
            _abilityDolly->pathPosition =
                Math::Lerp(0.0f, lastWaypoint, Math::Clamp01(timer / abilityAnimationDuration));
        }
        co_await NextFrame();
    }
    co_await WaitSeconds(abilityAnimationFinalPauseDuration);

    SetDefaultBlend(abilityBlendOutDefinition);
    BlendAbilityToMainCam();
    // The usual blend comes back after this wait, so that it does not replace the ability's own
    // while that is still running.
    co_await WaitSeconds(abilityBlendOutDefinition.duration);

    _battleSoldiersModel->NotifyActionCamEnd(false);
    SetDefaultBlend(_brainInitialBlendDefinition);
    // Marks the shot as over; otherwise a later interruption would stop it again and send a second
    // end notice.
    abilityAnim = nullptr;
}

void BattleRigCameraView::OnAbilityForceEnd(AbilityModule&, const AbilityConfig&)
{
    // The stopped routine cannot send its own end notice, so it is sent here, and only if a shot
    // was in progress.
    if (abilityAnim) {
        StopRoutine(abilityAnim);
        if (_battleSoldiersModel) {
            _battleSoldiersModel->NotifyActionCamEnd(false);
        }
    }
    abilityAnim = nullptr;
    StartRoutine(WaitAndBlendAbilityToMainCam());
}

Task<> BattleRigCameraView::WaitAndBlendAbilityToMainCam()
{
    BlendAbilityToMainCam();
    co_await WaitSeconds(abilityBlendOutDefinition.duration);
    SetDefaultBlend(_brainInitialBlendDefinition);
}

Task<> BattleRigCameraView::SetBrainInitialBlendAndResumeTouchRotateDelayed(float delay)
{
    // Even with a delay of 0 the wait stands between the cut and the restored blend, so the switch
    // is not handed the usual blend in the same step.
    co_await WaitSeconds(delay);
    SetDefaultBlend(_brainInitialBlendDefinition);
    // Needed after a skipped cinematic, where both blend states were set to NONE at once and
    // BlendStateUpdate does not recompute the lock.
    _canTouchRotate = true;
    co_await EndOfFrame();
}

} // namespace Halberd
