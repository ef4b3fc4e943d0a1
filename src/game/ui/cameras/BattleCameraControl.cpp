// What takes the battle camera over for a while, or feeds its framing: the drag, the intro, orders, moves and shakes.

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/math/Rotation.h"
#include "base/math/Scalar.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/cameras/BattleCameraView.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr char IN_BATTLE_INTRO[] = "InBattleIntro";
constexpr char INTRO_END_STATE[] = "InBattle_Intro.InBattle_Intro_End";
// Index into the animator's list of watchers, so BindIntroLayer needs at least three of them and
// depends on their order.
constexpr int INTRO_LAYER_WATCHER = 2;
constexpr float ORDER_EFFECT_BUDGET = 0.25f;
constexpr float ORDER_RETURN_ARRIVAL = 0.001f;
constexpr float TWO_PI = 6.2831855f;

// One debug shake and the key that queues it. Key K, for example, swings 50 times in 7 seconds,
// about 7 swings a second, while M makes a single swing in half a second.
struct TestShake
{
    Key key;
    float intensity;
    float duration;
    int loopCount;
};

constexpr TestShake TEST_SHAKES[] = {
    {Key::K, 0.7f, 7.0f, 50},
    {Key::L, 1.0f, 1.5f, 6},
    {Key::M, 2.5f, 0.5f, 1},
};

// The current shake is held as a copy, so it is matched with its queue entry by value. Two entries
// equal in all four fields count as one shake.
bool IsSameShake(const CameraShakeConfig& a, const CameraShakeConfig& b)
{
    return a.startTime == b.startTime && a.intensity == b.intensity && a.duration == b.duration &&
           a.loopCount == b.loopCount;
}

} // namespace

// Drag

bool BattleCameraView::CanUserInput() const
{
    // The player may not turn the camera while a move, the way out of the intro, the way back from
    // an order or a shake is placing it.
    return _currentCameraMoveState == CameraMoveState::NONE && !_isDeployTransitionOut && !_isOrderTransitionOut &&
           !_isCameraShaking;
}

void BattleCameraView::CaptureInput()
{
    const Input& input = Global<Input>();
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        const std::optional<Touch> touch = input.FirstTouch();
        if (!touch) {
            // Snapping waits until the finger has left the screen. A finger that rests without
            // moving neither slides nor snaps.
            SnapInput();
        } else if (touch->phase == TouchPhase::MOVED) {
            ManageInput(touch->deltaPosition.x);
        }
    } else {
        const float pointerX = input.MousePosition().x;
        if (input.WasPressed(MouseButton::LEFT)) {
            // Storing the position on the press makes the first delta 0. Without it the camera
            // would jump by the distance the pointer had travelled since the last drag.
            _oldInputPosition = pointerX;
        }
        if (input.IsHeld(MouseButton::LEFT)) {
            ManageInput(pointerX - _oldInputPosition);
            _oldInputPosition = pointerX;
        } else {
            SnapInput();
        }
    }
    if (!IS_CAMERA_ENHANCED) {
        return;
    }
    for (const TestShake& shake : TEST_SHAKES) {
        if (input.WasPressed(shake.key)) {
            cameraModel->AddCameraShakeConfig(
                {.intensity = shake.intensity, .duration = shake.duration, .loopCount = shake.loopCount});
        }
    }
}

void BattleCameraView::ManageInput(float delta)
{
    const float width = static_cast<float>(Global<Screen>().Width());
    // The slide runs from 0 to 1, and the drag is measured as a share of the screen width, so it
    // feels alike at any resolution. With a rotationSpeed of 1, dragging 192 pixels to the right
    // on a 1920 wide screen takes the slide from 0.5 to 0.4.
    _slidePosition = Math::Clamp01(_slidePosition - rotationSpeed * delta / width);
    _slidePositionDirty = true;
}

