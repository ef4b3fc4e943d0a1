#include "game/battle/modules/SoldierAnimationModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/object/Global.h"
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

/// How nearly straight ahead a single step must lead to be a fast walk: |1 - cos| below this.
constexpr float STRAIGHT_AHEAD = 0.25f;

constexpr char TRANSITION_CROUCH_TO_STAND[] = "Crouch_To_Stand";
constexpr char ROTATION_DUMMY[] = "rotation_dummy";

float AimBlend(float angle)
{
    return 2 * Math::Clamp01((angle - SoldierAnimationModule::MIN_BLEND_ANGLE) /
                             (SoldierAnimationModule::MAX_BLEND_ANGLE - SoldierAnimationModule::MIN_BLEND_ANGLE)) -
           1;
}

float AxisSign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

SoldierAnimationModule::SoldierAnimationModule(Clips deathClips, Clips deadClips)
    : _poseName(SoldierPoseHelper::STAND),
      _deathAnimationClips(std::move(deathClips)),
      _deadAnimationClips(std::move(deadClips)),
      _walkAnimationTracker({WALK_BLEND_LEFT_FOOT, WALK_BLEND_RIGHT_FOOT}, "walk"),
      _fastWalkAnimationTracker({FAST_WALK_HASH}, "fast_walk")
{
    _horizontalLerp.lerpDuration = LOOK_AT_DURATION;

    const std::pair<int, const char*> singles[] = {
        {RUN_START_HASH, "run_start"},
        {RUN_CYCLE_HASH, "run_cycle"},
        {RUN_STOP_HASH, "run_stop"},
        {RUN_TO_SLOW_RUN_HASH, "run_to_slow_run"},
        {SLOW_RUN_START_HASH, "slow_run_start"},
        {SLOW_RUN_CYCLE_HASH, "slow_run_cycle"},
        {SLOW_RUN_STOP_HASH, "slow_run_stop"},
        {WALK_NEUTRAL_ENTER_HASH, "walk_neutral_enter"},
        {WALK_NEUTRAL_HASH, "walk_neutral"},
        {STAND_HASH, "stand"},
        {WALK_SUB_STATE_MACHINE, "substate"},
        {CROUCH_HASH, "crouch"},
    };
    // The map points into the list, which therefore never grows after this.
    _stateTrackers.reserve(std::size(singles));
    for (const auto& [hash, name] : singles) {
        _stateTrackers.emplace_back(std::vector{hash}, name);
        _animationTrackers.Set(hash, &_stateTrackers.back());
    }
    _animationTrackers.Set(WALK_BLEND_LEFT_FOOT, &_walkAnimationTracker);
    _animationTrackers.Set(WALK_BLEND_RIGHT_FOOT, &_walkAnimationTracker);
    _animationTrackers.Set(FAST_WALK_HASH, &_fastWalkAnimationTracker);
}

void SoldierAnimationModule::SetupGraphDistance(const GraphCheckerDistance& distances)
{
    graphCheckerDistance = distances;
    _graphChecker.SetupDistance(distances);
}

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
    if (owner->HasBody()) {
        _ownerTransform = owner->actor->sceneObject;
        _ownerAnimator = _ownerTransform->GetComponent<Engine::Animator>();
    }
    _graphChecker.currentAgent = owner;

    _healthModule->killed.Bind({this, &SoldierAnimationModule::OnKilled});
    _animationModule->poseChanged.Bind({this, &SoldierAnimationModule::OnPoseChanged});
    if (_ownerTransform) {
        Engine::SceneObject& dummy = Engine::SceneObject::Create(ROTATION_DUMMY, _ownerTransform.Get());
        dummy.transform.SetLocalPosition(Math::ZERO);
        dummy.transform.SetLocalRotation(Math::IDENTITY);
        dummy.name = fmt::format("{}_{}", ROTATION_DUMMY, owner->id);
        _rotationTester = &dummy;
    }
    _targetModule->targetAgentChanged.Bind({this, &SoldierAnimationModule::OnTargetAgentChanged});
    _locomotionModule->pathChanged.Bind({this, &SoldierAnimationModule::OnPathChanged});
    _animatorIsInStoppedState = true;
    BindWatcher();
    OnTargetAgentChanged(*_targetModule);
    _locomotionModule->stopped.Bind({this, &SoldierAnimationModule::OnLocomotionStopped});
}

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

