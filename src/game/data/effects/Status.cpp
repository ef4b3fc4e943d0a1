/*
 * Records where a status came from, and gives it a running timer only when the duration is above
 * 0.
 */
#include "game/data/effects/Status.h"

#include "ai/runtime/agents/Agent.h"

namespace Halberd {

// The id is copied beside the handle, so `OriginAgentId` answers without going through the agent.
Status::Status(StatusKind statusEnum, float duration, Quillon::Agent& originAgent)
    : _statusEnum(statusEnum), _originAgent(&originAgent), _originAgentId(originAgent.id)
{
    if (duration > 0) {
        CreateTimer("Status", duration, duration);
        StartTimer();
    }
}

} // namespace Halberd
