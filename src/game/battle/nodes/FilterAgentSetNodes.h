#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/AgentOperands.h"

namespace Halberd {

// The game's filters of agent sets. Each walks the matched agents of the set of parameter 0 in order and writes new
// sets in that order; the input set loses only the agents that are no longer valid.

/// Splits the set into output 0, the agents whose module of type T passes IsValid, and output 1, the others. An
/// agent without the module is given to IsValid as none. Each output is written only when it holds a set.
template <class T>
class AbstractFilterAgentSetActionNode : public AbstractGenericActionNode<T>
{
    DECLARE_TYPE(AbstractFilterAgentSetActionNode, AbstractGenericActionNode<T>);

protected:
    bool Complete() override
    {
        const Quillon::AgentList agents = AgentsParameter(*this, 0);
        if (!this->RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
            return false;
        }
        SetParams();
        Quillon::AgentList kept;
        Quillon::AgentList rejected;
        for (const Ref<Quillon::Agent>& agent : agents) {
            const Ref<T> module = this->template GetModuleFromAgent<T>(agent.Get());
            (IsValid(module.Get()) ? kept : rejected).push_back(agent);
        }
        WriteSetOutput(*this, 0, std::move(kept));
        WriteSetOutput(*this, 1, std::move(rejected));
        return true;
    }

    virtual void SetParams() {}
    virtual bool IsValid(T* module) = 0;
};

/// "AgentSet/Filter/[Cover]". Output 0 holds the agents that have reached the cover of their blackboard, output 1
/// the others, those on their way among them.
class FilterAgentSetByCoverActionNode final : public AbstractFilterAgentSetActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(FilterAgentSetByCoverActionNode, AbstractFilterAgentSetActionNode);

    bool IsValid(Quillon::BlackboardModule* module) override;
};

/// "AgentSet/Filter/[Tag]". Parameter 1: the archetype tag that the kept agents carry.
class FilterAgentSetByTagActionNode final : public AbstractFilterAgentSetActionNode<Quillon::ArchetypeModule>
{
    DECLARE_TYPE(FilterAgentSetByTagActionNode, AbstractFilterAgentSetActionNode);

    void SetParams() override { _tag = Parameter<std::string>(1); }
    bool IsValid(Quillon::ArchetypeModule* module) override { return module && module->HasTag(_tag); }

    std::string _tag;
};

/// "AgentSet/Filter/[Tenacity Check]". Parameter 1: a status. Output 0 holds the agents that resist it, each by a
/// draw against its tenacity; a positive status is never resisted, and only soldiers and what they deploy make agents
/// resist.
class FilterAgentSetByTenacityActionNode final : public AbstractFilterAgentSetActionNode<StatModule>
{
    DECLARE_TYPE(FilterAgentSetByTenacityActionNode, AbstractFilterAgentSetActionNode);

    void SetParams() override { _status = EnumParameter<StatusKind>(*this, 1); }
    bool IsValid(StatModule* module) override { return module && TenacityCheck(*module, _status); }
    bool TenacityCheck(StatModule& targetStatModule, StatusKind status);

    StatusKind _status = StatusKind::BLIND;
};

/// "AgentSet/Filter/[Debuffed]". Parameter 1, optional: a buff id that the kept agents also hold; 0 for any debuff.
class FilterDebuffedAgentInAgentSetActionNode final : public AbstractFilterAgentSetActionNode<StatModule>
{
    DECLARE_TYPE(FilterDebuffedAgentInAgentSetActionNode, AbstractFilterAgentSetActionNode);

    void SetParams() override { debuffID = ParameterOr<int>(1, 0); }
    bool IsValid(StatModule* module) override;

    int debuffID = 0;
};

/// Writes to output 0 the agents whose module of type T passes the test, dropping those without one.
template <class T>
class AbstractKeepAgentSetActionNode : public AbstractGenericActionNode<T>
{
    DECLARE_TYPE(AbstractKeepAgentSetActionNode, AbstractGenericActionNode<T>);

protected:
    bool Complete() override
    {
        const Quillon::AgentList agents = AgentsParameter(*this, 0);
        SetParams();
        if (!this->RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
            return false;
        }
        Quillon::AgentList kept;
        kept.reserve(agents.size());
        for (const Ref<Quillon::Agent>& agent : agents) {
            const Ref<T> module = this->template GetModuleFromAgent<T>(agent.Get());
            if (module && Keeps(*agent, *module)) {
                kept.push_back(agent);
            }
        }
        this->template SetOutput<Quillon::AgentSet>(0, New<Quillon::AgentSet>(std::move(kept)));
        return true;
    }

    virtual void SetParams() {}
    virtual bool Keeps(Quillon::Agent& agent, T& module) = 0;
};

