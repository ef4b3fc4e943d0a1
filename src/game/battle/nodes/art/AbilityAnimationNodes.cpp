/*
 * Drives a soldier's ability and stance animations from the behaviour tree and waits for them to
 * play. Start, wait and end nodes meet in the agent's animation module: one sets the start
 * trigger, another listens for a state on the ability layer, and a third sets the end trigger and
 * locks it. Listeners are bound to that module and must be unbound again when the wait ends or the
 * tree is interrupted, because a binding left behind changes what the next start does. The stance
 * node also polls the animator, repeats its request until the stance is reached, and may pause the
 * battle meanwhile.
 */
#include "game/battle/nodes/art/AbilityAnimationNodes.h"

#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/Routiner.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <cmath>

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// The start and end triggers of the passive ability's animation, or of the active one's.
struct AbilityTriggers
{
    int start;
    int end;
};

AbilityTriggers TriggersOf(bool isPassive)
{
    if (isPassive) {
        return {AnimatorHelper::TRIGGER_ABILITY_PASSIVE_START, AnimatorHelper::TRIGGER_ABILITY_PASSIVE_END};
    }
    return {AnimatorHelper::TRIGGER_ABILITY_ACTIVE_START, AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END};
}

/// Within this of 1, a normalised end time cannot be told from the end of the state.
constexpr float FULL_PLAY_TOLERANCE = 1e-6f;

/// The current state of the ability layer of the module's first animator, or no state.
int CurrentAbilityState(const Quillon::AnimationModule& animation)
{
    const Engine::Animator* animator = animation.GetAnimator(0);
    if (!animator) {
        return Engine::EMPTY_ANIMATION_HASH;
    }
    const int layer = animator->GetLayerIndex(AnimatorHelper::OVERRIDE_ABILITIES_LAYER);
    return animator->GetCurrentState(layer).fullPathHash;
}

} // namespace

void PlayAbilityAnimationActionNode::Start()
{
    // Interrupt and Terminate below rely on these bindings. Complete finishes in one pass, so the
    // clean-up of the animation comes long after the node itself is done.
    BindTreeInteruption();
    BindTreeTerminate();
}

bool PlayAbilityAnimationActionNode::Complete()
{
    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    if (!animation) {
        return true;
    }
    const AbilityTriggers triggers = TriggersOf(Parameter<bool>(0));
    // The end trigger is released, but not reset: the end node may have locked it while set.
    animation->ResetTrigger(triggers.end);
    animation->UnlockTrigger(triggers.end);
    animation->Trigger(triggers.start);
    return true;
}

// Cuts the animation off at once, where Terminate lets it play its end. Both triggers are cleared
// first, so that none left set can start a transition out of the empty state that is entered
// afterwards.
void PlayAbilityAnimationActionNode::Interrupt()
{
    const Ref<Quillon::AnimationModule> animation = GetModuleFromAgent<Quillon::AnimationModule>(&CurrentAgent());
    if (!animation) {
        return;
    }
    const AbilityTriggers triggers = TriggersOf(Parameter<bool>(0));
    // Unlocking comes before resetting here, so that the reset also reaches a trigger that the end
    // node has locked.
    animation->UnlockTrigger(triggers.start);
    animation->ResetTrigger(triggers.start);
    animation->UnlockTrigger(triggers.end);
    animation->ResetTrigger(triggers.end);

    Engine::Animator* animator = animation->GetAnimator(0);
    if (!animator) {
        return;
    }
    const int layer = animator->GetLayerIndex(AnimatorHelper::OVERRIDE_ABILITIES_LAYER);
    // A negative index means that this animator has no ability layer, and so no state to leave.
    if (layer < 0) {
        return;
    }
    animator->Play(ABILITIES_NULSTATE, layer, 0.0f);
    // The animator is advanced by one fixed step right away, so that the jump to the empty state
    // does not have to wait for its next regular update.
    animator->Update(Engine::Time::FIXED_DELTA);
}

void PlayAbilityAnimationActionNode::Terminate()
{
    if (const Ref<Quillon::AnimationModule> animation = GetModuleFromAgent<Quillon::AnimationModule>(&CurrentAgent())) {
        // Only the end trigger is set, so the animation leaves through its own end state. The
        // state is not forced, as it is in Interrupt.
        animation->Trigger(TriggersOf(Parameter<bool>(0)).end);
    }
}

