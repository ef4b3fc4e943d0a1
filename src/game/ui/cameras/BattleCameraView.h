#pragma once

#include "base/math/Curve.h"
#include "base/tasks/Task.h"
#include "framework/states/StateController.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/cameras/CameraRequests.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/PlayerOrdersListener.h"

#include <optional>

namespace Quillon {
class Agent;
class AgentSet;
class Environment;
class LocomotionModule;
class StateMachineWatcher;
} // namespace Quillon

namespace Engine {
class Animator;
struct AnimatorStateInfo;
class Transform;
} // namespace Engine

namespace Halberd {

class BattleCinematicService;
class BattleModel;
class BattlePauseService;
class CameraIgnoreAgentModel;
class OrderConfig;
class OrdersModel;
enum class OrderState;

/// Keeps every soldier of the battle in the picture with no operator. After each frame's updates it finds the
/// soldiers farthest left, right, up and down on the screen, solves for the position from which they touch the
/// screen's edges less the margins, damps the camera towards it and swings it round its ground target to the
/// orientation the player dragged to.
///
/// On top of the framing: the player's drag between the rotation anchors and the snap on release, the intro's deploy
/// shot and the way out of it, the moves and shakes that tree nodes ask of the camera model, the lift while a target
/// is chosen and the way back from an order's cinematic.
///
/// It has no kind of its own, and switches its kind on when the application enters a battle.
class BattleCameraView final : public BaseCameraView
{
    DECLARE_TYPE(BattleCameraView, BaseCameraView);

public:
    static constexpr float DELTA_LERP_END = 0.01f;
    static constexpr int POSITIONS_PER_AGENTS = 2;
    static constexpr Vector3 DELTA_SOLDIER_HEIGHT{0.0f, 2.0f, 0.0f};

    static void Describe(TypeBuilder<BattleCameraView>& type);

    BattleCameraView();
    ~BattleCameraView() override;

    void SetDefaultPositionAndRotation();
    void SetActivate(bool activated) { _activated = activated; }
    void SetAgentIdToWorldPositionsDictionary(std::vector<std::pair<uint32_t, std::vector<Vector3>>> positions);
    void SetAgentWorldPositionsDirty() { _agentWorldPositionsDirty = true; }
    void OnApplicationStateChange(StateController* from, StateController& to);
    void OnBattlePause(bool paused);

    bool IsActivated() const { return _activated; }
    float SlidePosition() const { return _slidePosition; }
    CameraMoveState CurrentCameraMoveState() const { return _currentCameraMoveState; }
    bool IsCameraShaking() const { return _isCameraShaking; }
    bool IsOrderTransitionOut() const { return _isOrderTransitionOut; }
    bool IsCameraUpdateLocked() const { return _lockCameraUpdate; }

    // Set with the scene; each comment is the field's help.
    Handle<Engine::Animator> animator;
    /// "Camera speed (damped)"
    float cameraSpeed = 1;
    /// "Top screen margin (%)"
    float topScreenMargin = 0;
    /// "Bottom screen margin (%)"
    float bottomScreenMargin = 0;
    /// "Left screen margin (%)"
    float leftScreenMargin = 0;
    /// "Right screen margin (%)"
    float rightScreenMargin = 0;
    /// "Minimum distance between camera and target (floor)"
    float minimumDistance = 1;
    /// "Defines all rotation anchors": at least one. Each one's local position is the way from the ground target to
    /// the camera.
    std::vector<Handle<SceneObject>> rotationAnchors;
    /// Keeps the framing's vectors for the scene overlay, and lets three keys shake the camera.
    bool IS_CAMERA_ENHANCED = false;

    // "Select order target effect"
    /// "Amount of vertical distance to add during the targeting effect", in world units a second.
    float orderEffectUpDistance = 7;

    // "Rotation"
    /// "Rotation speed (linear)": slide units for a drag across the whole screen.
    float rotationSpeed = 1;

    // "Snapping"
    /// "Snapping distance"
    float snappingDistance = 0;
    /// "Snapping speed (damped)"
    float snappingSpeed = 1;

    // "Shaking"
    Curve shakeStrenghOverTime;

    // "Order Cinematic"
    float orderCinematicTransitionOutDuration = 1;
    Curve orderCinematicPositionTransitionOutCurve;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    /// Runs after the frame's updates, so that the camera sees where the soldiers went in this frame.
    void OnLateUpdate() override;
    Engine::Transform& CameraTransform() const;

    void InitializationComplete();
    void CheckActivateCamera(const StateController* state);

    // Following the soldiers
    void OnEnvironmentAdded(int layerId);
    void BindEnvironment(Quillon::Environment& environment);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void OnAgentRemove(Quillon::Agent& agent);
    void AgentMovedHandler(Quillon::LocomotionModule& module);
    void ComputeWorldPositionsFromAgent(Quillon::Agent& agent);
    void OnEnvironmentPause(Quillon::Environment&) { _activated = false; }
    void OnEnvironmentResume(Quillon::Environment&) { _activated = true; }
    void OnBattleStateChange(BattleStateType state);
    std::vector<Vector3>* FindWorldPositions(uint32_t agentId);