// Eases the released slide towards an anchor, a step per call, until it is within DELTA_LERP_END.
// The dirty flag keeps this going between calls and is set again by the next drag.
void BattleCameraView::SnapInput()
{
    if (!_slidePositionDirty) {
        return;
    }
    const int count = static_cast<int>(rotationAnchors.size());
    if (count < 1) {
        _slidePositionDirty = false;
        return;
    }
    // Anchors are spread evenly over 0 to 1. With three of them at 0, 0.5 and 1 and a
    // snappingDistance of 1, the window is 0.25: a slide of 0.6 is drawn to 0.5, while one of
    // exactly 0.25 is in no window and stays put. Where windows overlap, the lowest anchor wins,
    // not the nearest.
    const float window = snappingDistance / static_cast<float>(count + 1);
    for (int i = 0; i < count; ++i) {
        // A single anchor sits at 0.
        const float anchor = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        if (std::abs(_slidePosition - anchor) < window) {
            const float factor = Math::Clamp01(Time::Delta() * snappingSpeed);
            _slidePosition = Math::Lerp(_slidePosition, anchor, factor);
            if (std::abs(_slidePosition - anchor) < DELTA_LERP_END) {
                _slidePositionDirty = false;
            }
            return;
        }
    }
    _slidePositionDirty = false;
}

// Intro

void BattleCameraView::BindIntroLayer()
{
    if (!animator) {
        return;
    }
    const std::vector<Quillon::StateMachineWatcher*> watchers = animator->GetBehaviours<Quillon::StateMachineWatcher>();
    if (static_cast<int>(watchers.size()) <= INTRO_LAYER_WATCHER) {
        return;
    }
    _introLayerWatcher = watchers[INTRO_LAYER_WATCHER];
    _introLayerWatcher->stateExit.SetBound({this, &Self::StateExitHandler}, true);
}

void BattleCameraView::StartIntroDeployShot()
{
    // Without a shot to play, which would end the intro, the framing starts with the intro.
    if (!_introLayerWatcher) {
        _activated = true;
        return;
    }
    animator->SetBool(IN_BATTLE_INTRO, true);
    _isDeploying = true;
}

void BattleCameraView::StateExitHandler(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    // The watcher reports other states too; only leaving the end state finishes the shot. From
    // here the framing is active, and player input stays blocked until _isDeployTransitionOut is
    // cleared.
    if (!state.IsName(INTRO_END_STATE)) {
        return;
    }
    _isDeploying = false;
    _deployTransitionOutlerpTime = 0;
    _activated = true;
    _isDeployTransitionOut = true;
}

void BattleCameraView::DeployTransitionOutUpdate()
{
    if (_isDeployTransitionOut) {
        _deployTransitionOutlerpTime += _deployTransitionOutLerpAmount;
    }
}

void BattleCameraView::OnBattlePause(bool paused)
{
    if (animator) {
        animator->speed = paused ? 0.0f : _savedAnimatorSpeed;
    }
}

// The flag makes a second call harmless, and it is cleared even when the battle model has already
// gone.
void BattleCameraView::UnbindOnBattlePause()
{
    if (_isBattlePauseFollowed && _battleModel) {
        _battleModel->paused.Unbind({this, &Self::OnBattlePause});
    }
    _isBattlePauseFollowed = false;
}

// Orders

void BattleCameraView::BindOrders()
{
    _playerOrders.Bind(_ordersModel.Get(),
                       {.orderStateChanged = {this, &Self::OnOrderStateChange},
                        .manualAbilityCandidatesChanged = {this, &Self::ManualAbilityCandidatesChangedHandler},
                        .manualAbilityCompleted = {this, &Self::ManualAbilityCompletedHandler}});
}

void BattleCameraView::UnbindOrders()
{
    _playerOrders.Unbind();
}

void BattleCameraView::OnOrderStateChange(const OrderConfig&, OrderState state)
{
    switch (state) {
    case OrderState::COOLDOWN:
    case OrderState::ACTIVE:
        // Lowering the flag does not stop the routine: it lets PlayOrderEffect leave its waiting
        // loop and bring the camera down.
        _playOrderEffect = false;
        break;
    case OrderState::TARGET_SELECTION:
        StartOrderEffect();
        break;
    default:
        break;
    }
}

void BattleCameraView::ManualAbilityCandidatesChangedHandler(Quillon::AgentSet*)
{
    StartOrderEffect();
}

void BattleCameraView::ManualAbilityCompletedHandler(bool)
{
    _playOrderEffect = false;
}

void BattleCameraView::StartOrderEffect()
{
    // The lock is lifted only at the end of PlayOrderEffect. The play flag must be raised before
    // the routine starts, because its first two loops test it and would otherwise be skipped.
    _lockCameraUpdate = true;
    _playOrderEffect = true;
    StartRoutine(PlayOrderEffect());
}

