/*
 * Answers which synced agents an asking agent can hear. An emitter enters the octree only while
 * its sync balance is positive, as a cube around its position, and a query measures from the
 * listener's body centre to the centres of those cubes. Hits go to the shared table, nearest
 * first.
 */
#include "ai/runtime/sensors/operations/AuditionThreadOperation.h"

namespace Quillon {

using enum MessageType;

AuditionThreadOperation::AuditionThreadOperation(SensorExchange& exchange, float size)
    : AbstractThreadOperation(exchange, {SYNC_AUDIO, UNSYNC_AUDIO, COMPUTE_AUDIO, UPDATE, CLEAN_AGENT_DATA}, size)
{
}

void AuditionThreadOperation::Execute(const ThreadMessage& message)
{
    switch (message.type) {
    case SYNC_AUDIO:
        // The agent's update came earlier in this pass, and one that stands still sends no other.
        _syncCounts.Sync(message.targetId);
        Update(message.targetId);
        break;
    case UNSYNC_AUDIO:
        UnsyncAudio(message.targetId);
        break;
    case UPDATE:
        Update(message.targetId);
        break;
    case COMPUTE_AUDIO:
        ComputeAudio(message);
        break;
    case CLEAN_AGENT_DATA:
        _syncCounts.Forget(message.targetId);
        break;
    default:
        break;
    }
}

void AuditionThreadOperation::UnsyncAudio(AgentId agentId)
{
    _syncCounts.Unsync(agentId);
    // With two syncs outstanding, the first unsync leaves a balance of 1, and the agent stays
    // audible.
    if (!_syncCounts.IsSynced(agentId)) {
        _octree.Remove(agentId);
    }
}

void AuditionThreadOperation::Update(AgentId agentId)
{
    if (!_syncCounts.IsSynced(agentId)) {
        return;
    }
    const AgentProperties agent = _exchange.PropertiesOf(agentId);
    if (agent.position && agent.audition) {
        Place(agentId, Cube(*agent.position, agent.audition->emissionRange));
    }
}

void AuditionThreadOperation::ComputeAudio(const ThreadMessage& request)
{
    const AgentProperties agent = _exchange.PropertiesOf(request.targetId);
    // The asker then gets no answer, and its earlier result stays in the table.
    if (!agent.HasPlacedBody() || !agent.audition) {
        return;
    }
    const Vector3 ear = agent.BodyCenter();
    const float range = agent.audition->receptionRange;
    for (const AgentId id : CandidatesIn(Cube(ear, range))) {
        const float distance = Math::Distance(ear, _octree.GetCenter(id));
        // The cube also catches emitters beyond the range: with range 1, an offset of 0.9 on two
        // axes is about 1.27 away. The emission range only widens the emitter's cube and does not
        // count here.
        if (distance < range) {
            _result.Insert(id, distance);
        }
    }
    // An empty result is published too, so it replaces the previous one.
    Publish(_exchange.heardAgents, request);
}

} // namespace Quillon
