/*
 * Keeps each query's hits sorted by distance in two parallel arrays, and drops what the shared
 * tables hold for an agent, taking one table's lock at a time.
 */
#include "ai/runtime/sensors/SensorExchange.h"

#include <algorithm>

namespace Quillon {

void NearList::Insert(uint32_t id, float distance)
{
    // With distances 1, 2 and 5, a new 2 gets place 1 in both arrays.
    const auto place = std::ranges::lower_bound(distances, distance) - distances.begin();
    ids.insert(ids.begin() + place, id);
    distances.insert(distances.begin() + place, distance);
}

void NearList::Clear()
{
    ids.clear();
    distances.clear();
}

void SensorExchange::ForgetAgent(uint32_t agentId)
{
    agents.Remove(agentId);
    seenAgents.Remove(agentId);
    heardAgents.Remove(agentId);
    nearSmartObjects.Remove(agentId);
    nearPheromones.Remove(agentId);
}

} // namespace Quillon
