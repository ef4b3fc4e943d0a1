#pragma once

#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

/// Met while the agent in the parameter is in the running agent's world.
class AgentExistFSMConnection : public ConditionFSMConnection
{
    DECLARE_TYPE(AgentExistFSMConnection, ConditionFSMConnection);

protected:
    bool IsMet() override;
};

class AgentRemovedFSMConnection final : public AgentExistFSMConnection
{
    DECLARE_TYPE(AgentRemovedFSMConnection, AgentExistFSMConnection);

    bool IsMet() override { return !AgentExistFSMConnection::IsMet(); }
};

/// Parameter: the agent to look out for, read at each entry.
class SeeAgentFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(SeeAgentFSMConnection, ConditionFSMConnection);

    void Initialize() override { _agentIdToWatchedAgent.Current() = Parameter<Agent>(0); }
    bool IsMet() override;

    PerAgent<Handle<Agent>> _agentIdToWatchedAgent{this};
};

/// Parameter: a team's name, looked up at the first entry.
class SeeAgentOfTeamFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(SeeAgentOfTeamFSMConnection, ConditionFSMConnection);

    void Initialize() override;
    bool IsMet() override;

    PerAgent<Handle<Team>> _agentIdToWatchedTeam{this};
};

/// Parameter: a job's name, looked up at the first entry.
class SeeAgentOfJobFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(SeeAgentOfJobFSMConnection, ConditionFSMConnection);

    void Initialize() override;
    bool IsMet() override;

    PerAgent<Handle<Job>> _agentIdToWatchedJob{this};
};

} // namespace Quillon
