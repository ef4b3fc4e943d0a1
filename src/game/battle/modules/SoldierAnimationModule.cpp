/*
 * Drives a soldier's animator from what its other modules report: path, target, pose and death.
 * Nothing is bound until the six modules it needs are on the owner. A target together with the
 * wish to strafe runs two steps at the end of each update, one writing the walk direction and one
 * aiming. When the aim angle grows too wide, aiming starts a turn on the spot, which pauses
 * locomotion and passes through the clip's end, a pose state's entry and a reset on a later update
 * before walking resumes.
 */
#include "game/battle/modules/SoldierAnimationModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/animation/SoldierPoseHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace AnimatorHelper;
using Engine::AnimatorStateInfo;
using Quillon::Environment;

/// A soldier farther than this from where a turn interrupted its path, squared, walks on there.
constexpr float SQR_RESUME_DISTANCE = 0.25f;

constexpr char ROTATION_DUMMY[] = "rotation_dummy";

// Maps the range from MIN_BLEND_ANGLE to MAX_BLEND_ANGLE onto -1 to 1 and clamps what lies
// outside. An angle three quarters of the way up gives 2 * 0.75 - 1 = 0.5, and the middle of the
// range gives 0.
float AimBlend(float angle)
{
    return 2 * Math::Clamp01((angle - SoldierAnimationModule::MIN_BLEND_ANGLE) /
                             (SoldierAnimationModule::MAX_BLEND_ANGLE - SoldierAnimationModule::MIN_BLEND_ANGLE)) -
           1;
}

// Zero counts as positive, so multiplying by the result can flip a value but never wipe it out.
float AxisSign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

SoldierAnimationModule::SoldierAnimationModule(Clips deathClips, Clips deadClips)
    : _poseName(SoldierPoseHelper::STAND),
      _deathAnimationClips(std::move(deathClips)),
      _deadAnimationClips(std::move(deadClips)),
      _path(*this)
{
    _horizontalLerp.lerpDuration = LOOK_AT_DURATION;
}

void SoldierAnimationModule::SetupGraphDistance(const GraphCheckerDistance& distances)
{
    _path.SetupDistances(distances);
}

// Binds at once when the owner is complete. Otherwise it listens for added modules and leaves the
// binding to OnModuleAdded, so the order in which modules join does not matter.
void SoldierAnimationModule::Initialize(Environment& environment)
{
    _environment = &environment;
    if (HasAllModules()) {
        BindModules();
        return;
    }
    _isWaitingForModules = true;
    owner->moduleAdded.Bind({this, &SoldierAnimationModule::OnModuleAdded});
}

bool SoldierAnimationModule::HasAllModules() const
{
    return owner->GetModule<Quillon::LocomotionModule>() && owner->GetModule<TargetModule>() &&
           owner->GetModule<Quillon::NavigationModule>() && owner->GetModule<HealthModule>() &&
           owner->GetModule<Quillon::AnimationModule>() && owner->GetModule<Quillon::ArchetypeModule>();
}

void SoldierAnimationModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (!_isWaitingForModules || !HasAllModules()) {
        return;
    }
    // The flag and the listener go first, so a module added later cannot bind everything a second
    // time.
    _isWaitingForModules = false;
    owner->moduleAdded.Unbind({this, &SoldierAnimationModule::OnModuleAdded});
    BindModules();
}

