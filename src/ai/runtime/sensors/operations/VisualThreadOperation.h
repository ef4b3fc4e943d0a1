#pragma once

#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"
#include "base/math/Plane.h"

#include <array>

namespace Quillon {

class RoomThreadOperation;

/// Finds the agents that an agent sees. Spheres are tested for range, opening and line of sight; boxes only against
/// the planes of the wedge that is seen.
class VisualThreadOperation final : public AbstractThreadOperation
{
public:
    VisualThreadOperation(SensorExchange& exchange, float size, const RoomThreadOperation& rooms);

    void Execute(const ThreadMessage& message) override;

private:
    /// Near, far and the two sides, all facing inwards.
    using VisionPlanes = std::array<Base::Plane, 4>;

    struct Observer
    {
        AgentId id;
        Vector3 eye;
        Quaternion orientation;
        VisionCone vision;
        float dotOpening;
    };

    static VisionPlanes ComputeVisionPlane(const VisionCone& vision, Vector3 origin, Quaternion orientation);

    void UnsyncVisual(AgentId agentId);
    void Update(AgentId agentId);
    void ComputeVision(const ThreadMessage& request);
    void CleanAgentData(AgentId agentId);
    bool SeesBox(const Observer& observer, Vector3 center, Vector3 boxSize, Quaternion orientation);
    bool SeesSphere(const Observer& observer, Vector3 center, float radius) const;

    const RoomThreadOperation& _rooms;
    SyncCounts _syncCounts;
    std::unordered_map<AgentId, VisionPlanes> _agentIdToVisionPlanes;
};

} // namespace Quillon