// Tells whether the awaited state is playing or about to play. About to play means that the layer
// is in a state that leads to it and that the matching trigger is set. For the active end state, a
// layer in ACTIVE_0 passes while the end trigger is set and fails without it.
bool WaitAbilityAnimationChecker::IsValid(int state, const Engine::Animator& controller) const
{
    if (state == currentState) {
        return true;
    }
    for (size_t index = 0; index < previousState.size(); ++index) {
        // The two lists are read in pairs by index, so each previous state needs its trigger at
        // the same place, even where the trigger repeats.
        if (state == previousState[index] && controller.GetBool(trigger[index])) {
            return true;
        }
    }
    return false;
}

// The names under which the animation module reports the states, with the layer in front. Start
// looks up an awaited value both here and in the checkers set by the constructor, so a new value
// needs an entry in both.
const OrderedMap<WaitAbilityAnimationEnum, std::string> WaitAbilityAnimationActionNode::ENUM_TO_ABILITY_STATE_NAMES{
    {WaitAbilityAnimationEnum::ACTIVE_START, "Override_Abilities.Unit_Ability_Active_Start"},
    {WaitAbilityAnimationEnum::ACTIVE_END, "Override_Abilities.Unit_Ability_Active_End"},
    {WaitAbilityAnimationEnum::PASSIVE_START, "Override_Abilities.Unit_Ability_Passive_Start"},
    {WaitAbilityAnimationEnum::PASSIVE_END, "Override_Abilities.Unit_Ability_Passive_End"},
    {WaitAbilityAnimationEnum::ACTIVE_0, "Override_Abilities.Unit_Ability_Active_0"},
    {WaitAbilityAnimationEnum::ACTIVE_1, "Override_Abilities.Unit_Ability_Active_1"},
    {WaitAbilityAnimationEnum::PASSIVE_0, "Override_Abilities.Unit_Ability_Passive_0"},
    {WaitAbilityAnimationEnum::PASSIVE_1, "Override_Abilities.Unit_Ability_Passive_1"},
};

// Describes for each awaited state which states lead to it and by which trigger. The chain runs
// from the empty state to start, then 0, then 1, and the end state can be reached from any of the
// last three. The passive chain mirrors the active one.
WaitAbilityAnimationActionNode::WaitAbilityAnimationActionNode()
{
    using enum WaitAbilityAnimationEnum;
    constexpr int ACTIVE_START_TRIGGER = AnimatorHelper::TRIGGER_ABILITY_ACTIVE_START;
    constexpr int ACTIVE_END_TRIGGER = AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END;
    constexpr int PASSIVE_START_TRIGGER = AnimatorHelper::TRIGGER_ABILITY_PASSIVE_START;
    constexpr int PASSIVE_END_TRIGGER = AnimatorHelper::TRIGGER_ABILITY_PASSIVE_END;

    waitAbilityCheckers.Set(ACTIVE_START, {ACTIVE_START_HASH, {NUL_STATE_HASH}, {ACTIVE_START_TRIGGER}});
    waitAbilityCheckers.Set(ACTIVE_END, {ACTIVE_END_HASH,
                                         {ACTIVE_START_HASH, ACTIVE_0_HASH, ACTIVE_1_HASH},
                                         {ACTIVE_END_TRIGGER, ACTIVE_END_TRIGGER, ACTIVE_END_TRIGGER}});
    waitAbilityCheckers.Set(PASSIVE_START, {PASSIVE_START_HASH, {NUL_STATE_HASH}, {PASSIVE_START_TRIGGER}});
    waitAbilityCheckers.Set(PASSIVE_END, {PASSIVE_END_HASH,
                                          {PASSIVE_START_HASH, PASSIVE_0_HASH, PASSIVE_1_HASH},
                                          {PASSIVE_END_TRIGGER, PASSIVE_END_TRIGGER, PASSIVE_END_TRIGGER}});
    waitAbilityCheckers.Set(ACTIVE_0, {ACTIVE_0_HASH, {ACTIVE_START_HASH}, {ACTIVE_START_TRIGGER}});
    // Only the direct predecessor counts. Awaiting ACTIVE_1 while the layer is still in the start
    // state is not valid, so Start ends that wait at once.
    waitAbilityCheckers.Set(ACTIVE_1, {ACTIVE_1_HASH, {ACTIVE_0_HASH}, {ACTIVE_START_TRIGGER}});
    waitAbilityCheckers.Set(PASSIVE_0, {PASSIVE_0_HASH, {PASSIVE_START_HASH}, {PASSIVE_START_TRIGGER}});
    waitAbilityCheckers.Set(PASSIVE_1, {PASSIVE_1_HASH, {PASSIVE_0_HASH}, {PASSIVE_START_TRIGGER}});
}

