#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedSet.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// The agents that the battle camera leaves out of its framing.
class CameraIgnoreAgentModel final : public StateModel
{
    DECLARE_TYPE(CameraIgnoreAgentModel, StateModel);

public:
    bool IsAgentIgnored(Quillon::AgentId agentId) const { return _ignoredAgent.Contains(agentId); }

    /// Raises its event also for an agent that is ignored already.
    void AddIgnoreAgent(Quillon::AgentId agentId)
    {
        _ignoredAgent.Add(agentId);
        onIgnoreAgentAdded.Execute(agentId);
    }

    void RemoveIgnoredAgent(Quillon::AgentId agentId)
    {
        if (_ignoredAgent.Remove(agentId)) {
            onIgnoreAgentRemoved.Execute(agentId);
        }
    }

    void Reset() override
    {
        _ignoredAgent.Clear();
        onIgnoreAgentAdded.Dispose();
        onIgnoreAgentRemoved.Dispose();
    }

    Signal<Quillon::AgentId> onIgnoreAgentAdded;
    Signal<Quillon::AgentId> onIgnoreAgentRemoved;

private:
    OrderedSet<Quillon::AgentId> _ignoredAgent;
};

} // namespace Halberd
