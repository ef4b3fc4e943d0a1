#pragma once

#include "ai/runtime/agents/Agent.h"

namespace Halberd {

/// A target, with how much it threatens. Sorted, the least threatening comes first; equal threats in no set order.
struct AgentThreat
{
    AgentThreat(Ref<Quillon::Agent> agent, float threatValue) : Agent(std::move(agent)), ThreatValue(threatValue) {}

    /// Below zero when this threatens less than `other`, zero when as much, above zero when more.
    int CompareTo(const AgentThreat& other) const
    {
        return ThreatValue < other.ThreatValue ? -1 : ThreatValue > other.ThreatValue ? 1 : 0;
    }

    bool operator<(const AgentThreat& other) const { return CompareTo(other) < 0; }

    Ref<Quillon::Agent> Agent;
    float ThreatValue = 0;
};

} // namespace Halberd
