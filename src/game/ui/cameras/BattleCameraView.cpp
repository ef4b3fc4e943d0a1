/*
 * Steers the battle camera so that the followed soldiers stay in the picture. Start-up records the
 * default pose and subscribes to application, environment, battle and camera events. Soldier
 * events then keep a list of world points up to date and raise dirty flags. The late update reads
 * those flags, finds the soldiers at the screen's extremes, solves for a position, swings it round
 * its ground target and writes the camera transform. Since the solve starts from the transform's
 * present pose, one frame's result feeds the next. A solve that fails travels through as a
 * non-finite vector until the move step swaps in the default pose.
 */
#include "game/ui/cameras/BattleCameraView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "base/math/Rotation.h"
#include "base/math/Scalar.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/registries/CameraCommands.h"

#include <cmath>
#include <limits>

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;
using Quillon::EnvironmentManager;

namespace {

// Fields of view and margin angles are kept in degrees, while the trigonometry of cmath works in
// radians.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float RADIANS_TO_DEGREES = 57.29578f;

} // namespace

// Registers by name the fields that are set with the scene; runtime state stays out. The string is
// separate from the member pointer, so renaming a member does not change the registered name.
void BattleCameraView::Describe(TypeBuilder<BattleCameraView>& type)
{
    type.Field("animator", &Self::animator);
    type.Field("cameraSpeed", &Self::cameraSpeed);
    type.Field("topScreenMargin", &Self::topScreenMargin);
    type.Field("bottomScreenMargin", &Self::bottomScreenMargin);
    type.Field("leftScreenMargin", &Self::leftScreenMargin);
    type.Field("rightScreenMargin", &Self::rightScreenMargin);
    type.Field("minimumDistance", &Self::minimumDistance);
    type.Field("rotationAnchors", &Self::rotationAnchors);
    type.Field("IS_CAMERA_ENHANCED", &Self::IS_CAMERA_ENHANCED);
    type.Field("orderEffectUpDistance", &Self::orderEffectUpDistance);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("snappingDistance", &Self::snappingDistance);
    type.Field("snappingSpeed", &Self::snappingSpeed);
    type.Field("shakeStrenghOverTime", &Self::shakeStrenghOverTime);
    type.Field("orderCinematicTransitionOutDuration", &Self::orderCinematicTransitionOutDuration);
    type.Field("orderCinematicPositionTransitionOutCurve", &Self::orderCinematicPositionTransitionOutCurve);
}

BattleCameraView::BattleCameraView() = default;

BattleCameraView::~BattleCameraView() = default;

// Falls back to the view's own transform while there is no camera, so callers get a valid
// reference either way. The default pose may therefore be that of the view itself.
Engine::Transform& BattleCameraView::CameraTransform() const
{
    Camera* camera = GetCamera();
    return camera ? camera->Owner().transform : Owner().transform;
}

void BattleCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    cameraIgnoreAgentModel = GetModel<CameraIgnoreAgentModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);

    // The default pose and the animator's speed must be recorded before InitializationComplete,
    // which replays the current battle state at once: ARENA_SETUP would write the pose back, and
    // CINEMATIC the speed.
    _defaultRotation = CameraTransform().Rotation();
    _defaultPosition = CameraTransform().Position();
    if (animator) {
        _savedAnimatorSpeed = animator->speed;
    }
    Dispatch(New<Events::BattleCinematicEvent>(Events::BattleCinematicEvent::SET_ORDER_CINEMATIC_CAMERA_DATA,
                                               orderCinematicTransitionOutDuration,
                                               orderCinematicPositionTransitionOutCurve));

    _battlePauseService = GetService<BattlePauseService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    InitializationComplete();
}