// Lifts the camera for up to 0.25 seconds, holds it there until _playOrderEffect is lowered, then
// lowers it for 0.25 seconds, looking at the last camera target during both moves.
Task<> BattleCameraView::PlayOrderEffect()
{
    Engine::Transform& transform = CameraTransform();
    // Kept in a member as well as the local, because the way back from an order's cinematic ends
    // at this position.
    _beforeOrderCinematicPosition = transform.Position();
    const Vector3 initialPosition = transform.Position();
    float budget = ORDER_EFFECT_BUDGET;
    while (_playOrderEffect && budget > 0) {
        budget -= Time::Delta();
        transform.SetPosition(transform.Position() + transform.Up() * orderEffectUpDistance * Time::Delta());
        transform.LookAt(_lastCameraTarget);
        co_await EndOfFrame();
    }
    while (_playOrderEffect) {
        co_await EndOfFrame();
    }
    budget = ORDER_EFFECT_BUDGET;
    do {
        budget -= Time::Delta();
        transform.SetPosition(transform.Position() - transform.Up() * orderEffectUpDistance * Time::Delta());
        transform.LookAt(_lastCameraTarget);
        co_await EndOfFrame();
    } while (budget > 0);
    // Frame times do not add up to exactly 0.25 seconds, and a rise that was cut short is still
    // followed by a full descent. Setting the start position outright removes that difference
    // before the normal camera update takes over again.
    transform.SetPosition(initialPosition);
    _lockCameraUpdate = false;
}

void BattleCameraView::OrderCinematicCameraStoppedHandler(Engine::Transform& effectTransform, bool wasSkipped)
{
    if (wasSkipped) {
        // A skipped cinematic starts its way back where it ends, so the first update finds a
        // distance of 0, below ORDER_RETURN_ARRIVAL, and finishes at once. Otherwise the camera
        // starts 2 units above the place where the effect's camera stopped.
        _orderCinematicTransitionOutStartPosition = _beforeOrderCinematicPosition;
    } else {
        _orderCinematicTransitionOutStartPosition = effectTransform.Position() + Vector3(0, 2, 0);
        CameraTransform().SetPosition(_orderCinematicTransitionOutStartPosition);
    }
    _orderTransitionOutTimer = 0;
    _isOrderTransitionOut = true;
    // The order's pause ends when this way back does, unless the rig camera gives it back first.
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicPause.Claim();
    }
}

void BattleCameraView::OrderCinematicTransitionOutUpdate()
{
    if (!_isOrderTransitionOut) {
        return;
    }
    Engine::Transform& transform = CameraTransform();
    _orderTransitionOutTimer += Time::Delta();
    const float progress = _orderTransitionOutTimer / orderCinematicTransitionOutDuration;
    const float factor = Math::Clamp01(orderCinematicPositionTransitionOutCurve.Evaluate(progress));
    const Vector3 start = _orderCinematicTransitionOutStartPosition;
    transform.SetPosition(start + (_beforeOrderCinematicPosition - start) * factor);
    const bool hasArrived = Math::Distance(transform.Position(), _beforeOrderCinematicPosition) < ORDER_RETURN_ARRIVAL;
    // The timer ends the way back too, so a curve that never reaches 1 cannot keep the order's
    // pause claimed or the player's input blocked.
    if (hasArrived || _orderTransitionOutTimer > orderCinematicTransitionOutDuration) {
        _isOrderTransitionOut = false;
        if (_battleCinematicService) {
            _battleCinematicService->orderCinematicPause.Release();
        }
    }
}

// Moves

void BattleCameraView::OnCameraMoveConfigAdded()
{
    // A move that comes while another runs, or during the way back from an order, is not taken up
    // here. Starting it then would save a pose from the middle of that motion as the one to return
    // to.
    if (_currentCameraMoveState != CameraMoveState::NONE || _isOrderTransitionOut || !cameraModel->cameraMoveConfig) {
        return;
    }
    _cameraMoveConfig = cameraModel->cameraMoveConfig;
    _cameraMoveTargetPosition = _cameraMoveConfig->targetPosition;
    _currentTargetAgentTransform = nullptr;
    // A target agent with a body is followed as it walks; without one the camera uses the fixed
    // targetPosition.
    if (const Handle<Quillon::Agent>& target = _cameraMoveConfig->targetAgent; target && target->HasBody()) {
        _currentTargetAgentTransform = target->actor->sceneObject;
    }
    _cameraMoveInitialPosition = CameraTransform().Position();
    _cameraMoveInitialRotation = CameraTransform().Rotation();
    _currentCameraMoveState = CameraMoveState::LERP_IN;
}

