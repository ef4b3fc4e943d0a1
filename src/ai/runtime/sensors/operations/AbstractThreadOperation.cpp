/*
 * Gives the senses their common handling of the octree, the candidate list and the results. An
 * operation places elements, asks for candidates, gathers hits in the shared result and publishes
 * it.
 */
#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"

namespace Quillon {

namespace {

constexpr float MIN_NODE_SIZE = 2.0f;

} // namespace

AbstractThreadOperation::AbstractThreadOperation(SensorExchange& exchange, std::vector<MessageType> types, float size,
                                                 float looseness)
    : messageTypes(std::move(types)), _exchange(exchange), _octree(size, Math::ZERO, MIN_NODE_SIZE, looseness)
{
}

void AbstractThreadOperation::Place(uint32_t id, const Bounds& bounds)
{
    // Removed first, so that an element with unusable bounds does not linger at its old place.
    _octree.Remove(id);
    if (!Math::IsFinite(bounds.center) || !Math::IsFinite(bounds.extents)) {
        return;
    }
    try {
        _octree.Add(id, bounds);
    } catch (const ArgumentError&) {
        // Nobody senses what lies this far out, and the rest of the pass must go on.
    }
}

const std::vector<uint32_t>& AbstractThreadOperation::CandidatesIn(const Bounds& bounds)
{
    _candidates.clear();
    _octree.GetColliding(bounds, _candidates);
    return _candidates;
}

void AbstractThreadOperation::Publish(NearListTable& results, const ThreadMessage& request)
{
    // Stored before the answer is pushed, so that whoever reads the answer finds the result.
    results.Set(request.targetId, _result);
    _result.Clear();
    _exchange.answersQueue.Push({request.type, request.targetId});
}

bool SyncCounts::IsSynced(AgentId agentId) const
{
    // The balance may fall below zero: after one early Unsync (-1), a Sync gives 0, which is still
    // not synced.
    const auto entry = _agentIdToBalance.find(agentId);
    return entry != _agentIdToBalance.end() && entry->second > 0;
}

} // namespace Quillon
