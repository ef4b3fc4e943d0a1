#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/battle/modules/LerpData.h"
#include "game/battle/modules/SoldierPathAnimation.h"

#include <array>

namespace Engine {
class AnimationClip;
class Animator;
class SceneObject;
} // namespace Engine

namespace Quillon {
class Actor;
class AnimationModule;
class ArchetypeModule;
class LocomotionModule;
class NavigationModule;
class StateMachineWatcher;
} // namespace Quillon

namespace Halberd {

class HealthModule;
class TargetModule;

/// Turns a soldier's movement and aim into animator parameters. Paths are walked by root motion, which its path half
/// (SoldierPathAnimation) plans in cycles of each gait and follows through the animator's states. While strafing it
/// faces the target and blends the upper body towards it, and it turns on the spot when the target lies too far to
/// one side. When the soldier is killed it installs the death clips of its current pose.
class SoldierAnimationModule final : public Quillon::AbstractModule, public ITurnOnSpotSource
{
    DECLARE_TYPE(SoldierAnimationModule, AbstractModule);

public:
    using Clips = std::vector<Ref<Engine::AnimationClip>>;

    static constexpr char LAYER[] = "Main Layer Stances.";
    static constexpr int RUN_START_HASH = Engine::AnimationHash("Main Layer Stances.Unit_RunStart");
    static constexpr int RUN_CYCLE_HASH = Engine::AnimationHash("Main Layer Stances.Unit_Run");
    static constexpr int RUN_STOP_HASH = Engine::AnimationHash("Main Layer Stances.Unit_RunEnd");
    static constexpr int RUN_TO_SLOW_RUN_HASH = Engine::AnimationHash("Main Layer Stances.Unit_SlowRunStart_from_Run");
    static constexpr int SLOW_RUN_START_HASH = Engine::AnimationHash("Main Layer Stances.Unit_SlowRunStart");
    static constexpr int SLOW_RUN_CYCLE_HASH = Engine::AnimationHash("Main Layer Stances.Unit_SlowRun");
    static constexpr int SLOW_RUN_STOP_HASH = Engine::AnimationHash("Main Layer Stances.Unit_SlowRunEnd");
    static constexpr int STAND_HASH = Engine::AnimationHash("Main Layer Stances.Unit_Stand");
    static constexpr int FAST_WALK_HASH = Engine::AnimationHash("Main Layer Stances.Unit_FastWalk");
    static constexpr int WALK_NEUTRAL_ENTER_HASH =
        Engine::AnimationHash("Main Layer Stances.Walk.Unit_Walk_Neutral_Enter");
    static constexpr int WALK_NEUTRAL_HASH = Engine::AnimationHash("Main Layer Stances.Walk.Unit_Walk_Neutral");
    static constexpr int WALK_BLEND_RIGHT_FOOT =
        Engine::AnimationHash("Main Layer Stances.Walk.Strafing Blend Right Foot");
    static constexpr int WALK_BLEND_LEFT_FOOT =
        Engine::AnimationHash("Main Layer Stances.Walk.Strafing Blend Left Foot");
    static constexpr int WALK_SUB_STATE_MACHINE = Engine::AnimationHash("Main Layer Stances.Walk");
    static constexpr int CROUCH_HASH = Engine::AnimationHash("Main Layer Stances.Unit_Crouch");

    static constexpr char STAND_TURN_45L[] = "Main Layer Stances.Unit_Turns.Stand_Turn45L";
    static constexpr char STAND_TURN_45R[] = "Main Layer Stances.Unit_Turns.Stand_Turn45R";
    static constexpr char STAND_TURN_90L[] = "Main Layer Stances.Unit_Turns.Stand_Turn90L";
    static constexpr char STAND_TURN_90R[] = "Main Layer Stances.Unit_Turns.Stand_Turn90R";
    static constexpr char STAND_TURN_180[] = "Main Layer Stances.Unit_Turns.Stand_Turn180";
    static constexpr char CROUCH_TURN_45L[] = "Main Layer Stances.Unit_Turns.Crouch_Turn45L";
    static constexpr char CROUCH_TURN_45R[] = "Main Layer Stances.Unit_Turns.Crouch_Turn45R";
    static constexpr char CROUCH_TURN_90L[] = "Main Layer Stances.Unit_Turns.Crouch_Turn90L";
    static constexpr char CROUCH_TURN_90R[] = "Main Layer Stances.Unit_Turns.Crouch_Turn90R";
    static constexpr char CROUCH_TURN_180[] = "Main Layer Stances.Unit_Turns.Crouch_Turn180";
    static constexpr char STAND_FULL_NAME[] = "Main Layer Stances.Unit_Stand";
    static constexpr char CROUCH_FULL_NAME[] = "Main Layer Stances.Unit_Crouch";

    /// The two states of one turn, crouched first.
    using TurnNames = std::array<std::string_view, 2>;
    static constexpr TurnNames LEFT_45 = {CROUCH_TURN_45L, STAND_TURN_45L};
    static constexpr TurnNames RIGHT_45 = {CROUCH_TURN_45R, STAND_TURN_45R};
    static constexpr TurnNames LEFT_90 = {CROUCH_TURN_90L, STAND_TURN_90L};
    static constexpr TurnNames RIGHT_90 = {CROUCH_TURN_90R, STAND_TURN_90R};
    static constexpr TurnNames LEFT_180 = {CROUCH_TURN_180, STAND_TURN_180};

    /// Seconds of the aim blend's glide.
    static constexpr float LOOK_AT_DURATION = 0.08f;