void SoldierAnimationModule::SetHearingTrackedStates(bool isHearing)
{
    for (const auto& [hash, tracker] : _animationTrackers) {
        _stateMachineWatcher->SetHearing(*this, hash, isHearing);
    }
}

void SoldierAnimationModule::UnbindWatcher()
{
    if (_stateMachineWatcher) {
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
    const Handle<Quillon::StateMachineWatcher> old = _stateMachineWatcher;
    UnbindWatcher();
    Engine::Animator* animator = _animationModule ? _animationModule->GetAnimator(0) : nullptr;
    if (!animator) {
        return;
    }
    const std::vector<Quillon::StateMachineWatcher*> watchers = animator->GetBehaviours<Quillon::StateMachineWatcher>();
    if (!watchers.empty() && watchers.front() != old.Get()) {
        BindWatcher();
    }
}

const AnimationTracker* SoldierAnimationModule::TryGetAnimationTracker(const AnimatorStateInfo& info) const
{
    return _animationTrackers.GetOr(info.fullPathHash, nullptr);
}

// The animator's states

void SoldierAnimationModule::OnStateEnter(Engine::Animator&, const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    if (!tracker) {
        return;
    }
    _animatorIsInStoppedState = false;
    tracker->ResetIfSingleHash();

    switch (info.fullPathHash) {
    case RUN_START_HASH:
        if (_graphChecker.runCycleCount() == 0) {
            SwitchPose(SoldierPoseHelper::WALK);
        }
        break;
    case RUN_STOP_HASH:
    case SLOW_RUN_STOP_HASH:
        NextGait();
        break;
    case SLOW_RUN_START_HASH:
    case RUN_TO_SLOW_RUN_HASH:
        if (_graphChecker.slowRunCycleCount() == 0) {
            NextGait();
        }
        break;
    case STAND_HASH:
        OnStandEntered();
        break;
    case CROUCH_HASH:
        if (_graphChecker.isPathRunning()) {
            PathAnimationPlayedHandler();
        }
        MarkStopped();
        SwitchPose(SoldierPoseHelper::CROUCH);
        break;
    default:
        break;
    }
}

void SoldierAnimationModule::OnStandEntered()
{
    MarkStopped();
    const bool wantsCrouch = _ownerAnimator && _ownerAnimator->GetBool(BOOL_POSE_CROUCH);
    SwitchPose(SoldierPoseHelper::STAND);
    const bool isGettingUp = _ownerAnimator && _ownerAnimator->IsInTransition(0, TRANSITION_CROUCH_TO_STAND);

    if (!_graphChecker.isPathRunning() || IsWaitingTurnOnSpot()) {
        if (wantsCrouch && !isGettingUp) {
            SwitchPose(SoldierPoseHelper::CROUCH);
        }
        return;
    }
    // Getting up out of cover starts the path; reaching the stand state from a gait ends it.
    if (isGettingUp) {
        SwitchToFirstGait();
        return;
    }
    PathAnimationPlayedHandler();
    // A cover taken while the last steps played, or as the soldier stopped, keeps it crouched.
    if (wantsCrouch) {
        SwitchPose(SoldierPoseHelper::CROUCH);
    }
}

void SoldierAnimationModule::MarkStopped()
{
    _animatorIsInStoppedState = true;
    soldierMovementStopped.Execute(*this);
}

void SoldierAnimationModule::OnStateUpdate(Engine::Animator&, const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    if (!tracker || !_ownerTransform || info.normalizedTime <= tracker->normalizeLimit()) {
        return;
    }
    // A looping state counts one step for every cycle that it begins.
    tracker->AddStep();
    const int steps = tracker->startCount();

    switch (info.fullPathHash) {
    case RUN_CYCLE_HASH:
        if (steps >= _graphChecker.runCycleCount()) {
            if (_graphChecker.playMinmumSlowRun()) {
                SwitchPose(SoldierPoseHelper::SLOW_RUN);
            } else if (_graphChecker.fastWalkCycleCount() == 0) {
                SwitchPose(SoldierPoseHelper::WALK);
            } else {
                SwitchPose(SoldierPoseHelper::FAST_WALK);
            }
        }
        break;
    case SLOW_RUN_CYCLE_HASH:
        if (steps >= _graphChecker.slowRunCycleCount() && _ownerAnimator &&
            !_ownerAnimator->GetBool(BOOL_POSE_STRAFING)) {
            SwitchPose(_graphChecker.fastWalkCycleCount() == 0 ? SoldierPoseHelper::WALK
                                                               : SoldierPoseHelper::FAST_WALK);
        }
        break;
    case WALK_BLEND_LEFT_FOOT:
    case WALK_BLEND_RIGHT_FOOT:
        if (steps % 4 == 0) {
            CorectWalkPath();
        }
        if (steps >= _graphChecker.walkCycleCount() && _ownerAnimator && _ownerAnimator->GetBool(BOOL_POSE_STRAFING)) {
            _ownerAnimator->SetBool(BOOL_POSE_STRAFING, false);
            _ownerAnimator->SetInteger(INT_PACE, 0);
        }
        break;
    case FAST_WALK_HASH:
        if (steps < _graphChecker.fastWalkCycleCount()) {
            break;
        }
        if (_graphChecker.walkCycleCount() == 0) {
            const Ref<GraphChecker::PathNode>& target = _locomotionModule->CurrentPathTarget();
            _graphChecker.CorrectFastWalkPath(_ownerTransform->transform.Position(), target.Get());
            if (!_graphChecker.fastWalkBlendCycle().empty()) {
                _animationModule->SetFloat(FLOAT_FASTWALK_BLEND, _graphChecker.fastWalkBlendCycle().back());
            }
            PathAnimationPlayedHandler();
        } else {
            SwitchPose(SoldierPoseHelper::WALK);
        }
        break;
    default:
        break;
    }
}

std::optional<float> SoldierAnimationModule::CycleDistance(int stateHash) const
{
    const GraphCheckerDistance& distances = graphCheckerDistance;
    switch (stateHash) {
    case RUN_START_HASH:
        return distances.RunStartDistance;
    case RUN_CYCLE_HASH:
        return distances.RunCycleDistance;
    case RUN_STOP_HASH:
        return distances.RunEndDistance;
    case RUN_TO_SLOW_RUN_HASH:
        return distances.SlowRunStartFromRunDistance;
    case SLOW_RUN_START_HASH:
        return distances.SlowRunStartDistance;
    case SLOW_RUN_CYCLE_HASH:
        return distances.SlowRunCycleDistance;
    case SLOW_RUN_STOP_HASH:
        return distances.SlowRunStopDistance;
    case FAST_WALK_HASH:
        return distances.FastWalkFullDistance;
    case WALK_BLEND_LEFT_FOOT:
    case WALK_BLEND_RIGHT_FOOT:
        return distances.WalkDistance;
    default:
        return std::nullopt;
    }
}

/// The sandbox's path view compares the way that the clips should have covered with the way covered, clip by clip.
void SoldierAnimationModule::ReportEndedClip(int stateHash, const AnimationTracker& tracker) const
{
    if (!Global<PathCheckerReports>().endAnimation || tracker.stateCycleCount() < 1) {
        return;
    }
    if (const std::optional<float> distance = CycleDistance(stateHash)) {
        _graphChecker.NotifyEndAnimation(tracker.name, *distance * static_cast<float>(tracker.stateCycleCount()));
    }
}

void SoldierAnimationModule::OnStateExit(Engine::Animator&, const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    if (!tracker) {
        return;
    }
    ReportEndedClip(info.fullPathHash, *tracker);
    tracker->ResetIfSingleHash();
    switch (info.fullPathHash) {
    case WALK_NEUTRAL_ENTER_HASH:
        _walkAnimationTracker.ResetCount();
        break;
    case WALK_BLEND_LEFT_FOOT:
    case WALK_BLEND_RIGHT_FOOT:
        _walkAnimationTracker.SetOffSet();
        break;
    case FAST_WALK_HASH:
        if (_graphChecker.walkCycleCount() > 0) {
            CorectWalkPath();
        }
        break;
    default:
        break;
    }
}

// Paths

void SoldierAnimationModule::OnPathChanged(Quillon::LocomotionModule& locomotion)
{
    if (!locomotion.GetActor()) {
        return;
    }
    const Ref<GraphChecker::Path>& path = locomotion.CurrentPath();
    if (IsWaitingTurnOnSpot()) {
        locomotion.CancelRestore();
        const bool hasPoint = path && path->GetNumNodes() > 0;
        _pathDestinationBeforeTurn =
            hasPoint ? std::optional(path->PresentNodes().back()->content) : std::optional<Vector3>();
        return;
    }
    if (_ownerTransform) {
        SetupAnimationCountWithPath(path, _ownerTransform->transform.Position());
    }
    if (_ownerAnimator) {
        _ownerAnimator->SetInteger(INT_PACE, path ? 1 : 0);
    }
}

void SoldierAnimationModule::SetupAnimationCountWithPath(const Ref<GraphChecker::Path>& path, Vector3 start)
{
    if (!path || _wantSprint) {
        return;
    }
    _graphChecker.SetGraph(path);
    _graphChecker.SetStartPosition(start);
    _graphChecker.SetOffset(pathOffset);
    if (_ownerAnimator && !_ownerAnimator->applyRootMotion) {
        _locomotionModule->Stop();
        _ownerAnimator->applyRootMotion = true;
        _locomotionModule->Restore();
    }

    _graphChecker.DistributeAnimations(_wantStraf, _targetAgent.Get());
    SetDirectionParameters(_graphChecker.pathBlendDirection().blend);
    if (!_graphChecker.fastWalkBlendCycle().empty()) {
        _animationModule->SetFloat(FLOAT_FASTWALK_BLEND, _graphChecker.fastWalkBlendCycle().front());
    }
    SwitchToFirstGait();
    if (!_graphChecker.playMinimumRun() && !_graphChecker.playMinmumSlowRun() &&
        _graphChecker.fastWalkCycleCount() == 0 && _graphChecker.walkCycleCount() == 0) {
        SwitchPose(SoldierPoseHelper::WALK);
    }
}

void SoldierAnimationModule::SetDirectionParameters(float blend)
{
    if (!_ownerAnimator) {
        return;
    }
    const GraphChecker::PathBlendDirection& direction = _graphChecker.pathBlendDirection();
    _ownerAnimator->SetFloat(FLOAT_Z_DIR, direction.z);
    _ownerAnimator->SetFloat(FLOAT_Z_DIR_BLEND, direction.z * blend);
    _ownerAnimator->SetFloat(FLOAT_X_DIR, direction.x);
    _ownerAnimator->SetFloat(FLOAT_X_DIR_BLEND, direction.x * blend);
}

void SoldierAnimationModule::SwitchPose(const char* pose)
{
    _animationModule->SwitchPose(pose);
}

void SoldierAnimationModule::SwitchToFirstGait()
{
    if (_graphChecker.playMinimumRun()) {
        SwitchPose(SoldierPoseHelper::RUN);
    } else if (_graphChecker.playMinmumSlowRun()) {
        SwitchPose(SoldierPoseHelper::SLOW_RUN);
    } else if (_graphChecker.fastWalkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::FAST_WALK);
    } else if (_graphChecker.walkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::WALK);
    }
}