/// "AgentSet/Filter/[Health]". Parameter 1: a fraction of the maximum health; parameter 2: true to keep the agents
/// above it, false for those below. Both bounds are strict.
class FilterAgentSetByHealthActionNode final : public AbstractKeepAgentSetActionNode<HealthModule>
{
    DECLARE_TYPE(FilterAgentSetByHealthActionNode, AbstractKeepAgentSetActionNode);

    void SetParams() override;
    bool Keeps(Quillon::Agent& agent, HealthModule& health) override;

    float _threshold = 0;
    bool _isAbove = false;
};

/// "AgentSet/Filter/[Stat]". Parameter 1: the stat; parameter 2: the threshold; parameter 3: true to keep the agents
/// above it, false for those below. Both bounds are strict, on the current stat.
class FilterAgentSetByStatActionNode final : public AbstractKeepAgentSetActionNode<StatModule>
{
    DECLARE_TYPE(FilterAgentSetByStatActionNode, AbstractKeepAgentSetActionNode);

    void SetParams() override;
    bool Keeps(Quillon::Agent& agent, StatModule& stats) override;

    StatType _stat = StatType();
    float _threshold = 0;
    bool _isAbove = false;
};

/// "AgentSet/Filter/[ToCleanse]": the agents with a debuff, or under crowd control.
class FilterAgentsToCleanseInAgentSetActionNode final : public AbstractKeepAgentSetActionNode<StatModule>
{
    DECLARE_TYPE(FilterAgentsToCleanseInAgentSetActionNode, AbstractKeepAgentSetActionNode);

    bool Keeps(Quillon::Agent& agent, StatModule& stats) override;
};

/// "AgentSet/Filter/[Alive]". Parameter 1, optional: true to keep alive agents of any job, not only soldiers.
class FilterAliveAgentInAgentSetActionNode final : public AbstractKeepAgentSetActionNode<HealthModule>
{
    DECLARE_TYPE(FilterAliveAgentInAgentSetActionNode, AbstractKeepAgentSetActionNode);

    void SetParams() override { _isAnyJob = ParameterOr<bool>(1, false); }
    bool Keeps(Quillon::Agent& agent, HealthModule& health) override;

    bool _isAnyJob = false;
};

/// "AgentSet/Filter/[Immune]". Parameter 1: the status to which the kept agents are immune.
class FilterImmuneAgentInAgentSetActionNode : public AbstractKeepAgentSetActionNode<StatModule>
{
    DECLARE_TYPE(FilterImmuneAgentInAgentSetActionNode, AbstractKeepAgentSetActionNode);

protected:
    virtual bool isValid(const StatModule& statModule, StatusKind status) const
    {
        return statModule.IsImmuneToStatus(status);
    }

private:
    void SetParams() override { _status = EnumParameter<StatusKind>(*this, 1); }
    bool Keeps(Quillon::Agent&, StatModule& stats) override { return isValid(stats, _status); }

    StatusKind _status = StatusKind::BLIND;
};

/// "AgentSet/Filter/[Vulnerable]": the agents that are not immune to the status.
class FilterVulnerableAgentInAgentSetActionNode final : public FilterImmuneAgentInAgentSetActionNode
{
    DECLARE_TYPE(FilterVulnerableAgentInAgentSetActionNode, FilterImmuneAgentInAgentSetActionNode);

    bool isValid(const StatModule& statModule, StatusKind status) const override
    {
        return !statModule.IsImmuneToStatus(status);
    }
};

/// "AgentSet/Filter/[Targeting Agent]". Parameter 1, optional: the agent, the running agent when absent. Output 0
/// holds the agents that aim at it, output 1 the others.
class FilterTargetingAgentInAgentSetActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FilterTargetingAgentInAgentSetActionNode, ActionBehaviourNode);

    void Start() override;
};

/// "AgentSet/Order/[Health]". Parameter 1, optional: true to sort by the fraction of maximum health rather than by
/// hit points. Sorts the whole list, lowest first, with the agents that have no health ahead of all others.
class OrderAgentSetByHealthActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(OrderAgentSetByHealthActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "AgentSet/Order/[Stat]". Parameter 1: the stat. Sorts the whole list, lowest first; agents without a stat module
/// come first, with a warning.
class OrderAgentSetByStatActionNode final : public AbstractGenericActionNode<StatModule>
{
    DECLARE_TYPE(OrderAgentSetByStatActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "AgentSet/Manage/Count". Output 0: the number of matched agents.
class CountAgentSetActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(CountAgentSetActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "AgentSet/Manage/Expend Agent Set": puts in parameter 0 a new set with the agent of parameter 1 at the end, even
/// when the set holds it already. The old set is left as it was.
class ExpendAgentSetActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(ExpendAgentSetActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Agent/Find/Find Agent [Name]". Parameter 0: the name of an active scene object. Output 0: its agent.
class FindAgentByNameActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FindAgentByNameActionNode, ActionBehaviourNode);

    bool Complete() override;
};

} // namespace Halberd
