/*
 * Turns the sensor's list of near agents into arrivals and departures. Each answer is compared
 * with the set of agents already on sight, and a change goes to the callbacks bound for that agent
 * or, if it has none, to the general signal. Arrivals and departures have separate tables, so an
 * agent may be watched for one and not for the other.
 */
#include "ai/runtime/perception/VisionModule.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

namespace {

using SightSignals = AgentTable<VisionModule::SightSignal>;

bool IsBound(const SightSignals& signals, AgentId agentId, const VisionModule::SightCallback& callback)
{
    // The lookup comes first, so that asking about an unknown agent is answered with false and
    // adds no entry.
    return signals.Contains(agentId) && signals.At(agentId).HasCallback(callback);
}

void Unbind(SightSignals& signals, AgentId agentId, const VisionModule::SightCallback& callback)
{
    if (!signals.Contains(agentId)) {
        throw InvalidOperationError("This callback does not exist.");
    }
    signals.At(agentId).Unbind(callback);
}

} // namespace

float VisionModule::IsOnSight(const Agent& agent) const
{
    const int index = IndexOf(nearAgentsId, agent.id);
    return index < 0 ? NOT_ON_SIGHT : At(nearAgentsDistance, index);
}

void VisionModule::BindOnSight(AgentId agentId, SightCallback callback, float visionDistance)
{
    const float range = vision->visionSphereRadius;
    _agentIdToOnSightCallback.GetOrAdd(agentId).Bind(std::move(callback));
    // With a radius of 10, a distance of -1 gives 10, 4 stays 4 and 25 becomes 10. There is one
    // distance for each agent, so the latest binding sets it for the earlier callbacks too.
    _agentIdToOnSightDistance.Set(agentId, visionDistance < 0.0f ? range : std::min(visionDistance, range));
}

void VisionModule::BindOffSight(AgentId agentId, SightCallback callback)
{
    _agentIdToOffSightCallback.GetOrAdd(agentId).Bind(std::move(callback));
}

bool VisionModule::HasOnSight(AgentId agentId, const SightCallback& callback) const
{
    return IsBound(_agentIdToOnSightCallback, agentId, callback);
}

bool VisionModule::HasOffSight(AgentId agentId, const SightCallback& callback) const
{
    return IsBound(_agentIdToOffSightCallback, agentId, callback);
}

void VisionModule::UnbindOnSight(AgentId agentId, const SightCallback& callback)
{
    Unbind(_agentIdToOnSightCallback, agentId, callback);
}

void VisionModule::UnbindOffSight(AgentId agentId, const SightCallback& callback)
{
    Unbind(_agentIdToOffSightCallback, agentId, callback);
}

void VisionModule::Initialize(Environment& environment)
{
    Connect(environment, vision->visionType);
    environment.proxy->RegisterVision(*owner, *vision);
    ListenFor(MessageType::COMPUTE_VISION, {this, &VisionModule::SynchronizedVision});
}

void VisionModule::Disconnect()
{
    AbstractSensorModule::Disconnect();
    nearAgentsId.clear();
    nearAgentsDistance.clear();
    changed.Dispose();
    onSightChanged.Dispose();
    offSightChanged.Dispose();
    _agentIdToOnSightCallback.Clear();
    _agentIdToOnSightDistance.Clear();
    _agentIdToOffSightCallback.Clear();
    // With nobody on sight, agents seen after a new start count as arrivals again.
    _onSightAgents.Clear();
    _offSightAgentsCache.clear();
}

// Any listener may disconnect the module, which empties the lists that are being walked.
void VisionModule::SynchronizedVision(uint32_t feedbackId)
{
    _env->proxy->NearAgentsList(owner->id, nearAgentsId, nearAgentsDistance);
    changed.Execute(*this);

    // If 1 and 2 were on sight and the answer holds 2 and 3, then 3 arrives, 1 departs and 2
    // raises nothing.
    _offSightAgentsCache = _onSightAgents.Values();
    std::erase_if(_offSightAgentsCache, [this](AgentId id) { return Contains(nearAgentsId, id); });
    // The index is checked against the present size on each pass, so the loop ends if a listener
    // empties the list.
    for (size_t index = 0; index < nearAgentsId.size(); ++index) {
        if (!_onSightAgents.Contains(nearAgentsId[index])) {
            NoticeArrival(nearAgentsId[index], At(nearAgentsDistance, index));
        }
    }
    for (size_t index = 0; index < _offSightAgentsCache.size(); ++index) {
        NoticeDeparture(_offSightAgentsCache[index]);
    }
}

void VisionModule::NoticeArrival(AgentId agentId, float distance)
{
    SightSignal* watcher = _agentIdToOnSightCallback.Find(agentId);
    if (watcher && distance > _agentIdToOnSightDistance.At(agentId)) {
        // The agent is not marked as on sight, so the next answer tries it again. Once noticed, it
        // departs only by leaving the near list, not by passing this distance.
        return;
    }
    // Added before the signal: a listener that disconnects clears the set, and adding afterwards
    // would leave a stale entry.
    _onSightAgents.Add(agentId);
    (watcher ? *watcher : onSightChanged).Execute(_env->GetAgentById(agentId));
}

void VisionModule::NoticeDeparture(AgentId agentId)
{
    _onSightAgents.Remove(agentId);
    SightSignal* watcher = _agentIdToOffSightCallback.Find(agentId);
    (watcher ? *watcher : offSightChanged).Execute(_env->GetAgentById(agentId));
}

} // namespace Quillon