void SoldierAnimationModule::BindModules()
{
    _locomotionModule = owner->GetModule<Quillon::LocomotionModule>();
    _targetModule = owner->GetModule<TargetModule>();
    _navigationModule = owner->GetModule<Quillon::NavigationModule>();
    _healthModule = owner->GetModule<HealthModule>();
    _animationModule = owner->GetModule<Quillon::AnimationModule>();
    _archetypeModule = owner->GetModule<Quillon::ArchetypeModule>();
    // An owner without a body leaves the transform and the animator null, which is why later steps
    // test them before use.
    if (owner->HasBody()) {
        _ownerTransform = owner->actor->sceneObject;
        _ownerAnimator = _ownerTransform->GetComponent<Engine::Animator>();
    }
    _path.Bind(*_locomotionModule, *_animationModule, _ownerTransform.Get(), _ownerAnimator.Get());

    _healthModule->killed.Bind({this, &SoldierAnimationModule::OnKilled});
    _animationModule->poseChanged.Bind({this, &SoldierAnimationModule::OnPoseChanged});
    if (_ownerTransform) {
        // This child sits at the soldier's origin and is turned towards the target in place of the
        // body, so AimTarget can measure an angle without moving the soldier.
        Engine::SceneObject& dummy = Engine::SceneObject::Create(ROTATION_DUMMY, _ownerTransform.Get());
        dummy.transform.SetLocalPosition(Math::ZERO);
        dummy.transform.SetLocalRotation(Math::IDENTITY);
        dummy.SetName(fmt::format("{}_{}", ROTATION_DUMMY, owner->id));
        _rotationTester = &dummy;
    }
    _targetModule->targetAgentChanged.Bind({this, &SoldierAnimationModule::OnTargetAgentChanged});
    _locomotionModule->pathChanged.Bind({this, &SoldierAnimationModule::OnPathChanged});
    BindWatcher();
    // The target may have been chosen before this module listened, so the handler is run once by
    // hand to start from the present one.
    OnTargetAgentChanged(*_targetModule);
    _locomotionModule->stopped.Bind({this, &SoldierAnimationModule::OnLocomotionStopped});
}

// Listens to the first watcher of the first animator only. Without an animator or a watcher the
// path hears no states, and the rest of the module still works.
void SoldierAnimationModule::BindWatcher()
{
    Engine::Animator* animator = _animationModule->GetAnimator(0);
    if (!animator) {
        return;
    }
    const std::vector<Quillon::StateMachineWatcher*> watchers = animator->GetBehaviours<Quillon::StateMachineWatcher>();
    if (watchers.empty()) {
        return;
    }
    _stateMachineWatcher = watchers.front();
    _stateMachineWatcher->stateEnter.Bind({this, &SoldierAnimationModule::OnStateEnter});
    _stateMachineWatcher->stateUpdate.Bind({this, &SoldierAnimationModule::OnStateUpdate});
    _stateMachineWatcher->stateExit.Bind({this, &SoldierAnimationModule::OnStateExit});
    _stateMachineWatcher->destroyed.Bind({this, &SoldierAnimationModule::OnWatcherDestroyed});
    SetHearingTrackedStates(true);
}

// Uses the watcher unchecked, so callers must hold one. Both BindWatcher and UnbindWatcher make
// sure of that.
void SoldierAnimationModule::SetHearingTrackedStates(bool isHearing)
{
    for (const int hash : _path.TrackedStates()) {
        _stateMachineWatcher->SetHearing(*this, hash, isHearing);
    }
    if (isHearing) {
        _path.ReportCycles();
    }
}

// Asks to hear each of the tracker's states from the tracker's own normalized limit onwards.
// Without a watcher the request is dropped.
void SoldierAnimationModule::HearCyclesFrom(const AnimationTracker& tracker)
{
    if (!_stateMachineWatcher) {
        return;
    }
    for (const int hash : tracker.hash) {
        _stateMachineWatcher->SetHearingFrom(*this, hash, tracker.normalizeLimit());
    }
}

void SoldierAnimationModule::UnbindWatcher()
{
    if (_stateMachineWatcher) {
        // Hearing is switched off through the watcher, so this has to come before the handle is
        // cleared.
        SetHearingTrackedStates(false);
        _stateMachineWatcher->stateEnter.UnbindAll(this);
        _stateMachineWatcher->stateUpdate.UnbindAll(this);
        _stateMachineWatcher->stateExit.UnbindAll(this);
        _stateMachineWatcher->destroyed.UnbindAll(this);
    }
    _stateMachineWatcher = nullptr;
}

void SoldierAnimationModule::OnWatcherDestroyed()
{
    // UnbindWatcher clears the member, so the old watcher is remembered here for the comparison
    // below.
    const Handle<Quillon::StateMachineWatcher> old = _stateMachineWatcher;
    UnbindWatcher();
    Engine::Animator* animator = _animationModule ? _animationModule->GetAnimator(0) : nullptr;
    if (!animator) {
        return;
    }
    const std::vector<Quillon::StateMachineWatcher*> watchers = animator->GetBehaviours<Quillon::StateMachineWatcher>();
    // The animator may still list the watcher that is being destroyed. Binding happens only when
    // the first one listed is a different one.
    if (!watchers.empty() && watchers.front() != old.Get()) {
        BindWatcher();
    }
}