// Restarts the clock whenever the state has changed, so each phase counts from 0. With a lerp in
// of 0.5 seconds and a stay of 0.3, a clock that ran on would already be past the stay's end when
// the stay began.
void BattleCameraView::LerpMoveCameraStateChange()
{
    if (_currentCameraMoveState != _previousCameraMoveState) {
        _cameraMoveElapsedTime = 0;
        _previousCameraMoveState = _currentCameraMoveState;
    }
}

void BattleCameraView::LerpMoveCameraStateUpdate()
{
    if (_currentCameraMoveState == CameraMoveState::NONE || !_cameraMoveConfig) {
        return;
    }
    // This refers into _cameraMoveConfig, which CancelCameraMove resets, so nothing below may read
    // it after that call.
    const CameraMoveConfig& move = *_cameraMoveConfig;
    Engine::Transform& transform = CameraTransform();
    _cameraMoveElapsedTime += Time::Delta();
    if (_currentTargetAgentTransform) {
        _cameraMoveTargetPosition = _currentTargetAgentTransform->transform.Position();
    }
    const Vector3 aim = _cameraMoveTargetPosition + move.offsetPosition;
    const Vector3 lookPoint = _cameraMoveTargetPosition + move.offsetLookAt;
    const Quaternion look = Math::LookRotation(lookPoint - transform.Position(), Math::UP);

    switch (_currentCameraMoveState) {
    case CameraMoveState::LERP_IN: {
        const float factor = Math::Clamp01(move.lerpInCurve.Evaluate(_cameraMoveElapsedTime / move.lerpInDuration));
        const Vector3 position = _cameraMoveInitialPosition + (aim - _cameraMoveInitialPosition) * factor;
        // A position that is not a number must not reach the transform, since the next frame works
        // out its look rotation from it.
        if (!IsNaN(position)) {
            transform.SetPosition(position);
        }
        transform.SetRotation(Math::Lerp(_cameraMoveInitialRotation, look, factor));
        if (_cameraMoveElapsedTime > move.lerpInDuration) {
            _currentCameraMoveState = CameraMoveState::STAY;
        }
        break;
    }
    case CameraMoveState::STAY:
        // A stay of 0 goes on to the lerp out within this same frame, though the camera is still
        // placed at the aim once. If the lerp out is 0 as well, the move ends here and the camera
        // cuts back to its starting pose.
        if (move.stayDuration == 0) {
            if (move.lerpOutDuration == 0) {
                CancelCameraMove();
                return;
            }
            _currentCameraMoveState = CameraMoveState::LERP_OUT;
        }
        transform.SetPosition(aim);
        transform.SetRotation(look);
        if (_cameraMoveElapsedTime > move.stayDuration) {
            _currentCameraMoveState = CameraMoveState::LERP_OUT;
        }
        break;
    case CameraMoveState::LERP_OUT: {
        if (move.lerpOutDuration == 0) {
            CancelCameraMove();
            return;
        }
        const float factor = Math::Clamp01(move.lerpOutCurve.Evaluate(_cameraMoveElapsedTime / move.lerpOutDuration));
        // The aim still follows a moving target agent here, so the path back bends with it, but it
        // ends at the saved starting position.
        transform.SetPosition(aim + (_cameraMoveInitialPosition - aim) * factor);
        transform.SetRotation(Math::Lerp(look, _cameraMoveInitialRotation, factor));
        if (_cameraMoveElapsedTime > move.lerpOutDuration) {
            CancelCameraMove();
        }
        break;
    }
    case CameraMoveState::NONE:
        break;
    }
}

// Ends a move from whichever phase it is in, putting the camera straight back in the pose it had
// before. It is also the normal end of a finished move. With no move running it must leave the
// camera alone, as the saved pose would be stale.
void BattleCameraView::CancelCameraMove()
{
    if (_currentCameraMoveState == CameraMoveState::NONE) {
        return;
    }
    _currentCameraMoveState = CameraMoveState::NONE;
    _previousCameraMoveState = CameraMoveState::NONE;
    CameraTransform().SetPosition(_cameraMoveInitialPosition);
    CameraTransform().SetRotation(_cameraMoveInitialRotation);
    _cameraMoveElapsedTime = 0;
    _cameraMoveConfig.reset();
    _currentTargetAgentTransform = nullptr;
}