void WaitAbilityAnimationActionNode::Start()
{
    interruptActivated = true;
    BindTreeInteruption();

    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    const std::optional<WaitAbilityAnimationEnum> awaited = NodeParameters::Enum<WaitAbilityAnimationEnum>(*this, 0);
    // Fails when parameter 0 names no awaited state or the agent has no animation module, before
    // any listener is bound.
    if (!animation || !awaited) {
        Fail();
        return;
    }
    const Engine::Animator* animator = animation->GetAnimator(0);
    const WaitAbilityAnimationChecker& checker = waitAbilityCheckers.At(*awaited);
    if (!animator || !checker.IsValid(CurrentAbilityState(*animation), *animator)) {
        // Neither playing nor about to: there is nothing to wait for.
        _agentIdToAnimationEnded.Current() = true;
        return;
    }
    _agentIdToAnimationEnded.Current() = false;
    const std::string& stateName = ENUM_TO_ABILITY_STATE_NAMES.At(*awaited);
    // Stored before a listener is bound, since the handlers and Interrupt need the name to unbind
    // it.
    _agentIdToAnimationName.Current() = stateName;

    const bool hasEndTime = NodeParameters::HasNumber(*this, 1);
    const bool isEndState =
        *awaited == WaitAbilityAnimationEnum::ACTIVE_END || *awaited == WaitAbilityAnimationEnum::PASSIVE_END;
    if (isEndState && !hasEndTime) {
        ListenByStateExit(*animation, stateName);
        return;
    }
    const float threshold = hasEndTime ? NumberParameter(1) : 1.0f;
    // Compared with a tolerance because the parameter is a float that may miss 1 by a rounding
    // error.
    if (isEndState && std::abs(threshold - 1.0f) <= FULL_PLAY_TOLERANCE) {
        // An end state reaches its full play only as it is left, which the wait without a time is for.
        Fail();
        return;
    }
    ListenByNormalizedTime(*animation, stateName, threshold);
}

bool WaitAbilityAnimationActionNode::ListenByStateExit(Quillon::AnimationModule& animation,
                                                       const std::string& stateName)
{
    const Quillon::AnimationModule::StateListener listener{
        this, &WaitAbilityAnimationActionNode::AnimationEndedHandlerByStateExit};
    // The same listener still bound for this state belongs to a wait that has not ended. The node
    // fails instead of binding it a second time.
    if (animation.HasAnimationStateEnded(stateName, listener)) {
        Fail();
        return false;
    }
    animation.BindAnimationStateEnded(stateName, listener);
    return true;
}

bool WaitAbilityAnimationActionNode::ListenByNormalizedTime(Quillon::AnimationModule& animation,
                                                            const std::string& stateName, float threshold)
{
    const Quillon::AnimationModule::StateListener listener{
        this, &WaitAbilityAnimationActionNode::AnimationEndedByNormalizedTime};
    // The check is by state name and listener, not by threshold: a wait on the same state with
    // another end time is refused as well.
    if (animation.HasAnimationClipEnded(stateName, listener)) {
        Fail();
        return false;
    }
    animation.BindAnimationClipEnded(stateName, threshold, listener);
    return true;
}

void WaitAbilityAnimationActionNode::AnimationEndedByNormalizedTime(Quillon::AnimationModule& module, int,
                                                                    const std::string&)
{
    // The signal hands over the module and not the agent, so the agent is reached through the
    // module's owner. Without an owner there is no wait left to finish.
    const Ref<Quillon::Agent> owner = module.owner.Get();
    if (!owner) {
        return;
    }
    // Unbinding makes the listener serve one wait only, and leaves the state free for the next
    // start, which would fail on a listener still bound.
    StopListening(module, _agentIdToAnimationName.For(*owner));
    _agentIdToAnimationEnded.For(*owner) = true;
}

// Does the same as the handler by time, but is a method of its own so that the two kinds of
// binding can be told apart when they are removed.
void WaitAbilityAnimationActionNode::AnimationEndedHandlerByStateExit(Quillon::AnimationModule& module, int hash,
                                                                      const std::string& name)
{
    AnimationEndedByNormalizedTime(module, hash, name);
}

