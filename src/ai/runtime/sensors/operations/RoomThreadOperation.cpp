/*
 * Tracks which room each agent is in, and answers sight tests with that room's occluder. Room
 * messages keep the octree of room bounds current. Locating an agent first tries the room it was
 * last found in, and searches the octree only when the agent has left it. The pheromone sense
 * relies on the stays recorded here.
 */
#include "ai/runtime/sensors/operations/RoomThreadOperation.h"

#include "ai/navigation/ground/Occluder.h"

namespace Quillon {

using enum MessageType;

namespace {

constexpr float ROOM_LOOSENESS = 1.0f;

} // namespace

RoomThreadOperation::RoomThreadOperation(SensorExchange& exchange, float size)
    : AbstractThreadOperation(exchange, {SYNC_ROOM, UNSYNC_ROOM, COMPUTE_ROOM, CLEAN_AGENT_DATA}, size, ROOM_LOOSENESS)
{
}

void RoomThreadOperation::Execute(const ThreadMessage& message)
{
    switch (message.type) {
    case SYNC_ROOM:
        SyncRoom(message.targetId);
        break;
    case UNSYNC_ROOM:
        UnsyncRoom(message.targetId);
        break;
    case COMPUTE_ROOM:
        Locate(message.targetId);
        break;
    case CLEAN_AGENT_DATA:
        _agentIdToStay.erase(message.targetId);
        break;
    default:
        break;
    }
}

bool RoomThreadOperation::HasLineOfSight(AgentId agentId, Vector3 from, Vector3 to) const
{
    const auto stay = _agentIdToStay.find(agentId);
    const int roomId = stay == _agentIdToStay.end() ? NO_ROOM : static_cast<int>(stay->second.roomId);
    // The copied pointer keeps the occluder alive for the test, even if the main thread replaces
    // it in the table meanwhile.
    const std::shared_ptr<const Occluder> occluder = _exchange.occluderMap.Find(roomId).value_or(nullptr);
    // Without an occluder nothing blocks sight.
    if (!occluder) {
        return true;
    }

    // Sight may leave the world's map, but not a room's.
    float maximumDelta = 0.0f;
    return occluder->TestLineOfSight(from.x, from.z, to.x, to.z, maximumDelta, roomId == NO_ROOM);
}

void RoomThreadOperation::SyncRoom(uint32_t roomId)
{
    if (const std::optional<Bounds> bounds = _exchange.rooms.Find(roomId)) {
        Place(roomId, *bounds);
    }
}

void RoomThreadOperation::UnsyncRoom(uint32_t roomId)
{
    _octree.Remove(roomId);
    // Agents of this room must be located anew, or their stays would go on naming it.
    std::erase_if(_agentIdToStay, [roomId](const auto& entry) { return entry.second.roomId == roomId; });

    // The room may be back already, and the message that says so be dropped as a duplicate.
    SyncRoom(roomId);
}

void RoomThreadOperation::Locate(AgentId agentId)
{
    const AgentProperties agent = _exchange.PropertiesOf(agentId);
    if (!agent.position || !agent.body) {
        return;
    }
    const auto stay = _agentIdToStay.find(agentId);
    // Checked against the bounds copied when the agent was found, so one that stays inside gets no
    // further answer, even where another room overlaps.
    if (stay != _agentIdToStay.end() && stay->second.bounds.Contains(*agent.position)) {
        return;
    }

    // Dropped before the search: an agent that is now in no room keeps no stay, and no answer is
    // sent for it.
    _agentIdToStay.erase(agentId);
    for (const uint32_t roomId : CandidatesIn(Cube(*agent.position, agent.body->boundingSphereRadius))) {
        const std::optional<Bounds> bounds = _exchange.rooms.Find(roomId);
        // A candidate's box need only touch the agent's cube, while the room must contain the
        // position itself. Where rooms overlap, the first match wins.
        if (bounds && bounds->Contains(*agent.position)) {
            _agentIdToStay[agentId] = {roomId, *bounds};
            _exchange.answersQueue.Push({COMPUTE_ROOM, agentId, roomId});
            return;
        }
    }
}

} // namespace Quillon