// Shakes

void BattleCameraView::OnCameraShakeConfigsAdded()
{
    std::vector<CameraShakeConfig>& queue = cameraModel->cameraShakeConfigs;
    std::erase_if(queue, [](const CameraShakeConfig& shake) { return shake.IsFinished(); });
    if (_currentCameraShakeConfig) {
        const bool isQueued = std::ranges::any_of(
            queue, [&](const CameraShakeConfig& shake) { return IsSameShake(shake, *_currentCameraShakeConfig); });
        if (!isQueued) {
            _currentCameraShakeConfig.reset();
        }
    }
    if (queue.empty()) {
        return;
    }
    const CameraShakeConfig* candidate = nullptr;
    float best = 0;
    for (const CameraShakeConfig& shake : queue) {
        if (_currentCameraShakeConfig && IsSameShake(shake, *_currentCameraShakeConfig)) {
            continue;
        }
        // On equal intensity the later entry wins, and it also replaces a current shake of the
        // same strength. With 1.0 playing, a new 0.7 is left in the queue and a new 1.0 takes
        // over.
        if (shake.intensity >= best) {
            best = shake.intensity;
            candidate = &shake;
        }
    }
    if (!candidate) {
        return;
    }
    if (_currentCameraShakeConfig && candidate->intensity < _currentCameraShakeConfig->intensity) {
        return;
    }
    _shakeDirection = GetShakeDirection();
    _shakeLoopCount = 0;
    // Copied, because the candidate points into the queue, whose entries move when finished shakes
    // are erased.
    _currentCameraShakeConfig = *candidate;
    _isCameraShaking = true;
}

void BattleCameraView::ShakeStep()
{
    if (!_isCameraShaking) {
        return;
    }
    // Undoes the last frame's shake before adding the next, so the rotations do not pile up. A
    // saved position of zero means that nothing has been saved yet.
    if (_shakeSavedPosition != Math::ZERO) {
        RestoreShakeSavedCameraPositionAndRotation();
    }
    ShakeCamera();
}

void BattleCameraView::RestoreShakeSavedCameraPositionAndRotation()
{
    CameraTransform().SetPosition(_shakeSavedPosition);
    CameraTransform().SetRotation(_shakeSavedRotation);
}

void BattleCameraView::ShakeCamera()
{
    // When the current shake has run out, the queue is asked for another. If there is none, the
    // shaking ends with the camera already back in its saved pose, since ShakeStep restored it
    // first.
    if (!_currentCameraShakeConfig || _currentCameraShakeConfig->IsFinished()) {
        OnCameraShakeConfigsAdded();
    }
    if (!_currentCameraShakeConfig || _currentCameraShakeConfig->IsFinished()) {
        _isCameraShaking = false;
        _shakeSavedPosition = Math::ZERO;
        return;
    }
    Engine::Transform& transform = CameraTransform();
    _shakeSavedPosition = transform.Position();
    _shakeSavedRotation = transform.Rotation();

    const CameraShakeConfig& shake = *_currentCameraShakeConfig;
    const float progression = shake.GetProgression();
    // The fraction of the loop count drives one full sine swing per loop. At a progression of
    // 0.375 with 6 loops this gives 2.25, so the wave is a quarter of the way through its third
    // swing, at its peak of 1.
    const float loops = progression * static_cast<float>(shake.loopCount);
    const float wave = std::sin(TWO_PI * (loops - std::floor(loops)));
    const float strength = shakeStrenghOverTime.Evaluate(progression);
    transform.Rotate(wave * _shakeDirection * shake.intensity * strength);

    // Takes a new direction as each loop begins, close to where the wave crosses 0, so the change
    // does not show as a jerk.
    if (loops > static_cast<float>(_shakeLoopCount)) {
        _shakeLoopCount += 1;
        _shakeDirection = GetShakeDirection();
    }
}

Vector3 BattleCameraView::GetShakeDirection() const
{
    Random& random = Global<Random>();
    const float pitch = random.Value();
    const float yaw = random.Value();
    // Normalized so that the direction does not alter the strength, which comes from the intensity
    // and the curve. The third component is 0, which leaves out roll.
    return Math::Normalize(Vector3(pitch, yaw, 0));
}

} // namespace Halberd
