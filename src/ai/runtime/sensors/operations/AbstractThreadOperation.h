#pragma once

#include "ai/foundation/collections/BoundsOctree.h"
#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/sensors/SensorExchange.h"

namespace Quillon {

/// One sense, as the sensor worker computes it over an octree of its own. It lives on the worker's thread, and skips
/// whatever it lacks the properties for.
class AbstractThreadOperation
{
public:
    /// The requests that the operation handles.
    const std::vector<MessageType> messageTypes;

    virtual ~AbstractThreadOperation() = default;

    virtual void Execute(const ThreadMessage& message) = 0;

protected:
    AbstractThreadOperation(SensorExchange& exchange, std::vector<MessageType> types, float size,
                            float looseness = 2.0f);

    static Bounds Cube(Vector3 center, float halfSide) { return {center, Vector3(2.0f * halfSide)}; }

    /// Adds or moves an element. One that the octree cannot grow to reach is left out.
    void Place(uint32_t id, const Bounds& bounds);

    /// The elements whose boxes touch the given one. Good until the next call.
    const std::vector<uint32_t>& CandidatesIn(const Bounds& bounds);

    /// Stores what has been gathered in `_result` for the asking agent, answers it and empties `_result`.
    void Publish(NearListTable& results, const ThreadMessage& request);

    SensorExchange& _exchange;
    BoundsOctree<uint32_t> _octree;
    NearList _result;

private:
    std::vector<uint32_t> _candidates;
};

/// For each agent, how much more often it has been synced than unsynced.
class SyncCounts
{
public:
    void Sync(AgentId agentId) { ++_agentIdToBalance[agentId]; }
    void Unsync(AgentId agentId) { --_agentIdToBalance[agentId]; }
    void Forget(AgentId agentId) { _agentIdToBalance.erase(agentId); }
    bool IsSynced(AgentId agentId) const;

private:
    std::unordered_map<AgentId, int> _agentIdToBalance;
};

} // namespace Quillon