void SoldierAnimationModule::NextGait()
{
    if (_graphChecker.fastWalkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::FAST_WALK);
    } else if (_graphChecker.walkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::WALK);
    } else {
        PathAnimationPlayedHandler();
    }
}

void SoldierAnimationModule::CorectWalkPath()
{
    if (!_locomotionModule->CurrentPath() || _graphChecker.isPathInterupted() || !_ownerTransform) {
        return;
    }
    const Ref<GraphChecker::PathNode>& target = _locomotionModule->CurrentPathTarget();
    _graphChecker.CorrectWalkPath(_ownerTransform->transform.Position(), target.Get(),
                                  _walkAnimationTracker.startCount());
    if (_isStrafing && _environment) {
        MoveStrafing(*_environment);
    }
}

void SoldierAnimationModule::PathAnimationPlayedHandler()
{
    const Ref<SoldierAnimationModule> keep = this;
    if (_ownerAnimator) {
        _ownerAnimator->SetInteger(INT_PACE, 0);
    }
    if (_graphChecker.isPathInterupted()) {
        SwitchPose(SoldierPoseHelper::STAND);
    }
    _graphChecker.AllAnimationPlayed();
    pathOffset = 0;
    if (_locomotionModule->CurrentPath()) {
        _pathDestinationBeforeTurn.reset();
        _locomotionModule->destinationReached.Execute(*_locomotionModule);
        _locomotionModule->StopCurrentPath();
    }
    _locomotionModule->Stop();
}