// Which of the two listeners was bound is not recorded, so both are looked for and only the one
// present is removed.
void WaitAbilityAnimationActionNode::StopListening(Quillon::AnimationModule& module, const std::string& stateName)
{
    const Quillon::AnimationModule::StateListener byTime{
        this, &WaitAbilityAnimationActionNode::AnimationEndedByNormalizedTime};
    const Quillon::AnimationModule::StateListener byExit{
        this, &WaitAbilityAnimationActionNode::AnimationEndedHandlerByStateExit};
    if (module.HasAnimationClipEnded(stateName, byTime)) {
        module.UnbindAnimationClipEnded(stateName, byTime);
    }
    if (module.HasAnimationStateEnded(stateName, byExit)) {
        module.UnbindAnimationStateEnded(stateName, byExit);
    }
}

void WaitAbilityAnimationActionNode::Interrupt()
{
    // An agent whose wait ended at once in Start may have no name stored, and then there is
    // nothing to unbind.
    const std::string* stateName = _agentIdToAnimationName.Find(CurrentAgent().id);
    const Ref<Quillon::AnimationModule> animation = GetModuleFromAgent<Quillon::AnimationModule>(&CurrentAgent());
    if (stateName && animation) {
        StopListening(*animation, *stateName);
    }
}

bool EndAbilityAnimationActionNode::Complete()
{
    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    if (!animation) {
        return true;
    }
    const int end = TriggersOf(Parameter<bool>(0)).end;
    // A lock left by an earlier end is opened first, so that the trigger can be set again. The new
    // lock then holds it set until the play node or an interruption releases it.
    animation->UnlockTrigger(end);
    animation->Trigger(end);
    animation->LockTrigger(end);
    return true;
}

bool GetShotAnimationDurationActionNode::Complete()
{
    const Ref<Quillon::Agent> measured = TargetOrSelf(1);
    // The measured agent may be another than the one running the node, so it is checked for a body
    // of its own before its weapon is asked for.
    const bool isValid = !HasFailed() && measured && measured->HasBody();
    const Ref<WeaponModule> weapon = isValid ? GetModuleFromAgent<WeaponModule>(measured.Get()) : nullptr;
    if (!weapon) {
        FailInvalidParameter(1, WarnOn::CONSOLE);
        return true;
    }
    // The duration is the inverse of the shots per second: a rate of 4 gives 0.25 seconds for each
    // shot.
    SetOutput<float>(0, 1 / weapon->Config()->familyShootingRate);
    return true;
}

bool IsAnimatiorBoolTrueActionNode::Complete()
{
    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    const Engine::Animator* animator = animation ? animation->GetAnimator(0) : nullptr;
    // A missing module or animator counts as false. The answer is given by failing or not, while
    // Complete returns true either way.
    if (!animator || !animator->GetBool(Parameter<std::string>(0))) {
        Fail();
    }
    return true;
}

void SwitchAndWaitPoseActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    // Cleared before the pose is requested, because the flag later tells Clean whether there is a
    // change to take back.
    _agentIdToPoseSwitched.Current() = false;
    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    const Ref<Quillon::LocomotionModule> locomotion = RequireModule<Quillon::LocomotionModule>();
    if (!animation || !locomotion) {
        return;
    }
    locomotion->Stop();
    const Quillon::AnimationModule::StateSignal::Listener poseListener{this, &Self::PoseChangedHandler};
    // Bound before SwitchPose is called, so that a change signalled during that call is not
    // missed.
    if (!animation->poseChanged.HasCallback(poseListener)) {
        animation->poseChanged.Bind(poseListener);
    }
    const bool crouch = WantsCrouch();
    animation->SwitchPose(PoseName(crouch));

    const Quillon::AnimationModule::StateListener clipListener{this, &Self::AnimationEndedByNormalizedTime};
    const std::string& clip = ClipName(crouch);
    // When the clip is still listened to from an earlier start, its binding stands and the battle
    // is not paused a second time.
    if (animation->HasAnimationClipEnded(clip, clipListener)) {
        return;
    }
    const float threshold = crouch ? CROUCH_ANIMATION_NORMALIZED_END_TIME : STAND_ANIMATION_NORMALIZED_END_TIME;
    animation->BindAnimationClipEnded(clip, threshold, clipListener);
    StartPausedSwitchFlow(*animation);
}

