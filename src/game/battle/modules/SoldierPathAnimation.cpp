/*
 * Plays a planned path as root motion, gait by gait. Plan gives the path to the graph checker,
 * which works out a number of cycles for each gait, and then switches to the first gait that has
 * any. From there the animator's callbacks drive everything: entering, updating and leaving a
 * state finds its tracker by the state's hash, counts the cycles and asks for the next pose once
 * the planned number is reached. PathAnimationPlayedHandler closes a path whose clips are played,
 * OnLocomotionStopped one that is given up early. Bind must come first, since the two module
 * handles are used unchecked, while body and animator may be null.
 */
#include "game/battle/modules/SoldierPathAnimation.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/object/Global.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/animation/SoldierPoseHelper.h"

namespace Halberd {
namespace {

using namespace AnimatorHelper;
using Engine::AnimatorStateInfo;
using Module = SoldierAnimationModule;

/// How nearly straight ahead a single step must lead to be a fast walk: |1 - cos| below this.
constexpr float STRAIGHT_AHEAD = 0.25f;

// Tested in OnStandEntered to tell a soldier who gets up to start a path from one who arrives at
// its end.
constexpr char TRANSITION_CROUCH_TO_STAND[] = "Crouch_To_Stand";

} // namespace

// The map built here holds addresses of this object's own members, so the object has to stay where
// it was constructed: a copy's map would still point at the trackers of the first one.
SoldierPathAnimation::SoldierPathAnimation(SoldierAnimationModule& module)
    : _module(&module),
      _walkAnimationTracker({Module::WALK_BLEND_LEFT_FOOT, Module::WALK_BLEND_RIGHT_FOOT}, "walk"),
      _fastWalkAnimationTracker({Module::FAST_WALK_HASH}, "fast_walk")
{
    const std::pair<int, const char*> singles[] = {
        {Module::RUN_START_HASH, "run_start"},
        {Module::RUN_CYCLE_HASH, "run_cycle"},
        {Module::RUN_STOP_HASH, "run_stop"},
        {Module::RUN_TO_SLOW_RUN_HASH, "run_to_slow_run"},
        {Module::SLOW_RUN_START_HASH, "slow_run_start"},
        {Module::SLOW_RUN_CYCLE_HASH, "slow_run_cycle"},
        {Module::SLOW_RUN_STOP_HASH, "slow_run_stop"},
        {Module::WALK_NEUTRAL_ENTER_HASH, "walk_neutral_enter"},
        {Module::WALK_NEUTRAL_HASH, "walk_neutral"},
        {Module::STAND_HASH, "stand"},
        {Module::WALK_SUB_STATE_MACHINE, "substate"},
        {Module::CROUCH_HASH, "crouch"},
    };
    // The map points into the list, which therefore never grows after this.
    _stateTrackers.reserve(std::size(singles));
    for (const auto& [hash, name] : singles) {
        _stateTrackers.emplace_back(std::vector{hash}, name);
        _animationTrackers.Set(hash, &_stateTrackers.back());
    }
    // Both walk states lead to one tracker, so a step begun on either foot adds to the same count.
    // These trackers are members of their own because WalkOnce resets them directly, without a
    // lookup by hash.
    _animationTrackers.Set(Module::WALK_BLEND_LEFT_FOOT, &_walkAnimationTracker);
    _animationTrackers.Set(Module::WALK_BLEND_RIGHT_FOOT, &_walkAnimationTracker);
    _animationTrackers.Set(Module::FAST_WALK_HASH, &_fastWalkAnimationTracker);
}

// The distances are held twice: the checker plans with its own, and CycleDistance reports from the
// ones kept here. Changing one without the other would make the reported way differ from the
// planned one.
void SoldierPathAnimation::SetupDistances(const GraphCheckerDistance& distances)
{
    graphCheckerDistance = distances;
    _graphChecker.SetupDistance(distances);
}

// The module's owner must already be set, as the checker takes its agent from it. The soldier
// counts as stopped until the first tracked state is entered.
void SoldierPathAnimation::Bind(Quillon::LocomotionModule& locomotion, Quillon::AnimationModule& animation,
                                Engine::SceneObject* body, Engine::Animator* animator)
{
    _locomotionModule = &locomotion;
    _animationModule = &animation;
    _ownerTransform = body;
    _ownerAnimator = animator;
    _graphChecker.currentAgent = _module->owner;
    _isStopped = true;
}

void SoldierPathAnimation::Dispose()
{
    // With the map empty, each of the three state callbacks finds no tracker and returns, so a
    // late call from the animator does not reach the handles cleared below.
    _animationTrackers.Clear();
    _graphChecker.Dispose();
    _locomotionModule = nullptr;
    _animationModule = nullptr;
    _ownerTransform = nullptr;
    _ownerAnimator = nullptr;
}

const AnimationTracker* SoldierPathAnimation::TryGetAnimationTracker(const AnimatorStateInfo& info) const
{
    return _animationTrackers.GetOr(info.fullPathHash, nullptr);
}

// Both walk states are listed, although they share one tracker.
std::vector<int> SoldierPathAnimation::TrackedStates() const
{
    std::vector<int> hashes;
    for (const auto& [hash, tracker] : _animationTrackers) {
        hashes.push_back(hash);
    }
    return hashes;
}

void SoldierPathAnimation::ReportCycles() const
{
    for (const auto& [hash, tracker] : _animationTrackers) {
        CountChanged(*tracker);
    }
}

void SoldierPathAnimation::CountChanged(const AnimationTracker& tracker) const
{
    _module->HearCyclesFrom(tracker);
}

// The animator's states

void SoldierPathAnimation::OnStateEnter(const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    if (!tracker) {
        return;
    }
    // Cleared before the switch, because the stand and crouch cases set it again through
    // MarkStopped.
    _isStopped = false;
    tracker->ResetIfSingleHash();
    CountChanged(*tracker);

    switch (info.fullPathHash) {
    case Module::RUN_START_HASH:
        // With no run cycles planned there is no count to wait for, so the next pose is asked for
        // as the start clip begins. Otherwise OnStateUpdate makes the change.
        if (_graphChecker.runCycleCount() == 0) {
            SwitchPose(SoldierPoseHelper::WALK);
        }
        break;
    case Module::RUN_STOP_HASH:
    case Module::SLOW_RUN_STOP_HASH:
        NextGait();
        break;
    case Module::SLOW_RUN_START_HASH:
    case Module::RUN_TO_SLOW_RUN_HASH:
        // Planned slow-run cycles have to be played first; OnStateUpdate counts them and moves on
        // from there.
        if (_graphChecker.slowRunCycleCount() == 0) {
            NextGait();
        }
        break;
    case Module::STAND_HASH:
        OnStandEntered();
        break;
    case Module::CROUCH_HASH:
        // A path still running is closed before the listeners of soldierMovementStopped hear of
        // the stop. On entering the stand state they hear of it first.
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

void SoldierPathAnimation::OnStandEntered()
{
    MarkStopped();
    // Read before the switch to STAND, so that the branches below go by what was asked for when
    // the state was entered.
    const bool wantsCrouch = _ownerAnimator && _ownerAnimator->GetBool(BOOL_POSE_CROUCH);
    SwitchPose(SoldierPoseHelper::STAND);
    const bool isGettingUp = _ownerAnimator && _ownerAnimator->IsInTransition(0, TRANSITION_CROUCH_TO_STAND);

    // With no path running, or a turn on the spot pending, there is nothing to finish here. The
    // crouch is only asked for again, and not while the soldier is getting up, which it would
    // undo.
    if (!_graphChecker.isPathRunning() || _module->IsWaitingTurnOnSpot()) {
        if (wantsCrouch && !isGettingUp) {
            SwitchPose(SoldierPoseHelper::CROUCH);
        }
        return;
    }
    // Getting up out of cover starts the path; reaching the stand state from a gait ends it.
    if (isGettingUp) {
        // The first gait is asked for again, since the switch to STAND above came after the one
        // that Plan made.
        SwitchToFirstGait();
        return;
    }
    PathAnimationPlayedHandler();
    // A cover taken while the last steps played, or as the soldier stopped, keeps it crouched.
    if (wantsCrouch) {
        SwitchPose(SoldierPoseHelper::CROUCH);
    }
}

// The flag is set before the listeners run, so one that asks IsStopped gets true.
void SoldierPathAnimation::MarkStopped()
{
    _isStopped = true;
    _module->soldierMovementStopped.Execute(*_module);
}

void SoldierPathAnimation::OnStateUpdate(const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    // Without a body no step is counted, so no gait is used up from here. One update adds one step
    // at most, even if the time has run on by more than a cycle.
    if (!tracker || !_ownerTransform || info.normalizedTime <= tracker->normalizeLimit()) {
        return;
    }
    // A looping state counts one step for every cycle that it begins.
    tracker->AddStep();
    CountChanged(*tracker);
    const int steps = tracker->startCount();

    switch (info.fullPathHash) {
    case Module::RUN_CYCLE_HASH:
        // With three run cycles planned, counts 1 and 2 change nothing and count 3 asks for the
        // next pose. WALK is asked for even when no walk is planned, to leave the run; on entering
        // a stop state NextGait then closes the path.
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
    case Module::SLOW_RUN_CYCLE_HASH:
        // A strafing soldier stays in the slow run past its planned count. As the test is for at
        // least that count, the first step after the flag is cleared makes the switch.
        if (steps >= _graphChecker.slowRunCycleCount() && _ownerAnimator &&
            !_ownerAnimator->GetBool(BOOL_POSE_STRAFING)) {
            SwitchPose(_graphChecker.fastWalkCycleCount() == 0 ? SoldierPoseHelper::WALK
                                                               : SoldierPoseHelper::FAST_WALK);
        }
        break;
    case Module::WALK_BLEND_LEFT_FOOT:
    case Module::WALK_BLEND_RIGHT_FOOT:
        // At counts 4, 8, 12 and so on the rest of the walk is fitted again to where the body
        // really is.
        if (steps % 4 == 0) {
            CorectWalkPath();
        }
        // The strafing walk ends by clearing its flag and the pace. The path itself is closed
        // later, when the stand or crouch state is entered with it still running.
        if (steps >= _graphChecker.walkCycleCount() && _ownerAnimator && _ownerAnimator->GetBool(BOOL_POSE_STRAFING)) {
            _ownerAnimator->SetBool(BOOL_POSE_STRAFING, false);
            _ownerAnimator->SetInteger(INT_PACE, 0);
        }
        break;
    case Module::FAST_WALK_HASH:
        if (steps < _graphChecker.fastWalkCycleCount()) {
            break;
        }
        // The last planned fast-walk cycle has begun. If no walk follows, its blend is worked out
        // again from the body's position and the path's target, and the path is then closed while
        // the clip still plays. The corrected blend has to be set before that.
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

// States without a distance of their own, such as stand, crouch and the neutral walk, give
// nullopt, and ReportEndedClip leaves them out.
std::optional<float> SoldierPathAnimation::CycleDistance(int stateHash) const
{
    const GraphCheckerDistance& distances = graphCheckerDistance;
    switch (stateHash) {
    case Module::RUN_START_HASH:
        return distances.RunStartDistance;
    case Module::RUN_CYCLE_HASH:
        return distances.RunCycleDistance;
    case Module::RUN_STOP_HASH:
        return distances.RunEndDistance;
    case Module::RUN_TO_SLOW_RUN_HASH:
        return distances.SlowRunStartFromRunDistance;
    case Module::SLOW_RUN_START_HASH:
        return distances.SlowRunStartDistance;
    case Module::SLOW_RUN_CYCLE_HASH:
        return distances.SlowRunCycleDistance;
    case Module::SLOW_RUN_STOP_HASH:
        return distances.SlowRunStopDistance;
    case Module::FAST_WALK_HASH:
        return FastWalkCycleDistance();
    case Module::WALK_BLEND_LEFT_FOOT:
    case Module::WALK_BLEND_RIGHT_FOOT:
        return WalkCycleDistance();
    default:
        return std::nullopt;
    }
}

// The blend lies between the short and the full stride: with strides of 1.0 and 2.0, a blend of
// 0.25 gives 1.25. Without an animator the full stride is taken.
float SoldierPathAnimation::FastWalkCycleDistance() const
{
    const float blend = _ownerAnimator ? _ownerAnimator->GetFloat(FLOAT_FASTWALK_BLEND) : 1.0f;
    return Math::Lerp(graphCheckerDistance.FastWalkSmallDistance, graphCheckerDistance.FastWalkFullDistance, blend);
}

// With a WalkDistance of 1.2 and blends of 0.3 and 0.4, the direction has length 0.5 and the cycle
// covers 0.6. Without an animator the cycle counts as unstretched.
float SoldierPathAnimation::WalkCycleDistance() const
{
    if (!_ownerAnimator) {
        return graphCheckerDistance.WalkDistance;
    }
    // Each direction of the walk's blend covers a whole cycle; the stretch is how far the blend reaches out.
    const Vector2 direction{_ownerAnimator->GetFloat(FLOAT_X_DIR_BLEND), _ownerAnimator->GetFloat(FLOAT_Z_DIR_BLEND)};
    return graphCheckerDistance.WalkDistance * Math::Length(direction);
}

/// The sandbox's path view compares the way that the clips should have covered with the way covered, clip by clip:
/// each clip is reported at what it carries the body as the animator played it, its cycles stretched by the blend in
/// force and counted to the point where the state was left.
void SoldierPathAnimation::ReportEndedClip(const AnimatorStateInfo& info, const AnimationTracker& tracker) const
{
    if (!Global<PathCheckerReports>().endAnimation) {
        return;
    }
    // A clip that does not loop moves the body no further once played through.
    const float cycles = info.loop ? info.normalizedTime : std::min(info.normalizedTime, 1.0f);
    // For a cycle of 1.2, a looping state left at 2.5 reports 3.0, while a clip that does not
    // loop, left at 1.3, is cut to one cycle and reports 1.2.
    const std::optional<float> distance = CycleDistance(info.fullPathHash);
    if (distance && cycles > 0) {
        _graphChecker.NotifyEndAnimation(tracker.name, *distance * cycles);
    }
}

void SoldierPathAnimation::OnStateExit(const AnimatorStateInfo& info)
{
    AnimationTracker* tracker = _animationTrackers.GetOr(info.fullPathHash, nullptr);
    if (!tracker) {
        return;
    }
    ReportEndedClip(info, *tracker);
    tracker->ResetIfSingleHash();
    CountChanged(*tracker);
    switch (info.fullPathHash) {
    case Module::WALK_NEUTRAL_ENTER_HASH:
        // A new walk counts from zero. The reset is made on the way into the walk, not at each
        // change of foot.
        _walkAnimationTracker.ResetCount();
        CountChanged(_walkAnimationTracker);
        break;
    case Module::WALK_BLEND_LEFT_FOOT:
    case Module::WALK_BLEND_RIGHT_FOOT:
        // Leaving one foot's state may only lead to the other's, so ResetCount is not used here.
        _walkAnimationTracker.SetOffSet();
        CountChanged(_walkAnimationTracker);
        break;
    case Module::FAST_WALK_HASH:
        // The walk cycles still to come are fitted to where the fast walk actually left the body.
        if (_graphChecker.walkCycleCount() > 0) {
            CorectWalkPath();
        }
        break;
    default:
        break;
    }
}

// Paths

void SoldierPathAnimation::Plan(const Ref<GraphChecker::Path>& path, Vector3 start, bool wantsStrafe,
                                Quillon::Agent* target)
{
    // Path, start and offset are set before DistributeAnimations, whose results (direction, blends
    // and cycle counts) are what the rest of this method reads.
    _graphChecker.SetGraph(path);
    _graphChecker.SetStartPosition(start);
    _graphChecker.SetOffset(_module->pathOffset);
    // Root motion is switched on with the locomotion halted, and before the cycles are shared out.
    // If it is already on, the locomotion is not disturbed.
    if (_ownerAnimator && !_ownerAnimator->applyRootMotion) {
        _locomotionModule->Stop();
        _ownerAnimator->applyRootMotion = true;
        _locomotionModule->Restore();
    }

    _graphChecker.DistributeAnimations(wantsStrafe, target);
    SetDirectionParameters(_graphChecker.pathBlendDirection().blend);
    if (!_graphChecker.fastWalkBlendCycle().empty()) {
        // The first cycle's blend is set now; the last one's is set in OnStateUpdate after its
        // correction.
        _animationModule->SetFloat(FLOAT_FASTWALK_BLEND, _graphChecker.fastWalkBlendCycle().front());
    }
    SwitchToFirstGait();
    // These are the conditions of SwitchToFirstGait turned round: when none held, it asked for no
    // pose, and the walk stands in. A gait added there needs its condition here too.
    if (!_graphChecker.playMinimumRun() && !_graphChecker.playMinmumSlowRun() &&
        _graphChecker.fastWalkCycleCount() == 0 && _graphChecker.walkCycleCount() == 0) {
        SwitchPose(SoldierPoseHelper::WALK);
    }
}

void SoldierPathAnimation::WalkOnce(float x, float z, float distance, std::optional<Vector3> destination)
{
    if (distance > _graphChecker.WalkingDistance() && destination && _ownerTransform) {
        const Engine::Transform& body = _ownerTransform->transform;
        const Vector3 toDestination = Math::Normalize(*destination - body.Position());
        // Taking the forward vector as a unit vector, the cosine must exceed 0.75, which is about
        // 41 degrees to either side. At 30 degrees 1 - cos is 0.13 and the step is a fast walk; at
        // 45 degrees it is 0.29 and the code below walks instead.
        if (std::abs(1 - Math::Dot(body.Forward(), toDestination)) < STRAIGHT_AHEAD) {
            if (_ownerAnimator) {
                _ownerAnimator->SetInteger(INT_PACE, 1);
            }
            // The reverse of FastWalkCycleDistance: with strides of 1.0 and 2.0, a distance of 1.5
            // gives 0.5. The two strides must differ, and the result is not clamped here.
            const float blend = (distance - _graphChecker.FastWalkSmallDistance()) /
                                (_graphChecker.FastWalkFullDistance() - _graphChecker.FastWalkSmallDistance());
            _animationModule->SetFloat(FLOAT_FASTWALK_BLEND, blend);
            _graphChecker.DristributeOneFastWalk(blend);
            // Reset before the pose changes, so that steps of an earlier fast walk do not count
            // towards this single cycle.
            _fastWalkAnimationTracker.ResetCount();
            CountChanged(_fastWalkAnimationTracker);
            SwitchPose(SoldierPoseHelper::FAST_WALK);
            return;
        }
    }

    if (_ownerAnimator) {
        // With a walking distance of 1.2, a step of 0.6 straight ahead gives a blend of 0.5, so z
        // stays 1 and its stretched value is 0.5. A longer step off to the side also arrives here
        // and gets a blend above 1.
        const float blend = distance / _graphChecker.WalkingDistance();
        _ownerAnimator->SetFloat(FLOAT_Z_DIR, z);
        _ownerAnimator->SetFloat(FLOAT_Z_DIR_BLEND, z * blend);
        _ownerAnimator->SetFloat(FLOAT_X_DIR, x);
        _ownerAnimator->SetFloat(FLOAT_X_DIR_BLEND, x * blend);
        _ownerAnimator->SetInteger(INT_PACE, 1);
    }
    _graphChecker.DistributeOneWalk();
    _walkAnimationTracker.ResetCount();
    CountChanged(_walkAnimationTracker);
    SwitchPose(SoldierPoseHelper::WALK);
}

// An empty list is ignored and leaves the present path as it is.
void SoldierPathAnimation::Follow(const std::vector<Vector3>& waypoints)
{
    if (waypoints.empty()) {
        return;
    }
    // While a turn on the spot is pending, this method does not undo the Stop made here, but it
    // still hands over the path.
    if (_ownerAnimator && !_ownerAnimator->applyRootMotion) {
        _locomotionModule->Stop();
        _ownerAnimator->applyRootMotion = true;
    }
    const auto path = New<GraphChecker::Path>(true);
    path->FillFromList(waypoints, false);
    if (!_module->IsWaitingTurnOnSpot()) {
        _locomotionModule->Restore();
    }
    _locomotionModule->FollowPath(path);
}

void SoldierPathAnimation::OnLocomotionStopped()
{
    if (!_graphChecker.isPathRunning()) {
        return;
    }
    _graphChecker.InteruptPath();
    // The offset belongs to one path. Plan passes it to the checker, so a value left here would
    // shift the next path.
    _module->pathOffset = 0;
    SwitchPose(SoldierPoseHelper::STAND);
    _animationModule->SetInteger(INT_PACE, 0);
}

// The plain direction and the stretched one go in as separate parameters: z of 1 with a blend of
// 0.5 sets 1 and 0.5. WalkCycleDistance reads the stretched pair back.
void SoldierPathAnimation::SetDirectionParameters(float blend)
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

void SoldierPathAnimation::SwitchPose(const char* pose)
{
    _animationModule->SwitchPose(pose);
}

// Tries the gaits from fastest to slowest and asks for no pose if none is planned; Plan covers
// that case itself.
void SoldierPathAnimation::SwitchToFirstGait()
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

// Called once the running part is over, so only the two walks are looked at. With neither planned,
// the path is done.
void SoldierPathAnimation::NextGait()
{
    if (_graphChecker.fastWalkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::FAST_WALK);
    } else if (_graphChecker.walkCycleCount() > 0) {
        SwitchPose(SoldierPoseHelper::WALK);
    } else {
        PathAnimationPlayedHandler();
    }
}

// A single step made while the locomotion has no current path is left uncorrected, as there is no
// target to fit it to. The step count tells the checker how much of the walk has begun.
void SoldierPathAnimation::CorectWalkPath()
{
    if (!_locomotionModule->CurrentPath() || _graphChecker.isPathInterupted() || !_ownerTransform) {
        return;
    }
    const Ref<GraphChecker::PathNode>& target = _locomotionModule->CurrentPathTarget();
    _graphChecker.CorrectWalkPath(_ownerTransform->transform.Position(), target.Get(),
                                  _walkAnimationTracker.startCount());
    _module->OnWalkCorrected();
}

void SoldierPathAnimation::PathAnimationPlayedHandler()
{
    // The owner holds this object, and a listener called below might release it. This reference
    // keeps both alive until the method returns.
    const Ref<SoldierAnimationModule> keep = _module.Get();
    if (_ownerAnimator) {
        _ownerAnimator->SetInteger(INT_PACE, 0);
    }
    if (_graphChecker.isPathInterupted()) {
        SwitchPose(SoldierPoseHelper::STAND);
    }
    // The checker is told before the locomotion is stopped, because OnLocomotionStopped treats a
    // path that is still running as interrupted.
    _graphChecker.AllAnimationPlayed();
    _module->pathOffset = 0;
    if (_locomotionModule->CurrentPath()) {
        _module->ForgetDestinationBeforeTurn();
        // Listeners are told while the path is still the current one; it is stopped only
        // afterwards. Without a current path, as a single step may have none, nobody is told and
        // the locomotion is just stopped.
        _locomotionModule->destinationReached.Execute(*_locomotionModule);
        _locomotionModule->StopCurrentPath();
    }
    _locomotionModule->Stop();
}

} // namespace Halberd