void SoldierAnimationModule::OnLocomotionStopped(Quillon::LocomotionModule&)
{
    if (!_graphChecker.isPathRunning()) {
        return;
    }
    _graphChecker.InteruptPath();
    pathOffset = 0;
    SwitchPose(SoldierPoseHelper::STAND);
    _animationModule->SetInteger(INT_PACE, 0);
}

void SoldierAnimationModule::WalkOnce(float x, float z, float distance, std::optional<Vector3> destination)
{
    if (distance > _graphChecker.WalkingDistance() && destination && _ownerTransform) {
        const Engine::Transform& body = _ownerTransform->transform;
        const Vector3 toDestination = Math::Normalize(*destination - body.Position());
        if (std::abs(1 - Math::Dot(body.Forward(), toDestination)) < STRAIGHT_AHEAD) {
            if (_ownerAnimator) {
                _ownerAnimator->SetInteger(INT_PACE, 1);
            }
            const float blend = (distance - _graphChecker.FastWalkSmallDistance()) /
                                (_graphChecker.FastWalkFullDistance() - _graphChecker.FastWalkSmallDistance());
            _animationModule->SetFloat(FLOAT_FASTWALK_BLEND, blend);
            _graphChecker.DristributeOneFastWalk(blend);
            _fastWalkAnimationTracker.ResetCount();
            SwitchPose(SoldierPoseHelper::FAST_WALK);
            return;
        }
    }

    if (_ownerAnimator) {
        const float blend = distance / _graphChecker.WalkingDistance();
        _ownerAnimator->SetFloat(FLOAT_Z_DIR, z);
        _ownerAnimator->SetFloat(FLOAT_Z_DIR_BLEND, z * blend);
        _ownerAnimator->SetFloat(FLOAT_X_DIR, x);
        _ownerAnimator->SetFloat(FLOAT_X_DIR_BLEND, x * blend);
        _ownerAnimator->SetInteger(INT_PACE, 1);
    }
    _graphChecker.DistributeOneWalk();
    _walkAnimationTracker.ResetCount();
    SwitchPose(SoldierPoseHelper::WALK);
}

