/*
 * Works out which agents an agent sees, driven by messages that Execute hands to one method each.
 * A sync only raises a count; the next update of a counted agent puts it in the octree and renews
 * its vision planes. A vision request then draws candidates from the octree, tests each as a box
 * or as a sphere, and publishes the hits with their distances from the eye. The planes outlive a
 * request and serve the box test alone, while the sphere test asks the room operation about line
 * of sight.
 */
#include "ai/runtime/sensors/operations/VisualThreadOperation.h"

#include "ai/runtime/sensors/operations/RoomThreadOperation.h"

namespace Quillon {

using enum MessageType;

VisualThreadOperation::VisualThreadOperation(SensorExchange& exchange, float size, const RoomThreadOperation& rooms)
    : AbstractThreadOperation(exchange, {SYNC_VISUAL, UNSYNC_VISUAL, COMPUTE_VISION, UPDATE, CLEAN_AGENT_DATA}, size),
      _rooms(rooms)
{
}

void VisualThreadOperation::Execute(const ThreadMessage& message)
{
    switch (message.type) {
    case SYNC_VISUAL:
        _syncCounts.Sync(message.targetId);
        break;
    case UNSYNC_VISUAL:
        UnsyncVisual(message.targetId);
        break;
    case UPDATE:
        Update(message.targetId);
        break;
    case COMPUTE_VISION:
        ComputeVision(message);
        break;
    case CLEAN_AGENT_DATA:
        CleanAgentData(message.targetId);
        break;
    default:
        break;
    }
}

VisualThreadOperation::VisionPlanes VisualThreadOperation::ComputeVisionPlane(const VisionCone& vision, Vector3 origin,
                                                                              Quaternion orientation)
{
    const Vector3 forward = orientation * Math::FORWARD;
    // The double cross product leaves the part of forward that is perpendicular to the edge, so
    // both side planes face inwards whichever way the edge is turned. For a field of view of 90
    // degrees, the edge at 45 is (0.71, 0.71) in its forward and sideways parts, and the normal
    // comes out as (0.5, -0.5), back towards the middle.
    const auto side = [&](float degrees) {
        const Vector3 edge = orientation * Math::AngleAxis(degrees, Math::UP) * Math::FORWARD;
        return Base::Plane::FromNormalAndPoint(Math::Cross(Math::Cross(edge, forward), edge), origin);
    };
    return {Base::Plane::FromNormalAndPoint(forward, origin),
            Base::Plane::FromNormalAndPoint(-forward, origin + forward * vision.visionSphereRadius),
            side(vision.visionFieldOfView / 2.0f), side(-vision.visionFieldOfView / 2.0f)};
}

void VisualThreadOperation::UnsyncVisual(AgentId agentId)
{
    // Syncs are counted, so the agent leaves the octree only once none is left. Until then other
    // agents can still find it.
    _syncCounts.Unsync(agentId);
    if (!_syncCounts.IsSynced(agentId)) {
        _octree.Remove(agentId);
    }
}

void VisualThreadOperation::Update(AgentId agentId)
{
    const AgentProperties agent = _exchange.PropertiesOf(agentId);
    if (!agent.position || !agent.body) {
        return;
    }
    if (!_syncCounts.IsSynced(agentId)) {
        // An agent that nobody sees still looks about: its next query makes new planes.
        _agentIdToVisionPlanes.erase(agentId);
        return;
    }

    const Vector3 center = agent.BodyCenter();
    // This is where a synced agent enters the octree. Between its sync and its first update with a
    // position and a body, no request finds it.
    Place(agentId, Cube(center, agent.body->boundingBoxRadius));
    if (agent.vision) {
        const Quaternion orientation = agent.orientation.value_or(Math::IDENTITY);
        _agentIdToVisionPlanes[agentId] = ComputeVisionPlane(*agent.vision, center, orientation);
    }
}

void VisualThreadOperation::ComputeVision(const ThreadMessage& request)
{
    const AgentProperties agent = _exchange.PropertiesOf(request.targetId);
    if (!agent.HasPlacedBody() || !agent.vision) {
        return;
    }
    const Observer observer{.id = request.targetId,
                            .eye = agent.BodyCenter() + *agent.orientation * agent.vision->visionSphereOffset,
                            .orientation = *agent.orientation,
                            .vision = *agent.vision,
                            .dotOpening = agent.vision->ComputeDotOpening(*agent.orientation)};

    // The cube holds the whole vision sphere and more at its corners, so a candidate is not yet
    // within range. SeesSphere measures the distance again.
    for (const AgentId id : CandidatesIn(Cube(observer.eye, observer.vision.visionSphereRadius))) {
        const AgentProperties other = _exchange.PropertiesOf(id);
        if (!other.HasPlacedBody()) {
            continue;
        }
        // The centre is where the agent was last placed, whereas its shape, size and orientation
        // are read afresh.
        const Vector3 center = _octree.GetCenter(id);
        const bool isSeen = other.body->shape == Shape::BOX
                                ? SeesBox(observer, center, other.body->boxSize, *other.orientation)
                                : SeesSphere(observer, center, other.body->boundingSphereRadius);
        if (isSeen) {
            _result.Insert(id, Math::Distance(observer.eye, center));
        }
    }
    Publish(_exchange.seenAgents, request);
}

void VisualThreadOperation::CleanAgentData(AgentId agentId)
{
    _agentIdToVisionPlanes.erase(agentId);
    _syncCounts.Forget(agentId);
}

bool VisualThreadOperation::SeesBox(const Observer& observer, Vector3 center, Vector3 boxSize, Quaternion orientation)
{
    // Planes left by an earlier update or request are used again. Only when there are none does
    // try_emplace insert an empty entry, which has to be filled before the test reads it.
    const auto [entry, isNew] = _agentIdToVisionPlanes.try_emplace(observer.id);
    VisionPlanes& planes = entry->second;
    if (isNew) {
        planes = ComputeVisionPlane(observer.vision, observer.eye, observer.orientation);
    }

    // One plane that has both tested corners behind it is enough to reject the box.
    return std::ranges::none_of(planes, [&](const Base::Plane& plane) {
        const Vector3 localNormal = Math::Inverse(orientation) * plane.normal;
        const Vector3 signs(Math::Sign(localNormal.x), Math::Sign(localNormal.y), Math::Sign(localNormal.z));
        const Vector3 corner = signs * boxSize / 2.0f;
        return plane.SignedDistance(center + corner) < 0.0f && plane.SignedDistance(center - corner) < 0.0f;
    });
}

bool VisualThreadOperation::SeesSphere(const Observer& observer, Vector3 center, float radius) const
{
    // This runs from the target to the eye, so a target dead ahead gives a dot product of -1 and
    // one right behind gives 1. The opening is therefore an upper limit.
    const Vector3 toEye = observer.eye - center;
    // The radius is taken off so that a sphere counts once its near side is in range: at distance
    // 11 with radius 2, 9 passes a range of 10. Line of sight comes last, so the occluder is asked
    // only about targets that pass the other two tests.
    return Math::Length(toEye) - radius < observer.vision.visionSphereRadius &&
           Math::Dot(observer.orientation * Math::FORWARD, Math::Normalize(toEye)) < observer.dotOpening &&
           _rooms.HasLineOfSight(observer.id, observer.eye, center);
}

} // namespace Quillon