    // Framing
    void GetFarestAgentWorldPositions();
    Vector3 GetCameraHorizontalOptimalPosition();
    Vector3 GetCameraVerticalOptimalPosition();
    Vector3 GetCameraPositionAfterPanAndZoom();
    std::pair<Vector3, Vector3> GetCameraPositionAfterOrientation(Vector3 position) const;
    void MoveCamera(Vector3 position, Vector3 target);
    static Vector3 ProjectWorldPositionToPlan(Vector3 position, Vector3 planePoint, Vector3 planeNormal);
    float ComputeHorizontalFOV(float ratio) const;
    static Vector3 SolveTwoUnknownEquations(Vector3 first, Vector3 firstDirection, Vector3 second,
                                            Vector3 secondDirection);
    static bool IsNaN(Vector3 position);

    // Drag
    bool CanUserInput() const;
    void CaptureInput();
    void ManageInput(float delta);
    void SnapInput();

    // Intro
    void BindIntroLayer();
    void StartIntroDeployShot();
    void StateExitHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void UnbindOnBattlePause();
    void DeployTransitionOutUpdate();

    // Orders
    void BindOrders();
    void UnbindOrders();
    void OnOrderStateChange(const OrderConfig& config, OrderState state);
    void ManualAbilityCandidatesChangedHandler(Quillon::AgentSet* candidates);
    void ManualAbilityCompletedHandler(bool completed);
    void StartOrderEffect();
    Task<> PlayOrderEffect();
    void OrderCinematicCameraStoppedHandler(Engine::Transform& effectTransform, bool wasSkipped);
    void OrderCinematicTransitionOutUpdate();

    // Moves
    void OnCameraMoveConfigAdded();
    void LerpMoveCameraStateChange();
    void LerpMoveCameraStateUpdate();
    void CancelCameraMove();

    // Shakes
    void OnCameraShakeConfigsAdded();
    void ShakeStep();
    void ShakeCamera();
    void RestoreShakeSavedCameraPositionAndRotation();
    Vector3 GetShakeDirection() const;

    Handle<BattleModel> _battleModel;
    Handle<CameraIgnoreAgentModel> cameraIgnoreAgentModel;
    Handle<OrdersModel> _ordersModel;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<BattlePauseService> _battlePauseService;
    Handle<Quillon::Environment> _environment;
    bool _isEnvironmentAwaited = false;
    bool _isBattleStateFollowed = false;

    std::vector<Handle<Quillon::Agent>> _agents;
    /// In the order in which the soldiers were first followed: of equal extremes the first one wins.
    std::vector<std::pair<uint32_t, std::vector<Vector3>>> _agentIdToWorldPositions;

    bool _activated = false;
    Vector3 _defaultPosition;
    Quaternion _defaultRotation;
    bool _agentWorldPositionsDirty = true;
    bool _rotationDirty = true;
    Vector3 _mostLeftAgentWorldPosition;
    Vector3 _mostRightAgentWorldPosition;
    Vector3 _mostTopAgentWorldPosition;
    Vector3 _mostBottomAgentWorldPosition;
    float _ratio = 0;
    float _slidePosition = 0;
    Vector3 _lastCameraTarget;
    BattleStateType _oldBattleState = BattleStateType::ARENA_SETUP;

    // Kept for the scene overlay only
    Vector3 _mostLeftAgentWorldPositionOnCameraPlan;
    Vector3 _mostRightAgentWorldPositionOnCameraPlan;
    Vector3 _mostTopAgentWorldPositionOnCameraPlan;
    Vector3 _mostBottomAgentWorldPositionOnCameraPlan;
    Vector3 _mostLeftAgentDirFromCamera;
    Vector3 _mostRightAgentDirFromCamera;
    Vector3 _mostTopAgentDirFromCamera;
    Vector3 _mostBottomDirFromCamera;
    Vector3 _optimalHorizontalPosition;
    Vector3 _optimalVerticalPosition;

    // Drag
    float _oldInputPosition = 0;
    bool _slidePositionDirty = false;

    // Intro
    float _savedAnimatorSpeed = 1;
    Handle<Quillon::StateMachineWatcher> _introLayerWatcher;
    bool _isDeploying = false;
    bool _isDeployTransitionOut = false;
    float _deployTransitionOutlerpTime = 0;
    float _deployTransitionOutLerpAmount = 0.25f;
    bool _isBattlePauseFollowed = false;

    // Camera move
    CameraMoveState _currentCameraMoveState = CameraMoveState::NONE;
    CameraMoveState _previousCameraMoveState = CameraMoveState::NONE;
    float _cameraMoveElapsedTime = 0;
    Vector3 _cameraMoveInitialPosition;
    Quaternion _cameraMoveInitialRotation;
    std::optional<CameraMoveConfig> _cameraMoveConfig;
    Handle<SceneObject> _currentTargetAgentTransform;
    Vector3 _cameraMoveTargetPosition;

    // Shake
    std::optional<CameraShakeConfig> _currentCameraShakeConfig;
    bool _isCameraShaking = false;
    Vector3 _shakeSavedPosition;
    Quaternion _shakeSavedRotation;
    Vector3 _shakeDirection;
    int _shakeLoopCount = 0;

    // Order lift
    PlayerOrdersListener _playerOrders;
    bool _lockCameraUpdate = false;
    bool _playOrderEffect = false;

    // Order return
    bool _isOrderTransitionOut = false;
    Vector3 _beforeOrderCinematicPosition;
    Vector3 _orderCinematicTransitionOutStartPosition;
    float _orderTransitionOutTimer = 0;
};

} // namespace Halberd