// The animator's states, which the path hears

void SoldierAnimationModule::OnStateEnter(Engine::Animator&, const AnimatorStateInfo& info)
{
    _path.OnStateEnter(info);
}

void SoldierAnimationModule::OnStateUpdate(Engine::Animator&, const AnimatorStateInfo& info)
{
    _path.OnStateUpdate(info);
}

void SoldierAnimationModule::OnStateExit(Engine::Animator&, const AnimatorStateInfo& info)
{
    _path.OnStateExit(info);
}

// Paths

void SoldierAnimationModule::OnPathChanged(Quillon::LocomotionModule& locomotion)
{
    if (!locomotion.GetActor()) {
        return;
    }
    const Ref<GraphChecker::Path>& path = locomotion.CurrentPath();
    // A path that arrives during a turn is not planned. Its last point is kept instead, and
    // OnTurnReset asks for a way there once the turn is over. A null or empty path clears the kept
    // point.
    if (IsWaitingTurnOnSpot()) {
        locomotion.CancelRestore();
        const bool hasPoint = path && path->GetNumNodes() > 0;
        _pathDestinationBeforeTurn =
            hasPoint ? std::optional(path->PresentNodes().back()->content) : std::optional<Vector3>();
        return;
    }
    // A sprinting soldier's path is not planned, though the pace below is still set.
    if (_ownerTransform && path && !_wantSprint) {
        _path.Plan(path, _ownerTransform->transform.Position(), _wantStraf, _targetAgent.Get());
    }
    if (_ownerAnimator) {
        // The pace depends only on there being a path: even one without nodes gives 1, and null
        // gives 0.
        _ownerAnimator->SetInteger(INT_PACE, path ? 1 : 0);
    }
}

void SoldierAnimationModule::OnLocomotionStopped(Quillon::LocomotionModule&)
{
    _path.OnLocomotionStopped();
}

void SoldierAnimationModule::OnWalkCorrected()
{
    // The strafing step hands the corrected stride to the animator, which a walk straight ahead needs as much as a
    // strafe does: it runs once whether or not the soldier strafes.
    if (_environment) {
        MoveStrafing(*_environment);
    }
}

// Without a kept point OnTurnReset asks for no path of its own to where the soldier was heading
// before the turn.
void SoldierAnimationModule::ForgetDestinationBeforeTurn()
{
    _pathDestinationBeforeTurn.reset();
}

void SoldierAnimationModule::WalkOnce(float x, float z, float distance, std::optional<Vector3> destination)
{
    _path.WalkOnce(x, z, distance, destination);
}

void SoldierAnimationModule::FollowNewPath(const std::vector<Vector3>& waypoints, bool)
{
    _path.Follow(waypoints);
}

void SoldierAnimationModule::StopSoldier()
{
    _locomotionModule->Stop();
}

void SoldierAnimationModule::SetApplyRootMotion(bool isApplied)
{
    if (_ownerAnimator) {
        _ownerAnimator->applyRootMotion = isApplied;
    }
}

// Starting switches the pose directly, while ending only sets a bool for the animator to act on.
// Both need the animation module, so BindModules must have run.
void SoldierAnimationModule::SetWantSprint(bool value)
{
    _wantSprint = value;
    if (value) {
        _animationModule->SwitchPose(SoldierPoseHelper::SPRINT);
    } else {
        _animationModule->SetBool(BOOL_EXIT_SPRINT, true);
    }
}

// Target, strafing and aim

void SoldierAnimationModule::OnTargetAgentChanged(TargetModule& target)
{
    // A turn in progress was measured against the previous target, so it is broken off before the
    // new one is taken.
    InterruptTurn();
    // The listener has to leave the old target before the handle is overwritten, or that agent's
    // later removal would clear the new target.
    if (_targetAgent) {
        _targetAgent->removed.UnbindAll(this);
    }
    _targetAgent = target.TargetAgent();
    if (!_targetAgent) {
        _targetTransform = nullptr;
        _locomotionModule->ToggleMoveLookingAt(nullptr);
    } else if (!_targetAgent->HasBody()) {
        // Its scene object stays looked at until another target comes.
        _targetAgent = nullptr;
    } else {
        _targetTransform = _targetAgent->actor->sceneObject;
        _targetAgent->removed.Bind({this, &SoldierAnimationModule::OnTargetRemoved});
    }
    UpdateStrafing();
    UpdateAiming();
}

