#pragma once

#include "base/math/Curve.h"
#include "base/tasks/Task.h"
#include "engine/animation/rig/CameraBlend.h"
#include "engine/animation/rig/DollyPath.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/cameras/CameraRequests.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/PlayerOrdersListener.h"

#include <optional>

namespace Quillon {
class AbstractModule;
class Agent;
class AgentSet;
class Environment;
} // namespace Quillon

namespace Engine {
class CameraBrain;
class CameraNoise;
class Composer;
class NoiseProfile;
class TrackedDolly;
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Halberd {

class AbilityConfig;
class AbilityModel;
class AbilityModule;
class ArenaConfigModel;
class BattleCinematicModel;
class BattleCinematicService;
class BattleModel;
class BattlePauseService;
class BattleSoldiersModel;
class CameraIgnoreAgentModel;
class OrderConfig;
class OrdersModel;
class PlayerSessionModel;
enum class FxType;
enum class OrderState;

enum class BattleRigCameraBlendState : int32_t
{
    /// The main camera is live and may be dragged.
    NONE = 0,
    DEPLOY_BLEND_OUT = 1,
    /// Left for ORDER_CINEMATIC_IDLE in the frame it is entered.
    ORDER_CINEMATIC_BLEND_IN = 2,
    ORDER_CINEMATIC_IDLE = 3,
    /// Cuts back and goes on to NONE in the same frame. Nothing enters it: a skip is handled from the idle state.
    ORDER_CINEMATIC_SKIP = 4,
    ORDER_CINEMATIC_BLEND_OUT = 5,
    MOVE_CONFIG_BLEND_IN = 6,
    MOVE_CONFIG_STAY = 7,
    MOVE_CONFIG_BLEND_OUT = 8,
};
ENUM_NAMES(BattleRigCameraBlendState, NONE, DEPLOY_BLEND_OUT, ORDER_CINEMATIC_BLEND_IN, ORDER_CINEMATIC_IDLE,
           ORDER_CINEMATIC_SKIP, ORDER_CINEMATIC_BLEND_OUT, MOVE_CONFIG_BLEND_IN, MOVE_CONFIG_STAY,
           MOVE_CONFIG_BLEND_OUT)

/// The battle's camera of kind BATTLE, a brain over a rig of virtual cameras: the switchable main cameras on their
/// dolly, the intro's deploy shot, the order cinematic's camera, the action cam of a player's ability and the camera
/// of the moves that tree nodes and the boss entry ask for. A small blend-state machine, run after every frame's
/// updates, takes the picture from one to the other and back.
///
/// It gives the battle back after an order's cinematic: when its blend to the main camera ends, or at once when the
/// cinematic was skipped. Durations are seconds of game time, which follows the battle's speed and runs on while the
/// battle is paused.
class BattleRigCameraView final : public BaseCameraView
{
    DECLARE_TYPE(BattleRigCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<BattleRigCameraView>& type);

    BattleRigCameraView();
    ~BattleRigCameraView() override;

    CameraKind Kind() const override { return CameraKind::BATTLE; }

    Engine::VirtualCamera* virtualCameraMain() const;
    BattleRigCameraBlendState CurrentBlendState() const { return _currentBlendState; }
    bool CanTouchRotate() const { return _canTouchRotate; }
    bool IsShaking() const { return _isShaking; }
    int CameraIndex() const { return index; }

    // Set with the scene
    /// Hidden during the intro's deploy shot.
    std::vector<Handle<SceneObject>> uiToRenableOnEndDeploy;
    /// Active from the arena's set-up to the battle's end.
    Handle<SceneObject> _root;
    Handle<Engine::CameraBrain> _brain;
    /// Its dolly, composer and noise are the ones that the drag, the start and the order lift work on.
    Handle<Engine::VirtualCamera> oldVirtualCameraMain;
    /// At least one.
    std::vector<Handle<Engine::VirtualCamera>> mainCams;
    Handle<Engine::VirtualCamera> _virtualCameraDeploy;
    Handle<Engine::VirtualCamera> _virtualCameraOrder;
    Handle<Engine::VirtualCamera> _virtualCameraAbility;
    Handle<Engine::VirtualCamera> _virtualCameraMoveConfig;
    /// Waypoints.
    float _startPathPosition = 0.3f;
    /// World units.
    float _orderTargetSelectionYOffset = 7;
    Ref<Engine::NoiseProfile> _defaultNoiseProfile;
    Ref<Engine::NoiseProfile> _shakeNoiseProfile;
    /// Its duration also times the way out of the deploy shot.
    Engine::CameraBlend _deployBlendDefinition;
    /// Its duration also times the way back from an order's cinematic.
    Engine::CameraBlend _orderOutBlendDefinition;
    Engine::CameraBlend abilityBlendInDefinition;
    Engine::CameraBlend abilityBlendOutDefinition;
    /// Its waypoints are offsets from the caster.
    Handle<Engine::DollyPath> abilityPath;
    float abilityAnimationDuration = 3;
    float abilityAnimationFinalPauseDuration = 1;
    Handle<Engine::DollyPath> deployPath;
    float deployAnimationDuration = 2;
    /// Normalised time to the share of the deploy path travelled.
    Curve deployAnimationCurve;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnLateUpdate() override;
    void InitializationComplete();
    void InitMainCamera();

    // Signals
    void OnBattleStateChange(BattleStateType state);
    void OnBattleGaveUp();
    void OnEnvironmentAdded(int layerId);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void OnOrderStateChange(const OrderConfig& config, OrderState state);
    void ManualAbilityCandidatesChangedHandler(Quillon::AgentSet* candidates);
    void ManualAbilityCompletedHandler(bool completed);
    void OnCameraMoveConfigAdded();
    void OnCameraShakeConfigsAdded();
    void OnCameraSwitcherClicked();
    void OnOrderCinematicTriggered(const std::vector<Ref<Quillon::Agent>>& agents, FxType fxType,
                                   const std::string& key);
    void OnOrderCinematicCameraStopped(Engine::Transform& effectTransform, bool wasSkipped);
    void OnCameraTransitionCut();
    void OnResetCameraTransition();
    void OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig& config);
    void OnAbilityForceEnd(AbilityModule& module, const AbilityConfig& config);
    void BindOnOrdersStateChange();
    void UnbindOnOrdersStateChange();
    void UnbindAgents();

    // The frame
    void TouchRotate();
    void ShakeUpdate();
    void MoveConfigFollow();
    void BlendStateUpdate();
    void EnterBlendState();
    float BlendStateLimit() const;
    BattleRigCameraBlendState NextBlendState() const;

    // Switches
    void SetDefaultBlend(const Engine::CameraBlend& blend);
    static void SetCameraEnabled(Engine::VirtualCamera* camera, bool enabled);
    void BlendDeployCameraToMainCamera();
    void BlendMainCameraToOrderCamera();
    void CutOrderCameraToMainCamera();
    void BlendOrderCameraToMainCamera();
    void BlendMainCameraToMoveConfigCamera();
    void BlendMoveConfigCameraToMainCamera();
    void CutMoveConfigCameraToMainCamera();
    void BlendAbilityToMainCam();
    void EndOrderBlend();
    void EndMoveConfigBlend();
    void ReleaseOrderPause();
    void SetMainPathOffsetY(float offsetY);
    void SetMainNoise(const Ref<Engine::NoiseProfile>& profile, float amplitude, float frequency);

    // Routines
    Task<> DeployAnimation();
    Task<> AbilityDollyAnim(Handle<AbilityModule> module);
    Task<> WaitAndBlendAbilityToMainCam();
    Task<> SetBrainInitialBlendAndResumeTouchRotateDelayed(float delay);

    Engine::TrackedDolly* MainDolly() const;

    int index = 0;
    BattleRigCameraBlendState _currentBlendState = BattleRigCameraBlendState::NONE;
    BattleRigCameraBlendState _previousBlendState = BattleRigCameraBlendState::NONE;
    float _blendStateTimer = 0;
    bool _canTouchRotate = false;
    float _previousMousePositionX = 0;
    bool _isShaking = false;
    float _shakeTimer = 0;
    float _shakeDuration = 0;
    std::optional<CameraMoveConfig> _currentCameraMoveConfig;
    /// Where the order's effect stood when its cinematic ended.
    std::optional<Vector3> _currentOrderCinematicFxTransform;
    Handle<Routine> abilityAnim;
    std::vector<Handle<Quillon::Agent>> _agents;

    // Captured when ready
    Engine::CameraBlend _brainInitialBlendDefinition;
    Engine::CameraBlend _cutBlendDefinition{Engine::BlendStyle::CUT, 0, {}};
    Handle<Engine::TrackedDolly> _mainDolly;
    Handle<Engine::TrackedDolly> _abilityDolly;
    Handle<Engine::TrackedDolly> _deployDolly;
    float _trackedObjectOffsetY = 0;
    float _noiseInitialAmplitude = 1;
    float _noiseInitialFrequency = 1;
    std::vector<Engine::DollyWaypoint> initialWaypoints;

    Handle<CameraIgnoreAgentModel> _cameraIgnoreModel;
    Handle<BattleModel> _battleModel;
    Handle<OrdersModel> _ordersModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<BattleSoldiersModel> _battleSoldiersModel;
    Handle<AbilityModel> _abilityModel;
    Handle<BattlePauseService> _battlePauseService;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<Quillon::Environment> _environment;
    bool _isEnvironmentAwaited = false;
    bool _isBattleFollowed = false;
    PlayerOrdersListener _playerOrders;
};

} // namespace Halberd
