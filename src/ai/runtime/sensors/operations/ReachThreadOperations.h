#pragma once

#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"
#include "base/object/FunctionRef.h"

namespace Quillon {

class RoomThreadOperation;

/// Finds the spheres of one table that an agent's own sphere overlaps. Its results hold squared distances.
class AbstractReachThreadOperation : public AbstractThreadOperation
{
protected:
    AbstractReachThreadOperation(SensorExchange& exchange, std::vector<MessageType> types, float size,
                                 const SphereTable& spheres);

    /// Makes the octree agree with the table. It serves both for coming and for going, so that it does not matter
    /// which of a sphere's messages are dropped as duplicates.
    void Mirror(uint32_t id);
    void Gather(const SensedSphere& reach, FunctionRef<bool(const SensedSphere&)> accepts);

private:
    const SphereTable& _spheres;
};

/// The smart objects within an agent's interaction radius.
class SmartObjectThreadOperation final : public AbstractReachThreadOperation
{
public:
    SmartObjectThreadOperation(SensorExchange& exchange, float size);

    void Execute(const ThreadMessage& message) override;

private:
    void ComputeSmartObjects(const ThreadMessage& request);
};

/// The pheromones that, at their full size, touch an agent's body and lie in its line of sight.
class PheromoneThreadOperation final : public AbstractReachThreadOperation
{
public:
    PheromoneThreadOperation(SensorExchange& exchange, float size, const RoomThreadOperation& rooms);

    void Execute(const ThreadMessage& message) override;

private:
    void ComputePheromone(const ThreadMessage& request);

    const RoomThreadOperation& _rooms;
};

} // namespace Quillon