// Lets go of the target without waiting for the target module to name another. Unlike a change of
// target, this does not interrupt a turn, which runs to its end.
void SoldierAnimationModule::OnTargetRemoved(Quillon::Agent& target)
{
    target.removed.UnbindAll(this);
    _targetAgent = nullptr;
    _targetTransform = nullptr;
    _locomotionModule->ToggleMoveLookingAt(nullptr);
    UpdateStrafing();
    UpdateAiming();
}

// The wish alone starts nothing: both updates also require a target transform, so the order in
// which wish and target arrive does not matter.
void SoldierAnimationModule::SetWantStraf(bool value)
{
    _wantStraf = value;
    UpdateStrafing();
    UpdateAiming();
}

void SoldierAnimationModule::UpdateStrafing()
{
    // Facing the target is suspended during a turn on the spot, which would otherwise compete with
    // it for the body's rotation. OnTurnReset calls this method again to restore it.
    const bool facesTarget = !IsWaitingTurnOnSpot() && _targetTransform && _wantStraf;
    _locomotionModule->ToggleMoveLookingAt(facesTarget ? _targetTransform : nullptr);
    if (!_environment) {
        return;
    }
    // The turn is left out of this test on purpose of the binding: the step stays bound through a
    // turn, and `_isStrafing` pairs each bind with one unbind.
    const bool strafes = _targetTransform && _wantStraf;
    if (strafes && _ownerTransform && !_isStrafing) {
        _isStrafing = true;
        _environment->updateEnded.Bind({this, &SoldierAnimationModule::MoveStrafing});
    } else if (!strafes && _isStrafing) {
        _isStrafing = false;
        _environment->updateEnded.Unbind({this, &SoldierAnimationModule::MoveStrafing});
    }
}

void SoldierAnimationModule::UpdateAiming()
{
    if (!_environment) {
        return;
    }
    // The same condition as for strafing, with its own flag, so repeated calls neither bind twice
    // nor release what was not bound.
    const bool aims = _targetTransform && _wantStraf;
    if (aims && !_isAiming) {
        _isAiming = true;
        if (owner->HasBody()) {
            owner->actor->completeLookAt.Bind({this, &SoldierAnimationModule::OnCompleteLookAt});
        }
        _environment->updateEnded.Bind({this, &SoldierAnimationModule::AimTarget});
    } else if (!aims && _isAiming) {
        _isAiming = false;
        if (owner->actor) {
            owner->actor->completeLookAt.UnbindAll(this);
        }
        _environment->updateEnded.Unbind({this, &SoldierAnimationModule::AimTarget});
    }
}

// Expresses the actor's direction in the body's own axes and writes each axis twice, plain and
// scaled by the path's blend. A local x of 0.8 with a blend of 0.5 is written as 0.8 and 0.4.
void SoldierAnimationModule::MoveStrafing(Environment&)
{
    if (!_ownerTransform || !owner->actor || !_ownerAnimator) {
        return;
    }
    const Engine::Transform& body = _ownerTransform->transform;
    Vector3 local = body.InverseTransformDirection(owner->actor->Direction());
    // The sign of the body's own axis, seen in the same local frame, keeps positive values
    // pointing along that axis. If it came out as -1, a local x of -0.5 would become 0.5.
    local.x *= AxisSign(body.InverseTransformDirection(body.Right()).x);
    local.z *= AxisSign(body.InverseTransformDirection(body.Forward()).z);
    const float blend = _path.graphChecker().pathBlendDirection().blend;
    _ownerAnimator->SetFloat(FLOAT_X_DIR, local.x);
    _ownerAnimator->SetFloat(FLOAT_X_DIR_BLEND, local.x * blend);
    _ownerAnimator->SetFloat(FLOAT_Z_DIR, local.z);
    _ownerAnimator->SetFloat(FLOAT_Z_DIR_BLEND, local.z * blend);
}