// Stops the battle for a moment while a soldier of the player's manually cast side changes stance.
// Other teams and automatic casting go on without a pause, and so does a battle with no ability
// model, which counts as not manual.
void SwitchAndWaitPoseActionNode::StartPausedSwitchFlow(Quillon::AnimationModule& animationModule)
{
    const Handle<AbilityModel> abilities = Vantor::GameAccessor::GetModel<AbilityModel>();
    const bool isManualCasting = abilities && !abilities->IsAutoMode();
    if (CurrentAgent().teamName != TeamHelper::BLUE || !isManualCasting) {
        return;
    }
    const Handle<BattlePauseService> pause = GetTesselService<BattlePauseService>();
    if (!pause) {
        return;
    }
    pause->PauseBattle();
    // The paused world has stopped the animators: the stance plays on while the battle stands still.
    animationModule.EnableAllAnimators();
    // The routine runs under the manager and not under this node, so the battle is resumed even
    // when the tree is interrupted during the pause.
    Vantor::RoutineManager::StartRoutine(DelayBattleResume(pause));
}

Task<> SwitchAndWaitPoseActionNode::DelayBattleResume(Handle<BattlePauseService> pause)
{
    co_await Engine::WaitSeconds(PAUSE_DURATION);
    // The service may have gone during the wait, so the handle is tested again here although the
    // caller has tested it.
    if (pause) {
        pause->ResumeBattle();
    }
}

void SwitchAndWaitPoseActionNode::PoseChangedHandler(Quillon::AnimationModule& module, int, const std::string&)
{
    // The listener serves one change only. Requests that Complete repeats later do not reach it
    // again.
    module.poseChanged.Unbind({this, &Self::PoseChangedHandler});
    if (const Ref<Quillon::Agent> owner = module.owner.Get()) {
        _agentIdToPoseSwitched.For(*owner) = true;
    }
}

// The end of the clip only removes the listeners. The node itself is finished by Complete, which
// looks at the animator's state.
void SwitchAndWaitPoseActionNode::AnimationEndedByNormalizedTime(Quillon::AnimationModule& module, int,
                                                                 const std::string&)
{
    StopListening(module);
}

void SwitchAndWaitPoseActionNode::StopListening(Quillon::AnimationModule& module)
{
    const Quillon::AnimationModule::StateListener clipListener{this, &Self::AnimationEndedByNormalizedTime};
    // Both clips are searched, since the caller does not say for which stance the listener was
    // bound.
    for (const std::string& clip : {STAND_CLIP, CROUCH_CLIP}) {
        if (module.HasAnimationClipEnded(clip, clipListener)) {
            module.UnbindAnimationClipEnded(clip, clipListener);
        }
    }
    module.poseChanged.Unbind({this, &Self::PoseChangedHandler});
}

bool SwitchAndWaitPoseActionNode::Complete()
{
    const Handle<Quillon::Environment>& world = CurrentAgent().GetEnvironment();
    // When the world is gone or not running the node finishes, as the stance might otherwise never
    // be reached.
    if (!world || !world->Running()) {
        return true;
    }
    const Ref<SoldierAnimationModule> soldierAnimation = RequireModule<SoldierAnimationModule>();
    const Ref<Quillon::AnimationModule> animation = RequireModule<Quillon::AnimationModule>();
    if (!soldierAnimation || !animation) {
        return true;
    }
    // The module is asked first, so that no new request is sent while the soldier cannot take one.
    if (!soldierAnimation->IsReadyToSwitchPose()) {
        return false;
    }
    const bool crouch = WantsCrouch();
    const int target = crouch ? SoldierAnimationModule::CROUCH_HASH : SoldierAnimationModule::STAND_HASH;
    const Engine::Animator* animator = animation->GetAnimator(0);
    // The stance is read from the first layer of the first animator. With no animator the empty
    // state stands in for it.
    const int current = animator ? animator->GetCurrentState(0).fullPathHash : Engine::EMPTY_ANIMATION_HASH;
    if (current == target) {
        return true;
    }
    // There is no time-out: the request repeats until the stance is reached.
    animation->SwitchPose(PoseName(crouch));
    return false;
}

void SwitchAndWaitPoseActionNode::Clean()
{
    const Ref<Quillon::AnimationModule> animation = GetModuleFromAgent<Quillon::AnimationModule>(&CurrentAgent());
    if (!animation) {
        return;
    }
    // Only a change that was signalled is taken back, by asking for the opposite stance: a soldier
    // that was to crouch stands up again. If the pose never changed, just the listeners are
    // removed.
    if (_agentIdToPoseSwitched.Current()) {
        animation->SwitchPose(PoseName(!WantsCrouch()));
    }
    StopListening(*animation);
}

} // namespace Halberd
