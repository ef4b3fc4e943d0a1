#pragma once

#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"

namespace Quillon {

/// Finds the room that an agent stands in, and so the occluder that limits its senses.
class RoomThreadOperation final : public AbstractThreadOperation
{
public:
    RoomThreadOperation(SensorExchange& exchange, float size);

    void Execute(const ThreadMessage& message) override;

    /// By the occluder of the agent's room, or by the world's while it has not been found in any.
    bool HasLineOfSight(AgentId agentId, Vector3 from, Vector3 to) const;

private:
    struct Stay
    {
        uint32_t roomId;
        Bounds bounds;
    };

    void SyncRoom(uint32_t roomId);
    void UnsyncRoom(uint32_t roomId);
    void Locate(AgentId agentId);

    /// Only the agents that were last found in a room.
    std::unordered_map<AgentId, Stay> _agentIdToStay;
};

} // namespace Quillon