// Runs at the end of every update while aiming. It measures the angle to the target and then
// either blends the aim towards it or, when the angle is too wide, brings the soldier to a halt
// and starts a turn.
void SoldierAnimationModule::AimTarget(Environment&)
{
    if (!_ownerTransform) {
        LiveLogger::LogWarning(fmt::format("StrafingModule owner {} has no more transform at {} {}", owner->id,
                                           Engine::Time::FrameCount(), Engine::Time::RealTime()));
        return;
    }
    if (!_targetTransform || !_targetModule->TargetAgent() || !_targetModule->TargetAgent()->HasBody() ||
        _ignoreLookAt || !_rotationTester) {
        return;
    }

    const Engine::Transform& body = _ownerTransform->transform;
    Vector3 aimPoint = _targetTransform->transform.Position();
    // The aim point is brought to the body's height, so a target above or below adds no pitch and
    // only the turn about the vertical axis is measured.
    aimPoint.y = body.Position().y;
    _rotationTester->transform.LookAt(aimPoint);
    const float angle = Math::SignedAngle(body.Forward(), _rotationTester->transform.Forward(), Math::UP);

    const bool isDeploying = _archetypeModule->HasTag(TagHelper::DEPLOY);
    // The aim is blended without a turn in three cases: the angle is small enough, a turn is
    // already awaited, or the soldier is deploying and must not turn on the spot.
    if (std::abs(angle) < ANGLE_LIMIT_FOR_TURN_ON_SPOT || IsWaitingTurnOnSpot() || isDeploying) {
        _ownerAnimator->SetFloat(FLOAT_BLEND_VERTICAL, 0);
        _horizontalLerp.Set(AimBlend(angle), Engine::Time::Now());
    } else {
        // A moving soldier is stopped first. One that already stands has nothing to stop, so the
        // path is told directly.
        if (_locomotionModule->Running()) {
            _locomotionModule->Stop();
        } else {
            OnLocomotionStopped(*_locomotionModule);
        }
        // Until the path reports that it has stopped, no turn starts. The next update measures the
        // angle afresh and tries again.
        if (_path.IsStopped()) {
            const Ref<GraphChecker::Path>& path = _locomotionModule->CurrentPath();
            const bool hasPoint = path && path->GetNumNodes() > 0;
            // The last point is kept before TurnOnSpot pauses locomotion, so that OnTurnReset can
            // send the soldier on to it.
            _pathDestinationBeforeTurn =
                hasPoint ? std::optional(path->PresentNodes().back()->content) : std::optional<Vector3>();
            _ownerAnimator->SetFloat(FLOAT_BLEND_VERTICAL, 0);
            _rotationTester->transform.SetRotation(Math::IDENTITY);
            // The tests run from the widest limit down, because an angle that reaches the widest
            // also reaches the narrower ones. The half turn uses the same clips and the same bool
            // for both sides.
            if (std::abs(angle) >= ANGLE_LIMIT_FOR_180_TURN_ON_SPOT) {
                TurnOnSpot(angle, LEFT_180, LEFT_180, 180, BOOL_TURN_180, BOOL_TURN_180);
            } else if (std::abs(angle) >= ANGLE_LIMIT_FOR_90_TURN_ON_SPOT) {
                TurnOnSpot(angle, LEFT_90, RIGHT_90, 90, BOOL_TURN_90L, BOOL_TURN_90R);
            } else {
                TurnOnSpot(angle, LEFT_45, RIGHT_45, 45, BOOL_TURN_45L, BOOL_TURN_45R);
            }
        }
    }
    // This also runs in the update that starts a turn, so the blend begins moving towards the rest
    // angle that TurnOnSpot has just set.
    if (_ownerAnimator) {
        _ownerAnimator->SetFloat(FLOAT_BLEND_HORIZONTAL, _horizontalLerp.Get(Engine::Time::Now()));
    }
}

void SoldierAnimationModule::StopLookAtSystem(bool isStopped)
{
    _ignoreLookAt = isStopped;
    if (isStopped) {
        // AimTarget returns early while the system is stopped and writes nothing, so the
        // animator's value has to be zeroed here along with the lerp.
        _horizontalLerp.Set(0, Engine::Time::Now());
        if (_ownerAnimator) {
            _ownerAnimator->SetFloat(FLOAT_BLEND_HORIZONTAL, 0);
        }
    }
}