void SoldierAnimationModule::FollowNewPath(const std::vector<Vector3>& waypoints, bool)
{
    if (waypoints.empty()) {
        return;
    }
    if (_ownerAnimator && !_ownerAnimator->applyRootMotion) {
        _locomotionModule->Stop();
        _ownerAnimator->applyRootMotion = true;
    }
    const auto path = New<GraphChecker::Path>(true);
    path->FillFromList(waypoints, false);
    if (!IsWaitingTurnOnSpot()) {
        _locomotionModule->Restore();
    }
    _locomotionModule->FollowPath(path);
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

void SoldierAnimationModule::SetWantSprint(bool value)
{
    _wantSprint = value;
    if (value) {
        SwitchPose(SoldierPoseHelper::SPRINT);
    } else {
        _animationModule->SetBool(BOOL_EXIT_SPRINT, true);
    }
}

// Target, strafing and aim

void SoldierAnimationModule::OnTargetAgentChanged(TargetModule& target)
{
    InterruptTurn();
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

void SoldierAnimationModule::OnTargetRemoved(Quillon::Agent& target)
{
    target.removed.UnbindAll(this);
    _targetAgent = nullptr;
    _targetTransform = nullptr;
    _locomotionModule->ToggleMoveLookingAt(nullptr);
    UpdateStrafing();
    UpdateAiming();
}

void SoldierAnimationModule::SetWantStraf(bool value)
{
    _wantStraf = value;
    UpdateStrafing();
    UpdateAiming();
}

void SoldierAnimationModule::UpdateStrafing()
{
    const bool facesTarget = !IsWaitingTurnOnSpot() && _targetTransform && _wantStraf;
    _locomotionModule->ToggleMoveLookingAt(facesTarget ? _targetTransform : nullptr);
    if (!_environment) {
        return;
    }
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

void SoldierAnimationModule::MoveStrafing(Environment&)
{
    if (!_ownerTransform || !owner->actor || !_ownerAnimator) {
        return;
    }
    const Engine::Transform& body = _ownerTransform->transform;
    Vector3 local = body.InverseTransformDirection(owner->actor->Direction());
    local.x *= AxisSign(body.InverseTransformDirection(body.Right()).x);
    local.z *= AxisSign(body.InverseTransformDirection(body.Forward()).z);
    const float blend = _graphChecker.pathBlendDirection().blend;
    _ownerAnimator->SetFloat(FLOAT_X_DIR, local.x);
    _ownerAnimator->SetFloat(FLOAT_X_DIR_BLEND, local.x * blend);
    _ownerAnimator->SetFloat(FLOAT_Z_DIR, local.z);
    _ownerAnimator->SetFloat(FLOAT_Z_DIR_BLEND, local.z * blend);
}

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
    aimPoint.y = body.Position().y;
    _rotationTester->transform.LookAt(aimPoint);
    const float angle = Math::SignedAngle(body.Forward(), _rotationTester->transform.Forward(), Math::UP);

    const bool isDeploying = _archetypeModule->HasTag(TagHelper::DEPLOY);
    if (std::abs(angle) < ANGLE_LIMIT_FOR_TURN_ON_SPOT || IsWaitingTurnOnSpot() || isDeploying) {
        _ownerAnimator->SetFloat(FLOAT_BLEND_VERTICAL, 0);
        _horizontalLerp.Set(AimBlend(angle), Engine::Time::Now());
    } else {
        if (_locomotionModule->Running()) {
            _locomotionModule->Stop();
        } else {
            OnLocomotionStopped(*_locomotionModule);
        }
        if (_animatorIsInStoppedState) {
            const Ref<GraphChecker::Path>& path = _locomotionModule->CurrentPath();
            const bool hasPoint = path && path->GetNumNodes() > 0;
            _pathDestinationBeforeTurn =
                hasPoint ? std::optional(path->PresentNodes().back()->content) : std::optional<Vector3>();
            _ownerAnimator->SetFloat(FLOAT_BLEND_VERTICAL, 0);
            _rotationTester->transform.SetRotation(Math::IDENTITY);
            if (std::abs(angle) >= ANGLE_LIMIT_FOR_180_TURN_ON_SPOT) {
                TurnOnSpot(angle, LEFT_180, LEFT_180, 180, BOOL_TURN_180, BOOL_TURN_180);
            } else if (std::abs(angle) >= ANGLE_LIMIT_FOR_90_TURN_ON_SPOT) {
                TurnOnSpot(angle, LEFT_90, RIGHT_90, 90, BOOL_TURN_90L, BOOL_TURN_90R);
            } else {
                TurnOnSpot(angle, LEFT_45, RIGHT_45, 45, BOOL_TURN_45L, BOOL_TURN_45R);
            }
        }
    }
    if (_ownerAnimator) {
        _ownerAnimator->SetFloat(FLOAT_BLEND_HORIZONTAL, _horizontalLerp.Get(Engine::Time::Now()));
    }
}

void SoldierAnimationModule::StopLookAtSystem(bool isStopped)
{
    _ignoreLookAt = isStopped;
    if (isStopped) {
        _horizontalLerp.Set(0, Engine::Time::Now());
        if (_ownerAnimator) {
            _ownerAnimator->SetFloat(FLOAT_BLEND_HORIZONTAL, 0);
        }
    }
}

void SoldierAnimationModule::OnCompleteLookAt(Quillon::Actor&)
{
    const Ref<GraphChecker::Path>& path = _locomotionModule->CurrentPath();
    if (!path || path->GetNumNodes() == 0 || !_ownerTransform || _graphChecker.isPathRunning()) {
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
    StopLookAtSystem(true);
    _locomotionModule->Pause();

    const bool isLeft = angle <= 0;
    const TurnNames names = isLeft ? left : right;
    _waitTurnAnimationNames = {std::string(names[0]), std::string(names[1])};
    const int turnBool = isLeft ? leftBool : rightBool;
    SetWaitTurnOnSpot(turnBool);

    const Quillon::AnimationModule::StateListener ended{this, &SoldierAnimationModule::OnTurnAnimationEnded};
    _animationModule->BindAnimationClipEnded(_waitTurnAnimationNames[0], 1, ended);
    _animationModule->BindAnimationClipEnded(_waitTurnAnimationNames[1], 1, ended);
    if (_ownerAnimator) {
        _ownerAnimator->SetBool(turnBool, true);
        _ownerAnimator->SetTrigger(TRIGGER_TURN);
    }

    const float rest = isLeft ? angle + turnAngle : angle - turnAngle;
    _horizontalLerp.Set(AimBlend(rest), Engine::Time::Now());
}

void SoldierAnimationModule::SetWaitTurnOnSpot(int turnBool)
{
    if (_waitTurnOnSpot == turnBool) {
        return;
    }
    _waitTurnOnSpot = turnBool;
    soldierTurnOnSpotChangedHandler.Execute(*this);
}

void SoldierAnimationModule::OnTurnAnimationEnded(Quillon::AnimationModule& module, int, const std::string&)
{
    const Quillon::AnimationModule::StateListener ended{this, &SoldierAnimationModule::OnTurnAnimationEnded};
    for (const std::string& name : _waitTurnAnimationNames) {
        if (!name.empty() && module.HasAnimationClipEnded(name, ended)) {
            module.UnbindAnimationClipEnded(name, ended);
        }
    }
    const Quillon::AnimationModule::StateListener entered{this, &SoldierAnimationModule::OnTurnStateEntered};
    module.BindAnimationChanged(STAND_FULL_NAME, entered);
    module.BindAnimationChanged(CROUCH_FULL_NAME, entered);
    if (_ownerAnimator) {
        _ownerAnimator->SetBool(_waitTurnOnSpot, false);
        _ownerAnimator->ResetTrigger(TRIGGER_TURN);
    }
}

void SoldierAnimationModule::OnTurnStateEntered(Quillon::AnimationModule& module, int, const std::string&)
{
    const Quillon::AnimationModule::StateListener entered{this, &SoldierAnimationModule::OnTurnStateEntered};
    module.UnbindAnimationChanged(STAND_FULL_NAME, entered);
    module.UnbindAnimationChanged(CROUCH_FULL_NAME, entered);
    ResetTurn();
}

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
    environment.updated.Unbind({this, &SoldierAnimationModule::OnTurnReset});
    _isTurnResetPending = false;
    if (!owner || !owner->GetEnvironment()) {
        LiveLogger::LogError("SoldierAnimation Module : owner is outdated");
        return;
    }
    if (!_locomotionModule) {
        LiveLogger::LogError("SoldierAnimation Module : " + owner->Name() + " has no locomotion module");
        return;
    }

    SetWaitTurnOnSpot(Engine::EMPTY_ANIMATION_HASH);
    _waitTurnAnimationNames = {};
    StopLookAtSystem(false);
    UpdateAiming();
    UpdateStrafing();
    if (owner->actor) {
        OnCompleteLookAt(*owner->actor);
    }
    _locomotionModule->Resume();

    const std::optional<Vector3> destination = std::exchange(_pathDestinationBeforeTurn, std::nullopt);
    if (destination && _ownerTransform && !_locomotionModule->Running() &&
        Math::LengthSquared(*destination - _ownerTransform->transform.Position()) > SQR_RESUME_DISTANCE) {
        RequestPathTo(*destination);
    }
}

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
    if (poseName != SoldierPoseHelper::CROUCH && poseName != SoldierPoseHelper::STAND) {
        InterruptTurn();
    }
    // The first animator may not have taken a pose yet when another one switches.
    const auto& wrappers = module.animationCollection->animatorWrappers;
    if (animatorId < 0 || animatorId >= Count(wrappers) || !wrappers.front().currentPose) {
        return;
    }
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
    if (_environment) {
        _environment->updateEnded.UnbindAll(this);
        _environment->updated.UnbindAll(this);
        _environment->frameUpdated.UnbindAll(this);
    }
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
    _isStrafing = false;
    _isAiming = false;
}

void SoldierAnimationModule::OnDispose()
{
    AbstractModule::OnDispose();
    Reset();
    _locomotionModule = nullptr;
    _targetModule = nullptr;
    _navigationModule = nullptr;
    _healthModule = nullptr;
    _archetypeModule = nullptr;
    _animationModule = nullptr;
    _animationTrackers.Clear();
    _graphChecker.Dispose();
    _targetAgent = nullptr;
    _targetTransform = nullptr;
    _ownerTransform = nullptr;
    _ownerAnimator = nullptr;
    _rotationTester = nullptr;
    soldierMovementStopped.Dispose();
    soldierTurnOnSpotChangedHandler.Dispose();
    _deathAnimationClips.clear();
    _deadAnimationClips.clear();
}

} // namespace Halberd
