#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

/// Narrows the set in its first parameter by a test that its second sets.
class FilterAgentSetFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(FilterAgentSetFSMAction, AbstractFSMAction);

    void Evaluate() final;
    virtual AgentSet::AgentSortFunction MakeTest(AgentSet& set) = 0;
};

/// An unknown name keeps the agents that have no team.
class FilterAgentSetByTeamFSMAction final : public FilterAgentSetFSMAction
{
    DECLARE_TYPE(FilterAgentSetByTeamFSMAction, FilterAgentSetFSMAction);

    AgentSet::AgentSortFunction MakeTest(AgentSet& set) override;
};

/// An unknown name keeps the agents that have no job.
class FilterAgentSetByJobFSMAction final : public FilterAgentSetFSMAction
{
    DECLARE_TYPE(FilterAgentSetByJobFSMAction, FilterAgentSetFSMAction);

    AgentSet::AgentSortFunction MakeTest(AgentSet& set) override;
};

/// Goes by the distances that a sensor gave the set.
class FilterAgentSetDistanceFSMAction final : public FilterAgentSetFSMAction
{
    DECLARE_TYPE(FilterAgentSetDistanceFSMAction, FilterAgentSetFSMAction);

    AgentSet::AgentSortFunction MakeTest(AgentSet& set) override;
};

/// Output: a new set of the agents in sight, at every tick.
class VisibleAgentsFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(VisibleAgentsFSMAction, AbstractFSMAction);

    void Evaluate() override;
};

/// Parameter: a set. Output: the number of its agents. No stock path names it.
class AgentSetSizeFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(AgentSetSizeFSMAction, AbstractFSMAction);

    void Evaluate() override;
};

} // namespace Quillon