// Once the actor has finished turning, asks for a new way to the end of its current path, unless a
// path is already running or the end is close. The limit is a squared distance: 0.4 units away
// gives 0.16 and the soldier stays, 0.6 gives 0.36 and it walks.
void SoldierAnimationModule::OnCompleteLookAt(Quillon::Actor&)
{
    const Ref<GraphChecker::Path>& path = _locomotionModule->CurrentPath();
    if (!path || path->GetNumNodes() == 0 || !_ownerTransform || _path.graphChecker().isPathRunning()) {
        return;
    }
    const Vector3 end = path->PresentNodes().back()->content;
    if (Math::LengthSquared(end - _ownerTransform->transform.Position()) > SQR_RESUME_DISTANCE) {
        RequestPathTo(end);
    }
}

void SoldierAnimationModule::RequestPathTo(Vector3 point)
{
    if (_navigationModule) {
        _navigationModule->FindPathTo(point, true);
    }
}

// Turns on the spot

void SoldierAnimationModule::TurnOnSpot(float angle, TurnNames left, TurnNames right, float turnAngle, int leftBool,
                                        int rightBool)
{
    // Comes first because it sets the aim blend to 0, which would overwrite the rest angle set at
    // the end of this method.
    StopLookAtSystem(true);
    // Paired with the Resume in OnTurnReset.
    _locomotionModule->Pause();

    // A negative angle is to the left, and exactly zero counts as left too.
    const bool isLeft = angle <= 0;
    const TurnNames names = isLeft ? left : right;
    // The names are kept because removing the listeners later needs the same ones.
    _waitTurnAnimationNames = {std::string(names[0]), std::string(names[1])};
    const int turnBool = isLeft ? leftBool : rightBool;
    SetWaitTurnOnSpot(turnBool);

    const Quillon::AnimationModule::StateListener ended{this, &SoldierAnimationModule::OnTurnAnimationEnded};
    // Either of the two clips may be the one that plays, so both are listened to, and the first to
    // end releases both.
    _animationModule->BindAnimationClipEnded(_waitTurnAnimationNames[0], 1, ended);
    _animationModule->BindAnimationClipEnded(_waitTurnAnimationNames[1], 1, ended);
    if (_ownerAnimator) {
        _ownerAnimator->SetBool(turnBool, true);
        _ownerAnimator->SetTrigger(TRIGGER_TURN);
    }

    // What the clip leaves over is handed to the aim. An angle of -100 with a turn of 90 leaves
    // -10, and 100 leaves 10.
    const float rest = isLeft ? angle + turnAngle : angle - turnAngle;
    _horizontalLerp.Set(AimBlend(rest), Engine::Time::Now());
}

// Starts the wait with the turn's bool and ends it with the empty hash. Listeners are told only
// when the value really changes, so ending a wait twice is silent.
void SoldierAnimationModule::SetWaitTurnOnSpot(int turnBool)
{
    if (_waitTurnOnSpot == turnBool) {
        return;
    }
    _waitTurnOnSpot = turnBool;
    soldierTurnOnSpotChangedHandler.Execute(*this);
}

// The second stage of a turn. The clip is over, but the turn counts as finished only when the
// animator has entered the standing or crouching state.
void SoldierAnimationModule::OnTurnAnimationEnded(Quillon::AnimationModule& module, int, const std::string&)
{
    const Quillon::AnimationModule::StateListener ended{this, &SoldierAnimationModule::OnTurnAnimationEnded};
    for (const std::string& name : _waitTurnAnimationNames) {
        if (!name.empty() && module.HasAnimationClipEnded(name, ended)) {
            module.UnbindAnimationClipEnded(name, ended);
        }
    }
    const Quillon::AnimationModule::StateListener entered{this, &SoldierAnimationModule::OnTurnStateEntered};
    // These listeners are in place before the bool below is cleared, so the state entry that may
    // follow is not missed.
    module.BindAnimationChanged(STAND_FULL_NAME, entered);
    module.BindAnimationChanged(CROUCH_FULL_NAME, entered);
    if (_ownerAnimator) {
        _ownerAnimator->SetBool(_waitTurnOnSpot, false);
        _ownerAnimator->ResetTrigger(TRIGGER_TURN);
    }
}

// Whichever of the two states comes first ends the wait for both.
void SoldierAnimationModule::OnTurnStateEntered(Quillon::AnimationModule& module, int, const std::string&)
{
    const Quillon::AnimationModule::StateListener entered{this, &SoldierAnimationModule::OnTurnStateEntered};
    module.UnbindAnimationChanged(STAND_FULL_NAME, entered);
    module.UnbindAnimationChanged(CROUCH_FULL_NAME, entered);
    ResetTurn();
}

