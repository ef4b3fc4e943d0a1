#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "game/data/effects/AOverTimeEffect.h"
#include "game/data/stats/StatusKind.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// A stun, a root, a blind or another status on a soldier. One of no duration has no timer and lasts until removed.
class Status final : public AOverTimeEffect
{
public:
    /// Starts at once when timed.
    Status(StatusKind statusEnum, float duration, Quillon::Agent& originAgent);

    StatusKind StatusEnum() const { return _statusEnum; }
    const Handle<Quillon::Agent>& OriginAgent() const { return _originAgent; }
    Quillon::AgentId OriginAgentId() const { return _originAgentId; }

private:
    StatusKind _statusEnum;
    Handle<Quillon::Agent> _originAgent;
    Quillon::AgentId _originAgentId = 0;
};

} // namespace Halberd
