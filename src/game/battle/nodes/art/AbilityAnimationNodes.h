#pragma once

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "engine/animation/AnimationName.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/data/symbols/TreeEnums.h"

namespace Halberd {

class BattlePauseService;

/// Fires the start trigger of the ability's animation on the running agent. Parameter 0: the passive ability's
/// animation rather than the active one's. An interruption puts the ability layer back at rest; a termination fires
/// the end trigger, unless the end node has locked it.
class PlayAbilityAnimationActionNode final : public AbstractGenericActionNode<Quillon::AnimationModule>
{
    DECLARE_TYPE(PlayAbilityAnimationActionNode, AbstractGenericActionNode);

public:
    static constexpr int ABILITIES_NULSTATE = Engine::AnimationHash("Override_Abilities.NulState");

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override;
    void Terminate() override;
};

/// Which ability states lead to the awaited one, and the trigger that leads on from each.
struct WaitAbilityAnimationChecker
{
    int currentState = Engine::EMPTY_ANIMATION_HASH;
    std::vector<int> previousState;
    std::vector<int> trigger;

    /// True while the awaited state plays, or while one of its predecessors plays with its trigger set.
    bool IsValid(int state, const Engine::Animator& controller) const;
};

/// Waits until a state of the ability layer has played far enough or has been left. Parameter 0: the awaited state;
/// 1: the normalised time that ends the wait, 1 when absent. An end state without a time is waited for until it is
/// left, and with a time of 1 the node fails. A state that neither plays nor is about to is not waited for.
class WaitAbilityAnimationActionNode final : public AbstractGenericActionNode<Quillon::AnimationModule>
{
    DECLARE_TYPE(WaitAbilityAnimationActionNode, AbstractGenericActionNode);

public:
    static constexpr int NUL_STATE_HASH = PlayAbilityAnimationActionNode::ABILITIES_NULSTATE;
    static constexpr int ACTIVE_START_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Active_Start");
    static constexpr int ACTIVE_END_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Active_End");
    static constexpr int PASSIVE_START_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Passive_Start");
    static constexpr int PASSIVE_END_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Passive_End");
    static constexpr int ACTIVE_0_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Active_0");
    static constexpr int ACTIVE_1_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Active_1");
    static constexpr int PASSIVE_0_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Passive_0");
    static constexpr int PASSIVE_1_HASH = Engine::AnimationHash("Override_Abilities.Unit_Ability_Passive_1");

    static const OrderedMap<WaitAbilityAnimationEnum, std::string> ENUM_TO_ABILITY_STATE_NAMES;

    WaitAbilityAnimationActionNode();

    OrderedMap<WaitAbilityAnimationEnum, WaitAbilityAnimationChecker> waitAbilityCheckers;

protected:
    void Start() override;
    bool Complete() override { return _agentIdToAnimationEnded.Current(); }
    void Interrupt() override;

private:
    /// False, after failing the node, when this node already listens for that state on the module.
    bool ListenByStateExit(Quillon::AnimationModule& animation, const std::string& stateName);
    bool ListenByNormalizedTime(Quillon::AnimationModule& animation, const std::string& stateName, float threshold);

    void AnimationEndedByNormalizedTime(Quillon::AnimationModule& module, int hash, const std::string& name);
    void AnimationEndedHandlerByStateExit(Quillon::AnimationModule& module, int hash, const std::string& name);
    void StopListening(Quillon::AnimationModule& module, const std::string& stateName);

    Quillon::PerAgent<bool> _agentIdToAnimationEnded{this};
    Quillon::PerAgent<std::string> _agentIdToAnimationName{this};
};

/// Fires the end trigger of the ability's animation and locks it, so that nothing fires or resets it again until a
/// play node starts the next animation. Parameter 0: the passive ability's animation.
class EndAbilityAnimationActionNode final : public AbstractGenericActionNode<Quillon::AnimationModule>
{
    DECLARE_TYPE(EndAbilityAnimationActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// Output 0: the seconds of one shot animation of the weapon of parameter 1's agent, or of the running agent's.
class GetShotAnimationDurationActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(GetShotAnimationDurationActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// Succeeds when the bool parameter named by parameter 0 is true on the running agent's first animator.
class IsAnimatiorBoolTrueActionNode final : public AbstractGenericActionNode<Quillon::AnimationModule>
{
    DECLARE_TYPE(IsAnimatiorBoolTrueActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// Crouches the running soldier, or stands it up, and waits until its stance state is reached. Parameter 0: crouch.
/// A player soldier that switches while the player casts by hand holds the battle for a quarter of a second, its own
/// animators playing on. An interruption or a termination takes back a stance that this node changed.
class SwitchAndWaitPoseActionNode final
    : public AbstractGenericActionNode<Quillon::AnimationModule, Quillon::LocomotionModule, SoldierAnimationModule>
{
    DECLARE_TYPE(SwitchAndWaitPoseActionNode, AbstractGenericActionNode);

public:
    const std::string STAND_CLIP = SoldierAnimationModule::STAND_FULL_NAME;
    const std::string CROUCH_CLIP = SoldierAnimationModule::CROUCH_FULL_NAME;
    const std::string CROUCH = "Crouch";
    const std::string STAND = "Stand";

    /// Of the stance state, at which the stance counts as reached for the listeners.
    const float CROUCH_ANIMATION_NORMALIZED_END_TIME = 0.2f;
    const float STAND_ANIMATION_NORMALIZED_END_TIME = 0.2f;

    /// Game seconds for which a stance switch holds the battle.
    static constexpr float PAUSE_DURATION = 0.25f;

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { Clean(); }
    void Terminate() override { Clean(); }

private:
    bool WantsCrouch() { return HasParameter<bool>(0) && Parameter<bool>(0); }

    void StartPausedSwitchFlow(Quillon::AnimationModule& animationModule);
    /// Gives back the pause source that the switch took, once the quarter second has passed, to the service that
    /// holds it if that still exists.
    static Task<> DelayBattleResume(Handle<BattlePauseService> pause);

    const std::string& PoseName(bool crouch) const { return crouch ? CROUCH : STAND; }
    const std::string& ClipName(bool crouch) const { return crouch ? CROUCH_CLIP : STAND_CLIP; }

    void PoseChangedHandler(Quillon::AnimationModule& module, int index, const std::string& poseName);
    void AnimationEndedByNormalizedTime(Quillon::AnimationModule& module, int hash, const std::string& name);
    void StopListening(Quillon::AnimationModule& module);
    void Clean();

    Quillon::PerAgent<bool> _agentIdToPoseSwitched{this};
};

} // namespace Halberd
