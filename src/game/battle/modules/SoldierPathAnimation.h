#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "game/data/animation/AnimationTracker.h"
#include "game/data/animation/GraphChecker.h"

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine

namespace Quillon {
class AnimationModule;
class LocomotionModule;
} // namespace Quillon

namespace Halberd {

class SoldierAnimationModule;

/// The half of a soldier's animation that walks it along paths by root motion. It has the cycle planner share a path
/// out among run, slow-run, fast-walk and walk cycles, switches the pose to each gait in turn, counts the cycles as
/// the animator plays the locomotion states and moves on when a gait's cycles are used up, and reports each
/// locomotion clip that ends. The soldier's animation module owns it and hands it the animator's states.
class SoldierPathAnimation
{
public:
    explicit SoldierPathAnimation(SoldierAnimationModule& module);

    void SetupDistances(const GraphCheckerDistance& distances);

    /// The soldier's body and animator may be missing.
    void Bind(Quillon::LocomotionModule& locomotion, Quillon::AnimationModule& animation, Engine::SceneObject* body,
              Engine::Animator* animator);
    void Dispose();

    const GraphChecker& graphChecker() const { return _graphChecker; }

    /// The animator is in the stand or the crouch state.
    bool IsStopped() const { return _isStopped; }

    /// The tracker of a locomotion state, or null for a state that is not tracked.
    const AnimationTracker* TryGetAnimationTracker(const Engine::AnimatorStateInfo& info) const;

    /// The states whose updates it counts, by the hash of their full path.
    std::vector<int> TrackedStates() const;

    /// Tells the owner from when each tracked state's updates count a cycle.
    void ReportCycles() const;

    /// Shares the path out among the gaits, from `start`, and switches to the first. With strafing and a target the
    /// whole way is walked.
    void Plan(const Ref<GraphChecker::Path>& path, Vector3 start, bool wantsStrafe, Quillon::Agent* target);

    /// One walk cycle, or one fast-walk cycle towards a destination nearly straight ahead. `x` and `z` are the walk's
    /// direction in the soldier's own frame.
    void WalkOnce(float x, float z, float distance, std::optional<Vector3> destination);

    /// Makes the locomotion follow the waypoints, by root motion; it restores the locomotion first unless a turn on
    /// the spot is pending.
    void Follow(const std::vector<Vector3>& waypoints);

    /// A path that the locomotion gives up is interrupted, and the soldier stands.
    void OnLocomotionStopped();

    void OnStateEnter(const Engine::AnimatorStateInfo& info);
    void OnStateUpdate(const Engine::AnimatorStateInfo& info);
    void OnStateExit(const Engine::AnimatorStateInfo& info);

    /// The per-gait distances of a cycle, as the planner has them.
    GraphCheckerDistance graphCheckerDistance;

private:
    /// Every change of a tracker's count is told at once: the animator asks the time from which updates count as it
    /// tells each one.
    void CountChanged(const AnimationTracker& tracker) const;
    void OnStandEntered();
    void MarkStopped();

    /// How far one cycle of a locomotion state carries the body as the animator plays it now, in metres.
    std::optional<float> CycleDistance(int stateHash) const;
    float FastWalkCycleDistance() const;
    float WalkCycleDistance() const;
    void ReportEndedClip(const Engine::AnimatorStateInfo& info, const AnimationTracker& tracker) const;

    void SetDirectionParameters(float blend);
    void SwitchPose(const char* pose);
    void SwitchToFirstGait();
    void NextGait();
    void CorectWalkPath();
    void PathAnimationPlayedHandler();

    /// The owner, which it asks whether a turn on the spot is pending and tells when the soldier stops.
    Handle<SoldierAnimationModule> _module;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<Engine::SceneObject> _ownerTransform;
    Handle<Engine::Animator> _ownerAnimator;

    bool _isStopped = false;
    AnimationTracker _walkAnimationTracker;
    AnimationTracker _fastWalkAnimationTracker;
    OrderedMap<int, AnimationTracker*> _animationTrackers;
    std::vector<AnimationTracker> _stateTrackers;
    GraphChecker _graphChecker;
};

} // namespace Halberd