void BattleCameraView::InitializationComplete()
{
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChange});
    // The application may already be in a battle, in which case no change would be reported, so
    // the current state is checked by hand.
    CheckActivateCamera(StateMachine().CurrentState().Get());

    // The environment may exist before this view or come after it. In the second case the flag
    // records that a subscription is pending, for OnEnvironmentAdded or OnCustomDestroy to undo.
    if (const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    } else {
        _isEnvironmentAwaited = true;
        EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }

    cameraModel->onCameraShakeConfigsAdded.Bind({this, &Self::OnCameraShakeConfigsAdded});
    cameraModel->onCameraMoveNodeConfigAdded.Bind({this, &Self::OnCameraMoveConfigAdded});
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicCameraStopped.SetBound({this, &Self::OrderCinematicCameraStoppedHandler},
                                                                      true);
    }

    // With a battle model outside the sandbox scene, the battle's state drives the camera, and the
    // present state is replayed because the event reports changes. Otherwise there is no state to
    // wait for and framing is switched on directly.
    if (Global<Scenes>().Active().Name() != SceneHelper::SANDBOX_SCENE_NAME && _battleModel) {
        _isBattleStateFollowed = true;
        _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChange}, true);
        OnBattleStateChange(_battleModel->BattleState());
    } else {
        _activated = true;
    }
    BindIntroLayer();
}

// Undoes the subscriptions made at start-up and while following soldiers. The environment may
// never have arrived and the models may be absent, hence the tests before unbinding.
void BattleCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    }
    UnbindOnBattlePause();
    if (_environment) {
        for (const Ref<Quillon::Team>& team : _environment->Teams()) {
            team->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
        _environment->agentRemoved.Unbind({this, &Self::OnAgentRemove});
        _environment->paused.Unbind({this, &Self::OnEnvironmentPause});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResume});
    }
    // The list holds handles, which can be empty by now if an agent went first; such entries have
    // nothing left to unbind.
    for (const Handle<Agent>& agent : _agents) {
        if (agent) {
            if (const Ref<Quillon::LocomotionModule> locomotion = agent->GetModule<Quillon::LocomotionModule>()) {
                locomotion->moved.Unbind({this, &Self::AgentMovedHandler});
            }
        }
    }
    if (cameraModel) {
        cameraModel->onCameraShakeConfigsAdded.UnbindAll(this);
        cameraModel->onCameraMoveNodeConfigAdded.UnbindAll(this);
    }
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OrderCinematicCameraStoppedHandler});
    }
    if (_introLayerWatcher) {
        _introLayerWatcher->stateExit.Unbind({this, &Self::StateExitHandler});
    }
    UnbindOrders();
}

void BattleCameraView::OnApplicationStateChange(StateController*, StateController& to)
{
    CheckActivateCamera(&to);
}