// Covers both stages of a turn, the wait for the clip's end and the wait for the state. Each
// listener is looked up before it is removed, since only one stage's listeners may be present.
void SoldierAnimationModule::UnbindTurnCallbacks()
{
    if (!_animationModule) {
        return;
    }
    const Quillon::AnimationModule::StateListener ended{this, &SoldierAnimationModule::OnTurnAnimationEnded};
    for (const std::string& name : _waitTurnAnimationNames) {
        if (!name.empty() && _animationModule->HasAnimationClipEnded(name, ended)) {
            _animationModule->UnbindAnimationClipEnded(name, ended);
        }
    }
    const Quillon::AnimationModule::StateListener entered{this, &SoldierAnimationModule::OnTurnStateEntered};
    for (const char* name : {STAND_FULL_NAME, CROUCH_FULL_NAME}) {
        if (_animationModule->HasAnimationChanged(name, entered)) {
            _animationModule->UnbindAnimationChanged(name, entered);
        }
    }
}

// Puts the reset off to an update of the environment, and until then the turn still counts as
// awaited. The pending flag keeps a second request, such as another change of target, from binding
// the reset twice.
void SoldierAnimationModule::ResetTurn()
{
    if (_isTurnResetPending || !_environment) {
        return;
    }
    _isTurnResetPending = true;
    _environment->updated.Bind({this, &SoldierAnimationModule::OnTurnReset});
}

void SoldierAnimationModule::OnTurnReset(Environment& environment)
{
    // Runs once for each request. Clearing the flag before the checks below lets a later turn ask
    // again even if this one returns early.
    environment.updated.Unbind({this, &SoldierAnimationModule::OnTurnReset});
    _isTurnResetPending = false;
    // The owner may have been removed between the request and this update.
    if (!owner || !owner->GetEnvironment()) {
        LiveLogger::LogError("SoldierAnimation Module : owner is outdated");
        return;
    }
    if (!_locomotionModule) {
        LiveLogger::LogError("SoldierAnimation Module : " + owner->Name() + " has no locomotion module");
        return;
    }

    // The wait has to end before the calls below: UpdateStrafing would otherwise keep the soldier
    // from facing its target, and OnPathChanged would store a requested path's end instead of
    // planning the path.
    SetWaitTurnOnSpot(Engine::EMPTY_ANIMATION_HASH);
    _waitTurnAnimationNames = {};
    StopLookAtSystem(false);
    UpdateAiming();
    UpdateStrafing();
    if (owner->actor) {
        OnCompleteLookAt(*owner->actor);
    }
    _locomotionModule->Resume();

    // The exchange empties the kept point, so it is used for one turn only.
    const std::optional<Vector3> destination = std::exchange(_pathDestinationBeforeTurn, std::nullopt);
    // Checked after the Resume: if the old path runs again, or the point is within half a unit, no
    // new path is needed.
    if (destination && _ownerTransform && !_locomotionModule->Running() &&
        Math::LengthSquared(*destination - _ownerTransform->transform.Position()) > SQR_RESUME_DISTANCE) {
        RequestPathTo(*destination);
    }
}

// Breaks a turn off before its clip ends. The listeners go first, so the abandoned clip cannot
// carry the turn to its next stage, and the usual reset then restores aim and locomotion.
void SoldierAnimationModule::InterruptTurn()
{
    if (!IsWaitingTurnOnSpot()) {
        return;
    }
    UnbindTurnCallbacks();
    if (_ownerAnimator) {
        _ownerAnimator->SetBool(_waitTurnOnSpot, false);
        _ownerAnimator->ResetTrigger(TRIGGER_TURN);
    }
    ResetTurn();
}

// Clears the bool of every kind of turn, not just the awaited one, and ends the wait at once
// instead of going through ResetTurn.
void SoldierAnimationModule::CancelTurnOnSpot()
{
    if (_ownerAnimator) {
        for (const int turnBool : {BOOL_TURN_90R, BOOL_TURN_90L, BOOL_TURN_45R, BOOL_TURN_45L, BOOL_TURN_180}) {
            _ownerAnimator->SetBool(turnBool, false);
        }
        _ownerAnimator->ResetTrigger(TRIGGER_TURN);
    }
    SetWaitTurnOnSpot(Engine::EMPTY_ANIMATION_HASH);
    _waitTurnAnimationNames = {};
}

