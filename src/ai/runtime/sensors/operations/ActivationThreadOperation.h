#pragma once

#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

/// Counts the active characters that cover each passive agent, and tells it when the first comes and the last goes.
class ActivationThreadOperation final : public AbstractThreadOperation
{
public:
    ActivationThreadOperation(SensorExchange& exchange, float size);

    void Execute(const ThreadMessage& message) override;

private:
    void SetPassive(AgentId agentId);
    void Update(AgentId agentId);
    void ComputeActivation(AgentId agentId);
    void CleanAgentData(AgentId agentId);
    void ForgetCoverOf(AgentId passiveId);

    /// The passive agents.
    AgentTable<uint32_t> _agentIdToActiveCount;
    /// The active characters, each with the passive agents that it covered when it last asked.
    AgentTable<OrderedSet<AgentId>> _activeAgentToLastSeen;
    OrderedSet<AgentId> _nowSeen;
};

} // namespace Quillon
