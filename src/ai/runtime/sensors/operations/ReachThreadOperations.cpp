/*
 * Finds spheres that overlap an agent's reach, for smart objects and pheromones alike. Sync and
 * unsync messages copy the shared table's current state into the octree; a query takes candidates
 * from the octree, checks them against the table and publishes the hits. The two senses differ in
 * the radius they reach with and in the extra test a hit must pass.
 */
#include "ai/runtime/sensors/operations/ReachThreadOperations.h"

#include "ai/runtime/sensors/operations/RoomThreadOperation.h"

namespace Quillon {

using enum MessageType;

AbstractReachThreadOperation::AbstractReachThreadOperation(SensorExchange& exchange, std::vector<MessageType> types,
                                                           float size, const SphereTable& spheres)
    : AbstractThreadOperation(exchange, std::move(types), size), _spheres(spheres)
{
}

void AbstractReachThreadOperation::Mirror(uint32_t id)
{
    // The table decides and not the message type, so an unsync for a sphere that is back in the
    // table places it again.
    if (const std::optional<SensedSphere> sphere = _spheres.Find(id)) {
        Place(id, Cube(sphere->center, sphere->radius));
    } else {
        _octree.Remove(id);
    }
}

// The candidate list is in use while `accepts` runs, so `accepts` must not query this octree.
void AbstractReachThreadOperation::Gather(const SensedSphere& reach, FunctionRef<bool(const SensedSphere&)> accepts)
{
    for (const uint32_t id : CandidatesIn(Cube(reach.center, reach.radius))) {
        // Read afresh, because the main thread may have moved or removed the sphere since it was
        // placed.
        const std::optional<SensedSphere> sphere = _spheres.Find(id);
        if (!sphere) {
            continue;
        }
        const float sqrDistance = Math::DistanceSquared(reach.center, sphere->center);
        const float limit = reach.radius + sphere->radius;
        // Reach 3 and radius 2 give a limit of 5: centres 4 apart pass, as 16 < 25, and spheres
        // that just touch do not. `accepts` comes last, so that it runs only for real overlaps.
        if (sqrDistance < limit * limit && accepts(*sphere)) {
            // Squared distances sort in the same order as plain ones, so no root is needed.
            _result.Insert(id, sqrDistance);
        }
    }
}

SmartObjectThreadOperation::SmartObjectThreadOperation(SensorExchange& exchange, float size)
    : AbstractReachThreadOperation(exchange, {SYNC_SMARTOBJECT, UNSYNC_SMARTOBJECT, COMPUTE_SMARTOBJECT}, size,
                                   exchange.smartObjects)
{
}

void SmartObjectThreadOperation::Execute(const ThreadMessage& message)
{
    if (message.type == COMPUTE_SMARTOBJECT) {
        ComputeSmartObjects(message);
    } else {
        Mirror(message.targetId);
    }
}

void SmartObjectThreadOperation::ComputeSmartObjects(const ThreadMessage& request)
{
    const AgentProperties agent = _exchange.PropertiesOf(request.targetId);
    if (!agent.position || !agent.interactionRadius) {
        return;
    }
    Gather({*agent.position, *agent.interactionRadius}, [](const SensedSphere&) { return true; });
    Publish(_exchange.nearSmartObjects, request);
}

PheromoneThreadOperation::PheromoneThreadOperation(SensorExchange& exchange, float size,
                                                   const RoomThreadOperation& rooms)
    : AbstractReachThreadOperation(exchange, {COMPUTE_PHEROMONE, SYNC_PHEROMONE, UNSYNC_PHEROMONE}, size,
                                   exchange.pheromones),
      _rooms(rooms)
{
}

void PheromoneThreadOperation::Execute(const ThreadMessage& message)
{
    if (message.type == COMPUTE_PHEROMONE) {
        ComputePheromone(message);
    } else {
        Mirror(message.targetId);
    }
}

void PheromoneThreadOperation::ComputePheromone(const ThreadMessage& request)
{
    const AgentProperties agent = _exchange.PropertiesOf(request.targetId);
    if (!agent.position || !agent.body) {
        return;
    }
    // The reach is centred on the agent's position, without the body's offset. The lambda may
    // capture by reference, since it is used only during this call.
    Gather({*agent.position, agent.body->boundingSphereRadius}, [&](const SensedSphere& pheromone) {
        // The room is the one that the last COMPUTE_ROOM found; it is not searched for again here.
        return _rooms.HasLineOfSight(request.targetId, *agent.position, pheromone.center);
    });
    Publish(_exchange.nearPheromones, request);
}

} // namespace Quillon