    // Degrees off the soldier's facing.
    static constexpr float ANGLE_LIMIT_FOR_TURN_ON_SPOT = 26;
    static constexpr float ANGLE_LIMIT_FOR_180_TURN_ON_SPOT = 150;
    static constexpr float ANGLE_LIMIT_FOR_90_TURN_ON_SPOT = 70;
    static constexpr float MIN_BLEND_ANGLE = -45;
    static constexpr float MAX_BLEND_ANGLE = 45;

    /// One clip per pose of the soldier's first animator, in the order of its poses.
    SoldierAnimationModule(Clips deathClips, Clips deadClips);

    /// Raised when the animator enters the stand or the crouch state.
    Signal<SoldierAnimationModule&> soldierMovementStopped;

    /// Distance to leave out at the end of the next path, as when an animation under way covers it.
    float pathOffset = 0;

    /// Its signal is raised whenever a turn on the spot begins or ends.
    bool IsWaitingTurnOnSpot() const override { return _waitTurnOnSpot != Engine::EMPTY_ANIMATION_HASH; }
    bool isStrafing() const { return _isStrafing; }
    bool wantStraf() const { return _wantStraf; }
    bool wantSprint() const { return _wantSprint; }
    bool animatorIsInStoppedState() const { return _path.IsStopped(); }
    const GraphChecker& graphChecker() const { return _path.graphChecker(); }

    bool IsReadyToMove() const { return _path.graphChecker().isPathEnding() && !IsWaitingTurnOnSpot(); }
    bool IsReadyToSwitchPose() const { return !IsWaitingTurnOnSpot(); }

    void SetupGraphDistance(const GraphCheckerDistance& distances);

    /// One walk cycle, or one fast-walk cycle towards a destination nearly straight ahead. `x` and `z` are the walk's
    /// direction in the soldier's own frame.
    void WalkOnce(float x, float z, float distance, std::optional<Vector3> destination = {});

    /// `toCover` is the caller's own business.
    void FollowNewPath(const std::vector<Vector3>& waypoints, bool toCover);
    void StopSoldier();

    /// Suspends the aim, or lets it go on.
    void StopLookAtSystem(bool isStopped);
    void SetWantStraf(bool value);
    void SetWantSprint(bool value);
    void CancelTurnOnSpot();
    void OverrideDeathAnimations();
    void SetApplyRootMotion(bool isApplied);

    /// The tracker of a locomotion state, or null for a state that is not tracked.
    const AnimationTracker* TryGetAnimationTracker(const Engine::AnimatorStateInfo& info) const
    {
        return _path.TryGetAnimationTracker(info);
    }

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    // The path half calls back for what belongs to the aim and the turn.
    friend class SoldierPathAnimation;

    bool HasAllModules() const;
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindModules();
    void BindWatcher();
    void UnbindWatcher();
    void SetHearingTrackedStates(bool isHearing);

    /// The tracker's states count a cycle only after the time that it has counted up to.
    void HearCyclesFrom(const AnimationTracker& tracker);
    void OnWatcherDestroyed();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info);
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info);
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info);

    void OnPathChanged(Quillon::LocomotionModule& locomotion);
    void OnLocomotionStopped(Quillon::LocomotionModule& locomotion);

    /// The strafing step, once more, after the path has corrected the walk.
    void OnWalkCorrected();

    /// A path that has been played leaves nothing to resume after a turn.
    void ForgetDestinationBeforeTurn();

    void OnTargetAgentChanged(TargetModule& target);
    void OnTargetRemoved(Quillon::Agent& target);
    void UpdateStrafing();
    void UpdateAiming();
    void MoveStrafing(Quillon::Environment& environment);
    void AimTarget(Quillon::Environment& environment);
    void OnCompleteLookAt(Quillon::Actor& actor);
    void RequestPathTo(Vector3 point);

    void TurnOnSpot(float angle, TurnNames left, TurnNames right, float turnAngle, int leftBool, int rightBool);
    void SetWaitTurnOnSpot(int turnBool);
    void OnTurnAnimationEnded(Quillon::AnimationModule& module, int hash, const std::string& name);
    void OnTurnStateEntered(Quillon::AnimationModule& module, int hash, const std::string& name);
    void UnbindTurnCallbacks();
    void ResetTurn();
    void OnTurnReset(Quillon::Environment& environment);
    void InterruptTurn();

    void OnPoseChanged(Quillon::AnimationModule& module, int animatorId, const std::string& poseName);
    void OnKilled(HealthModule& health);

    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<TargetModule> _targetModule;
    Handle<Quillon::NavigationModule> _navigationModule;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<HealthModule> _healthModule;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<Quillon::StateMachineWatcher> _stateMachineWatcher;
    Handle<Quillon::Environment> _environment;

    Handle<Quillon::Agent> _targetAgent;
    bool _wantStraf = false;
    bool _isStrafing = false;
    bool _isAiming = false;
    LerpData _horizontalLerp;
    int _waitTurnOnSpot = Engine::EMPTY_ANIMATION_HASH;
    std::array<std::string, 2> _waitTurnAnimationNames;
    std::optional<Vector3> _pathDestinationBeforeTurn;
    bool _ignoreLookAt = false;
    bool _isTurnResetPending = false;
    Handle<Engine::SceneObject> _rotationTester;
    Handle<Engine::SceneObject> _ownerTransform;
    Handle<Engine::Animator> _ownerAnimator;
    int _poseIndex = 0;
    std::string _poseName;
    Clips _deathAnimationClips;
    Clips _deadAnimationClips;
    SoldierPathAnimation _path;
    bool _wantSprint = false;
    Handle<Engine::SceneObject> _targetTransform;
    bool _isWaitingForModules = false;
};

} // namespace Halberd
