#pragma once

#include "ai/runtime/world/Timer.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/AbstractLogActionNode.h"
#include "game/battle/nodes/FilterAgentSetNodes.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"

namespace Halberd {

class AbilityLog;

// The nodes through which a soldier's trees drive its abilities, named by their trees ("ActiveAbility",
// "PassiveAbility"), and read the battle's ability history. Warnings go to the console.

/// "Combat/Ability/Start Ability". Parameter 0: the ability. The ability runs; when the tree is later interrupted or
/// terminated for the agent, its cooldown restarts.
class StartAbilityActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(StartAbilityActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
    void Interrupt() override { RestartCooldown(); }
    void Terminate() override { RestartCooldown(); }
    void RestartCooldown();
};

/// "Combat/Ability/End Ability". Parameter 0: the ability, which stops and cools down unless it is cooling down.
class EndAbilityActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(EndAbilityActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Channel Ability". Parameter 0: the ability. Parameter 1, optional: true not to wait for the
/// channel. Otherwise the node lasts until a channel of the agent's abilities ends, whichever it was.
class ChannelAbilityActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(ChannelAbilityActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override { return _agentIdToCompletion.Current(); }
    void Interrupt() override;
    void OnChannelEnded(AbilityModule& module, const AbilityConfig& config);

    Quillon::PerAgent<bool> _agentIdToCompletion{this};
};

/// "Combat/Ability/Wait Ability Duration". Parameter 0: the ability, whose duration each agent waits on a timer of
/// its own, in the world's time. An interrupted tree leaves the timer running and ignores its end.
class WaitAbilityDurationActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(WaitAbilityDurationActionNode, AbstractGenericActionNode);

public:
    static constexpr char TIMER_NAME[] = "WaitAbilityDurationNode_";

private:
    void Start() override;
    bool Complete() override { return _agentIdToCompletion.Current(); }
    void Interrupt() override;
    void OnDispose() override;
    void OnAbilityDurationEnded(Quillon::Timer& timer);

    Quillon::PerAgent<bool> _agentIdToCompletion{this};
    Quillon::PerAgent<Ref<Quillon::Timer>> _agentIdToTimer{this};
};

/// "Combat/Ability/Reload ability". Parameter 0: an agent; parameter 1: its ability, whose cooldown ends at once.
class ReloadAbilityActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(ReloadAbilityActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Add Ability Charge". Parameter 0: an agent or a set. Parameter 1, optional: the part of the
/// cooldown's duration to add; parameter 2, optional: seconds to add. Only a cooling active ability moves. Output 0,
/// optional: the agents whose cooldown this ended.
class AddAbilityChargeActionNode : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(AddAbilityChargeActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
    virtual void ApplyAction(AbilityModule& module, float deltaChargePercent, float deltaCharge);

    Quillon::AgentList _agentsChargeCompleted;
};

/// "Combat/Ability/Remove Ability Charge": takes the part of parameter 1 away from the elapsed cooldown. Parameter 2
/// is not read, and output 0 is always empty.
class RemoveAbilityChargeActionNode final : public AddAbilityChargeActionNode
{
    DECLARE_TYPE(RemoveAbilityChargeActionNode, AddAbilityChargeActionNode);

    void ApplyAction(AbilityModule& module, float deltaChargePercent, float deltaCharge) override;
};

/// "Combat/Ability/Force wait channel". Parameter 0: an agent or a set, whose cooling active ability becomes ready to
/// be channelled.
class ForceWaitChannelActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(ForceWaitChannelActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Pause Ability Module". Parameter 0, optional: an agent or a set, else the running agent. Their
/// cooldowns stand still until a Resume node runs, or the tree is interrupted or terminated for the running agent;
/// then the modules of its latest pause are resumed.
class PauseAbilityModuleActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(PauseAbilityModuleActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
    void Interrupt() override { ResumePaused(); }
    void Terminate() override { ResumePaused(); }
    void ResumePaused();

    Quillon::PerAgent<std::vector<Handle<AbilityModule>>> _agentIdToTargetAgents{this};
};

/// "Combat/Ability/Resume Ability Module". Parameter 0 as for the pause.
class ResumeAbilityModuleActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(ResumeAbilityModuleActionNode, AbstractGenericActionNode);

    bool Complete() override;

    Quillon::PerAgent<std::vector<Handle<AbilityModule>>> _agentIdToTargetAgents{this};
};

/// "Combat/Ability/Is active ability type". Parameter 0: an ability type; parameter 1, optional: an agent, else the
/// running agent. Succeeds when its active ability is of exactly that type.
class IsAgentActiveAbilityTypeActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(IsAgentActiveAbilityTypeActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Agent/Get/Current Cooldown". Parameter 0, optional: an agent, else the running agent. Output 0: the part of its
/// active ability's cooldown already elapsed, in percent.
class GetCurrentCooldownActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(GetCurrentCooldownActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "AgentSet/Filter/[ActiveAbilityState]". Parameter 1: the state of the active ability that the kept agents are in.
class FilterAgentsByActiveAbilityStateActionNode final : public AbstractFilterAgentSetActionNode<AbilityModule>
{
    DECLARE_TYPE(FilterAgentsByActiveAbilityStateActionNode, AbstractFilterAgentSetActionNode);

    void SetParams() override;
    bool IsValid(AbilityModule* module) override;

    AbilityState _state = AbilityState::COOLINGDOWN;
};

/// "Combat/Ability/Set ability target". Parameter 0: an agent or a set (all of its agents). Each living target is told
/// that the running agent's active ability aims at it.
class SetAbilityTargetActionNode final : public AbstractGenericActionNode<FeedbackModule, AbilityModule, HealthModule>
{
    DECLARE_TYPE(SetAbilityTargetActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Add Mana". Parameter 0: the mana; parameter 1: true for the running agent's team, false for the
/// other.
class AddManaActionNode final : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(AddManaActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// The base of the nodes that read the ability entries of the targeted team in the battle's history, newest first.
class AbstractAbilityLogActionNode : public AbstractLogActionNode
{
    DECLARE_TYPE(AbstractAbilityLogActionNode, AbstractLogActionNode);

protected:
    int Classifier() const override;
    void OnDispose() override
    {
        AbstractLogActionNode::OnDispose();
        _agentIdToAbilityModule.Clear();
    }

    /// Empty for an agent that has left the world, or has no ability module.
    Ref<AbilityModule> AbilityModuleOf(Quillon::AgentId agentId);

    /// The entries of the classifier from the newest, stashed ones left out.
    std::vector<const AbilityLog*> NewestFirst() const;

    OrderedMap<Quillon::AgentId, Handle<AbilityModule>> _agentIdToAbilityModule;
};

/// "Combat/Ability/Cancel last channelling ability": cancels the newest channel of the targeted team's history whose
/// soldier is still in the world. Fails when there is none.
class CancelLastChannelingAbilityActionNode final : public AbstractAbilityLogActionNode
{
    DECLARE_TYPE(CancelLastChannelingAbilityActionNode, AbstractAbilityLogActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Cancel target team channelling ability": cancels the ability of every soldier of the targeted team
/// whose newest entry is a channel. Fails when there is none.
class CancelTargetTeamAbilitiesActionNode final : public AbstractAbilityLogActionNode
{
    DECLARE_TYPE(CancelTargetTeamAbilitiesActionNode, AbstractAbilityLogActionNode);

    bool Complete() override;
};

/// "Combat/Ability/Get last ability historic". Parameter 1: an ability state. Outputs 0 and 1: the living soldier and
/// the ability of the newest entry of an active ability in that state. Fails when there is none.
class GetLastAbilityLogActionNode final : public AbstractAbilityLogActionNode
{
    DECLARE_TYPE(GetLastAbilityLogActionNode, AbstractAbilityLogActionNode);

    void SetParams() override;
    bool Complete() override;
    void OnDispose() override;

    AbilityState _abilityStateTarget = AbilityState::NONE;
    OrderedMap<Quillon::AgentId, Handle<HealthModule>> _agentIdToHealhModule;
    std::vector<Quillon::AgentId> _checkedAgentIds;
};

} // namespace Halberd