// Poses and death

void SoldierAnimationModule::OnPoseChanged(Quillon::AnimationModule& module, int animatorId,
                                           const std::string& poseName)
{
    _poseName = poseName;
    // The end of a turn is recognised by the standing or crouching state, so a change to any other
    // pose breaks the turn off.
    if (poseName != SoldierPoseHelper::CROUCH && poseName != SoldierPoseHelper::STAND) {
        InterruptTurn();
    }
    // The first animator may not have taken a pose yet when another one switches.
    const auto& wrappers = module.animationCollection->animatorWrappers;
    if (animatorId < 0 || animatorId >= Count(wrappers) || !wrappers.front().currentPose) {
        return;
    }
    // The first animator's pose name is looked up in the list of the animator that changed. If it
    // is the second entry there, the index becomes 1; if it is not listed, the previous index
    // stays.
    const std::string& firstPose = module.GetCurrentPoseName(0);
    const std::vector<Quillon::AnimationPose>& poses = wrappers[animatorId].poses;
    for (int index = 0; index < Count(poses); ++index) {
        if (poses[index].name == firstPose) {
            _poseIndex = index;
            return;
        }
    }
}

void SoldierAnimationModule::OnKilled(HealthModule&)
{
    OverrideDeathAnimations();
}

// The pose index picks from both lists alike: index 1 takes the second death clip and the second
// dead clip, so the two lists must be in the same pose order.
void SoldierAnimationModule::OverrideDeathAnimations()
{
    // Without clips for the pose the graph's own death plays; the death itself must go on.
    if (!_animationModule || _poseIndex >= Count(_deathAnimationClips) || _poseIndex >= Count(_deadAnimationClips)) {
        return;
    }
    _animationModule->OverrideAnimations(0, {"Soldier_Death", "Soldier_Dead"},
                                         {_deathAnimationClips[_poseIndex], _deadAnimationClips[_poseIndex]});
}

// Life cycle

void SoldierAnimationModule::Reset()
{
    AbstractModule::Reset();
    // Each handle is tested because a reset can come before BindModules has filled them.
    if (_environment) {
        _environment->updateEnded.UnbindAll(this);
        _environment->updated.UnbindAll(this);
        _environment->frameUpdated.UnbindAll(this);
    }
    // The binding that would have cleared this flag was just removed. Left set, it would make
    // ResetTurn refuse every later request.
    _isTurnResetPending = false;
    if (_targetModule) {
        _targetModule->targetAgentChanged.UnbindAll(this);
    }
    if (_healthModule) {
        _healthModule->killed.UnbindAll(this);
    }
    if (_animationModule) {
        _animationModule->poseChanged.UnbindAll(this);
    }
    // Needs the animation module and the stored clip names, so both must still be there.
    UnbindTurnCallbacks();
    if (_locomotionModule) {
        _locomotionModule->pathChanged.UnbindAll(this);
        _locomotionModule->stopped.UnbindAll(this);
    }
    UnbindWatcher();
    if (owner && owner->actor) {
        owner->actor->completeLookAt.UnbindAll(this);
    }
    if (_targetAgent) {
        _targetAgent->removed.UnbindAll(this);
    }
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    // The steps were unbound above, so the flags must follow, or UpdateStrafing and UpdateAiming
    // would take them for still bound.
    _isStrafing = false;
    _isAiming = false;
}

void SoldierAnimationModule::OnDispose()
{
    AbstractModule::OnDispose();
    // Reset unbinds through the handles that are cleared below, so it has to run first.
    Reset();
    _locomotionModule = nullptr;
    _targetModule = nullptr;
    _navigationModule = nullptr;
    _healthModule = nullptr;
    _archetypeModule = nullptr;
    _animationModule = nullptr;
    _path.Dispose();
    _targetAgent = nullptr;
    _targetTransform = nullptr;
    _ownerTransform = nullptr;
    _ownerAnimator = nullptr;
    _rotationTester = nullptr;
    // Reset leaves the module's own signals alone, so their listeners last until disposal.
    soldierMovementStopped.Dispose();
    soldierTurnOnSpotChangedHandler.Dispose();
    _deathAnimationClips.clear();
    _deadAnimationClips.clear();
}

} // namespace Halberd
