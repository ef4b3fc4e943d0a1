/*
 * Keeps, for each passive agent, a count of the active characters whose cubes meet its own.
 * Updates place the passive agents in the octree; a query by an active character then compares
 * whom it covers now with whom it covered last time, and changes only the counts of the
 * difference. Answers go out just when a count reaches one or returns to zero.
 */
#include "ai/runtime/sensors/operations/ActivationThreadOperation.h"

namespace Quillon {

using enum MessageType;

ActivationThreadOperation::ActivationThreadOperation(SensorExchange& exchange, float size)
    : AbstractThreadOperation(exchange, {SET_ACTIVE, SET_PASSIVE, COMPUTE_ACTIVATION, UPDATE, CLEAN_AGENT_DATA}, size)
{
}

void ActivationThreadOperation::Execute(const ThreadMessage& message)
{
    switch (message.type) {
    case SET_ACTIVE:
        _activeAgentToLastSeen.Set(message.targetId, {});
        break;
    case SET_PASSIVE:
        SetPassive(message.targetId);
        break;
    case UPDATE:
        Update(message.targetId);
        break;
    case COMPUTE_ACTIVATION:
        ComputeActivation(message.targetId);
        break;
    case CLEAN_AGENT_DATA:
        CleanAgentData(message.targetId);
        break;
    default:
        break;
    }
}

void ActivationThreadOperation::SetPassive(AgentId agentId)
{
    // Both steps belong together: a character that still listed the agent would later lower the
    // fresh zero, and the unsigned count would wrap.
    ForgetCoverOf(agentId);
    _agentIdToActiveCount.Set(agentId, 0);
}

void ActivationThreadOperation::Update(AgentId agentId)
{
    const AgentProperties agent = _exchange.PropertiesOf(agentId);
    if (agent.position && agent.body && agent.activation && !agent.activation->activeCharacter) {
        Place(agentId, Cube(*agent.position, agent.activation->frustumSize / 2.0f));
    }
}

void ActivationThreadOperation::ComputeActivation(AgentId agentId)
{
    const AgentProperties agent = _exchange.PropertiesOf(agentId);
    OrderedSet<AgentId>* lastSeen = _activeAgentToLastSeen.Find(agentId);
    if (!agent.HasPlacedBody() || !agent.activation || !lastSeen) {
        return;
    }

    _nowSeen.Clear();
    // Meeting cubes are enough, with no test of distance. With a frustum size of 64 on both sides,
    // the half sides add up to 64 units along each axis.
    for (const AgentId id : CandidatesIn(Cube(agent.BodyCenter(), agent.activation->frustumSize / 2.0f))) {
        // The octree may also hold agents that were never set passive, and these have no count.
        uint32_t* count = _agentIdToActiveCount.Find(id);
        if (!count) {
            continue;
        }
        _nowSeen.Add(id);
        // When a second character arrives, the count goes from 1 to 2 and nothing is sent.
        if (!lastSeen->Contains(id) && ++*count == 1) {
            _exchange.answersQueue.Push({COMPUTE_ACTIVATION, id, 1});
        }
    }
    for (const AgentId id : *lastSeen) {
        // Each listed id has a count, because removing a count also takes the id out of all these
        // sets.
        if (!_nowSeen.Contains(id) && --_agentIdToActiveCount.At(id) == 0) {
            _exchange.answersQueue.Push({COMPUTE_ACTIVATION, id, 0});
        }
    }
    std::swap(*lastSeen, _nowSeen);
}

/// The agents that a departed active character had woken stay awake.
void ActivationThreadOperation::CleanAgentData(AgentId agentId)
{
    _activeAgentToLastSeen.Remove(agentId);
    _agentIdToActiveCount.Remove(agentId);
    _octree.Remove(agentId);
    ForgetCoverOf(agentId);
}

void ActivationThreadOperation::ForgetCoverOf(AgentId passiveId)
{
    for (auto& [activeId, lastSeen] : _activeAgentToLastSeen) {
        lastSeen.Remove(passiveId);
    }
}

} // namespace Quillon