// Asks for this view's camera kind when the state is a BattleState or derives from it. Null and
// other states are ignored, and leaving a battle switches nothing off here.
void BattleCameraView::CheckActivateCamera(const StateController* state)
{
    if (state && state->GetType().IsA(TypeOf<BattleState>())) {
        GameAccessor::Execute(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

// Also returns the slide to 0, which stands for the first rotation anchor; otherwise the next
// framed frame would swing the camera back to the old orientation.
void BattleCameraView::SetDefaultPositionAndRotation()
{
    CameraTransform().SetPosition(_defaultPosition);
    CameraTransform().SetRotation(_defaultRotation);
    _slidePosition = 0;
}

// Replaces the whole list without raising the dirty flag, so the stored extremes stay in use until
// SetAgentWorldPositionsDirty or another change raises one. Soldiers already followed keep
// reporting moves, but those whose id is not in the new list are ignored.
void BattleCameraView::SetAgentIdToWorldPositionsDictionary(
    std::vector<std::pair<uint32_t, std::vector<Vector3>>> positions)
{
    _agentIdToWorldPositions = std::move(positions);
}

// Following the soldiers

void BattleCameraView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (_isEnvironmentAwaited) {
        worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    if (const Ref<Environment> world = worlds.GetEnvironment(layerId)) {
        BindEnvironment(*world);
    }
}

void BattleCameraView::BindEnvironment(Environment& environment)
{
    _environment = &environment;
    for (const Ref<Quillon::Team>& team : environment.Teams()) {
        team->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
    environment.agentRemoved.SetBound({this, &Self::OnAgentRemove}, true);
    environment.paused.SetBound({this, &Self::OnEnvironmentPause}, true);
    environment.resumed.SetBound({this, &Self::OnEnvironmentResume}, true);
}

// Follows agents with the soldier job, a body and an assembly component. If initialize() returns
// true the soldier is taken on at once; if not, the initialized event brings it to the same
// handler later.
void BattleCameraView::OnAgentAdded(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER || !agent.HasBody()) {
        return;
    }
    auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    if (!assembly) {
        return;
    }
    if (assembly->initialize()) {
        OnAgentInitialized(agent);
        return;
    }
    assembly->initialized.SetBound({this, &Self::OnAgentInitialized}, true);
}

void BattleCameraView::OnAgentInitialized(Agent& agent)
{
    if (!agent.HasBody()) {
        return;
    }
    if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
        assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
    }
    // An id gets one entry. A second report of the same soldier stops here, before it could add a
    // duplicate to the lists.
    if (FindWorldPositions(agent.id)) {
        return;
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>()) {
        locomotion->moved.SetBound({this, &Self::AgentMovedHandler}, true);
    }
    // The entry has to exist, with its two slots filled, before the positions are computed:
    // ComputeWorldPositionsFromAgent looks it up by id and gives up if it finds none.
    _agentIdToWorldPositions.emplace_back(agent.id, std::vector<Vector3>(POSITIONS_PER_AGENTS, Math::ZERO));
    ComputeWorldPositionsFromAgent(agent);
    _agents.emplace_back(&agent);
}

std::vector<Vector3>* BattleCameraView::FindWorldPositions(uint32_t agentId)
{
    for (auto& [id, positions] : _agentIdToWorldPositions) {
        if (id == agentId) {
            return &positions;
        }
    }
    return nullptr;
}

// Stores two points per soldier, so that the whole height is framed and not just the object's
// origin. A body at (3, 0, 5) gives (3, 0, 5) and (3, 2, 5). Both slots are written by index, so
// the entry must hold at least two points.
void BattleCameraView::ComputeWorldPositionsFromAgent(Agent& agent)
{
    std::vector<Vector3>* positions = FindWorldPositions(agent.id);
    if (!positions || !agent.HasBody()) {
        return;
    }
    const Vector3 body = agent.actor->sceneObject->transform.Position();
    (*positions)[0] = body;
    (*positions)[1] = body + DELTA_SOLDIER_HEIGHT;
    _agentWorldPositionsDirty = true;
}

void BattleCameraView::AgentMovedHandler(Quillon::LocomotionModule& module)
{
    if (module.owner) {
        ComputeWorldPositionsFromAgent(*module.owner);
    }
}

// Agents that were never followed are not in the list and are skipped. The dirty flag is needed
// because the one removed may have been an extreme, whose stored position would otherwise go on
// shaping the frame.
void BattleCameraView::OnAgentRemove(Agent& agent)
{
    const auto followed = std::ranges::find_if(_agents, [&](const Handle<Agent>& each) { return each == &agent; });
    if (followed == _agents.end()) {
        return;
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>()) {
        locomotion->moved.Unbind({this, &Self::AgentMovedHandler});
    }
    _agents.erase(followed);
    std::erase_if(_agentIdToWorldPositions, [&](const auto& entry) { return entry.first == agent.id; });
    _agentWorldPositionsDirty = true;
}

// Reacts to the state entered, then to the state left, which is known from _oldBattleState. That
// field must therefore be updated last, or the way out of INTRO would go unnoticed.
void BattleCameraView::OnBattleStateChange(BattleStateType state)
{
    switch (state) {
    case BattleStateType::ARENA_SETUP:
        BindOrders();
        SetDefaultPositionAndRotation();
        break;
    case BattleStateType::BATTLE_END:
        _activated = false;
        UnbindOrders();
        CancelCameraMove();
        break;
    case BattleStateType::INTRO:
        StartIntroDeployShot();
        break;
    case BattleStateType::CINEMATIC:
        if (animator) {
            animator->speed = _savedAnimatorSpeed;
        }
        // The flag keeps a repeated CINEMATIC state from subscribing to the pause event again.
        if (_battleModel && !_isBattlePauseFollowed) {
            _isBattlePauseFollowed = true;
            _battleModel->paused.SetBound({this, &Self::OnBattlePause}, true);
        }
        break;
    default:
        break;
    }
    if (_oldBattleState == BattleStateType::INTRO && state != BattleStateType::INTRO && animator) {
        animator->SetBool("InBattleIntro", false);
    }
    if (state == BattleStateType::CLEAN) {
        UnbindOnBattlePause();
    }
    _oldBattleState = state;
}

// The frame step

void BattleCameraView::OnLateUpdate()
{
    if (_lockCameraUpdate || !GetCamera()) {
        return;
    }
    // Framing needs at least two followed entries, so a lone soldier leaves the camera where it
    // is. It also rests during the deploy shot.
    if (_activated && _agentIdToWorldPositions.size() >= 2 && !_isDeploying) {
        if (CanUserInput()) {
            CaptureInput();
        } else {
            _slidePositionDirty = false;
        }
        const Vector3 framed = GetCameraPositionAfterPanAndZoom();
        const auto [position, target] = GetCameraPositionAfterOrientation(framed);
        MoveCamera(position, target);
        _lastCameraTarget = target;

        // These steps come after MoveCamera because it sets position and rotation outright, and
        // would overwrite anything they had put on the camera earlier in the frame.
        LerpMoveCameraStateChange();
        LerpMoveCameraStateUpdate();
        ShakeStep();
        DeployTransitionOutUpdate();
    }
    // Stands outside the framing test, so the return from an order's cinematic advances even while
    // framing is inactive. A locked update or an absent camera still stops it.
    OrderCinematicTransitionOutUpdate();
}

// Framing

void BattleCameraView::GetFarestAgentWorldPositions()
{
    const Camera& camera = *GetCamera();
    float minX = Math::MAX_FLOAT;
    float maxY = -Math::MAX_FLOAT;
    float maxX = -Math::MAX_FLOAT;
    float minY = Math::MAX_FLOAT;
    for (const auto& [agentId, positions] : _agentIdToWorldPositions) {
        if (cameraIgnoreAgentModel && cameraIgnoreAgentModel->IsAgentIgnored(agentId)) {
            continue;
        }
        for (int i = 0; i < POSITIONS_PER_AGENTS && i < static_cast<int>(positions.size()); ++i) {
            const Vector3 world = positions[i];
            const Vector3 screen = camera.WorldToScreenPoint(world);
            if (screen.x < minX) {
                minX = screen.x;
                _mostLeftAgentWorldPosition = world;
            }
            if (screen.y > maxY) {
                maxY = screen.y;
                _mostTopAgentWorldPosition = world;
            }
            if (screen.x > maxX) {
                maxX = screen.x;
                _mostRightAgentWorldPosition = world;
            }
            if (screen.y < minY) {
                minY = screen.y;
                _mostBottomAgentWorldPosition = world;
            }
        }
    }
    // With every soldier ignored the box is empty, and the ratio is not a number: the framing then gives up.
    _ratio = (maxX - minX) / (maxY - minY);
    // A box with width but no height divides by zero and gives infinity. Turning that into NaN
    // leaves a single failure value for the solvers to pass on.
    if (!std::isfinite(_ratio)) {
        _ratio = std::numeric_limits<float>::quiet_NaN();
    }
}

// Removes the part of the offset that lies along the normal, which must have unit length. With
// plane point (0, 2, 0) and normal (0, 1, 0), position (1, 5, 2) is 3 above the plane and becomes
// (1, 2, 2).
Vector3 BattleCameraView::ProjectWorldPositionToPlan(Vector3 position, Vector3 planePoint, Vector3 planeNormal)
{
    return position - Math::Dot(position - planePoint, planeNormal) * planeNormal;
}

// The ratio scales the tangent of the half angle, not the angle. A vertical 90 degrees with ratio
// 2 gives 2 * atan(2), about 126.9 degrees and not 180.
float BattleCameraView::ComputeHorizontalFOV(float ratio) const
{
    const float vertical = GetCamera()->fieldOfView;
    return 2.0f * std::atan(std::tan(vertical * 0.5f * DEGREES_TO_RADIANS) * ratio) * RADIANS_TO_DEGREES;
}

// Finds where two lines cross, each given by a point and a direction. The factor t comes from x
// and y alone; z follows from the second line, so both lines must lie in one plane. From (0, 0)
// along (1, 1) and from (4, 0) along (-1, 1), t is 4 / -2 = -2 and the result is (2, 2). If the
// directions are parallel in x and y, the divisor is zero and the result is not finite.
Vector3 BattleCameraView::SolveTwoUnknownEquations(Vector3 first, Vector3 firstDirection, Vector3 second,
                                                   Vector3 secondDirection)
{
    const Vector3& l = first;
    const Vector3& dl = firstDirection;
    const Vector3& r = second;
    const Vector3& dr = secondDirection;
    const float t = (l.y * dl.x + r.x * dl.y - l.x * dl.y - r.y * dl.x) / (dl.y * dr.x - dl.x * dr.y);
    return r - t * dr;
}

// Infinities count as well as NaN, since a division by zero in the solver can produce either.
bool BattleCameraView::IsNaN(Vector3 position)
{
    return !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z);
}

// Flattens the left and right extremes onto the plane spanned by the camera's right and forward
// axes, then runs the screen's edge rays back from them. Where the two lines cross, both soldiers
// sit on their edges.
Vector3 BattleCameraView::GetCameraHorizontalOptimalPosition()
{
    const Engine::Transform& transform = CameraTransform();
    const Vector3 left = ProjectWorldPositionToPlan(_mostLeftAgentWorldPosition, transform.Position(), transform.Up());
    const Vector3 right =
        ProjectWorldPositionToPlan(_mostRightAgentWorldPosition, transform.Position(), transform.Up());
    // The order of the arguments matters: std::min returns its first one when the comparison
    // fails, so a NaN ratio passes through and the failure stays visible. A box narrower than the
    // screen uses its own smaller angle.
    const float horizontal = ComputeHorizontalFOV(std::min(_ratio, GetCamera()->Aspect()));
    const Quaternion rotation = transform.Rotation();
    // Margins act as fractions of the half angle. With a horizontal angle of 90 degrees, a margin
    // of 0.1 puts the ray at 40.5 degrees instead of 45.
    const Vector3 leftDirection =
        rotation * (Math::AngleAxis(-0.5f * horizontal * (1 - leftScreenMargin), Math::UP) * Math::FORWARD);
    const Vector3 rightDirection =
        rotation * (Math::AngleAxis(0.5f * horizontal * (1 - rightScreenMargin), Math::UP) * Math::FORWARD);
    if (IS_CAMERA_ENHANCED) {
        _mostLeftAgentWorldPositionOnCameraPlan = left;
        _mostRightAgentWorldPositionOnCameraPlan = right;
        _mostLeftAgentDirFromCamera = leftDirection;
        _mostRightAgentDirFromCamera = rightDirection;
    }
    return SolveTwoUnknownEquations(left, leftDirection, right, rightDirection);
}

Vector3 BattleCameraView::GetCameraVerticalOptimalPosition()
{
    const Engine::Transform& transform = CameraTransform();
    const Vector3 top = ProjectWorldPositionToPlan(_mostTopAgentWorldPosition, transform.Position(), transform.Right());
    const Vector3 bottom =
        ProjectWorldPositionToPlan(_mostBottomAgentWorldPosition, transform.Position(), transform.Right());
    const float aspect = GetCamera()->Aspect();
    float vertical = GetCamera()->fieldOfView;
    // The box is wider than the screen, so the height that matters shrinks with it. A ratio that is not a number
    // fails the test, as it must not hide the failure.
    if (!(_ratio < aspect)) {
        // With a field of view of 60 degrees, an aspect of 1.6 and a ratio of 3.2, the angle used
        // is 60 * 1.6 / 3.2 = 30 degrees.
        vertical = vertical * aspect / _ratio;
    }
    const Quaternion rotation = transform.Rotation();
    const Vector3 topDirection =
        rotation * (Math::AngleAxis(-0.5f * vertical * (1 - topScreenMargin), Math::RIGHT) * Math::FORWARD);
    const Vector3 bottomDirection =
        rotation * (Math::AngleAxis(0.5f * vertical * (1 - bottomScreenMargin), Math::RIGHT) * Math::FORWARD);
    if (IS_CAMERA_ENHANCED) {
        _mostTopAgentWorldPositionOnCameraPlan = top;
        _mostBottomAgentWorldPositionOnCameraPlan = bottom;
        _mostTopAgentDirFromCamera = topDirection;
        _mostBottomDirFromCamera = bottomDirection;
    }
    return SolveTwoUnknownEquations(top, topDirection, bottom, bottomDirection);
}

Vector3 BattleCameraView::GetCameraPositionAfterPanAndZoom()
{
    // The extremes are searched again after a soldier moved or the camera turned. A change of
    // camera position alone keeps the stored ones, though the solvers below still run from the new
    // position.
    if (_rotationDirty || _agentWorldPositionsDirty) {
        GetFarestAgentWorldPositions();
        _rotationDirty = false;
        _agentWorldPositionsDirty = false;
    }
    const Engine::Transform& transform = CameraTransform();
    const Vector3 horizontal = GetCameraHorizontalOptimalPosition();
    const Vector3 vertical = GetCameraVerticalOptimalPosition();
    if (IS_CAMERA_ENHANCED) {
        _optimalHorizontalPosition = horizontal;
        _optimalVerticalPosition = vertical;
    }
    // Joins the two answers: the horizontal one settles the place along the camera's right and
    // forward axes, the vertical one the place along its up axis.
    Vector3 framed = ProjectWorldPositionToPlan(horizontal, vertical, transform.Up());

    const Vector3 forward = transform.Forward();
    // Measures along the view down to the floor at height 0. A height of 10 with forward.y at -0.5
    // gives 20; with a minimum of 25 the camera backs off by 5, which raises it to 12.5 and makes
    // the distance 25.
    const float distance = -framed.y / forward.y;
    if (distance <= minimumDistance) {
        framed = framed - forward * (minimumDistance - distance);
    }
    // Covers a share of the remaining way in each frame: a delta of 0.02 at speed 5 covers a
    // tenth. The clamp stops a long frame from overshooting the goal.
    const float factor = Math::Clamp01(Time::Delta() * cameraSpeed);
    return transform.Position() + (framed - transform.Position()) * factor;
}

std::pair<Vector3, Vector3> BattleCameraView::GetCameraPositionAfterOrientation(Vector3 position) const
{
    const Vector3 forward = CameraTransform().Forward();
    // The point where the view meets the floor. A camera that looks level or upwards never meets
    // it, so the world's origin stands in.
    const Vector3 ground = forward.y < 0 ? position - forward * (position.y / forward.y) : Math::ZERO;
    const int count = static_cast<int>(rotationAnchors.size());
    if (count < 1) {
        return {position, ground};
    }
    // Spreads the slide over the gaps between anchors. With three anchors, 0.75 becomes 1.5,
    // halfway between the second and the third. Indices are clamped, so a slide outside 0 to 1
    // holds the end anchor.
    const float slide = _slidePosition * static_cast<float>(count - 1);
    const int first = static_cast<int>(std::floor(slide));
    const int last = static_cast<int>(std::ceil(slide));
    const auto anchorOffset = [&](int index) {
        const Handle<SceneObject>& anchor = rotationAnchors[Math::Clamp(index, 0, count - 1)];
        return anchor ? anchor->transform.LocalPosition() : Math::ZERO;
    };
    const Vector3 anchor =
        ground + anchorOffset(first) + (anchorOffset(last) - anchorOffset(first)) * (slide - static_cast<float>(first));
    // The anchor supplies a direction only. The distance from ground to camera is kept from the
    // framed position, so swinging round the target does not undo the zoom.
    const Vector3 oriented = ground - Math::Normalize(ground - anchor) * Math::Length(ground - position);
    return {oriented, ground};
}

void BattleCameraView::MoveCamera(Vector3 position, Vector3 target)
{
    Engine::Transform& transform = CameraTransform();
    // A failed solve ends here. Writing it to the transform would spoil later frames too, since
    // they start from that position; the default pose gives the next solve finite input.
    if (IsNaN(position)) {
        transform.SetPosition(_defaultPosition);
        transform.SetRotation(_defaultRotation);
        return;
    }
    const Quaternion before = transform.Rotation();
    if (_isDeployTransitionOut) {
        const float factor = Math::Clamp01(Time::Delta() * _deployTransitionOutlerpTime);
        const Vector3 current = transform.Position();
        transform.SetPosition(current + (position - current) * factor);
        // An approach by shares may never arrive exactly, so the transition counts as over within
        // DELTA_LERP_END of the goal. From then on the position is set directly.
        if (Math::Distance(transform.Position(), position) < DELTA_LERP_END) {
            _isDeployTransitionOut = false;
        }
    } else {
        transform.SetPosition(position);
    }
    transform.LookAt(target);
    // Turning changes which soldiers lie at the screen's edges, so the next framed frame must
    // search for the extremes again. Once the rotation settles, the flag stays down and the search
    // is spared.
    if (!Math::Approximately(before, transform.Rotation())) {
        _rotationDirty = true;
    }
}

} // namespace Halberd
