/*
 * Supplies what navigation supports share, so that a subclass need implement just the path query
 * between two positions. The other ComputePath overloads all lead to that one, filling in the
 * agent's position or a fresh buffer. Access points and synced agents are kept here as well, until
 * Dispose drops them.
 */
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"

namespace Quillon {

void AbstractNavigationSupport::ComputePath(const Agent& agent, Vector3 destination, float agentRadius,
                                            float explorationRadius, std::vector<Vector3>& path)
{
    // The exploration radius is not used here; a support that needs it must override this
    // overload.
    ComputePath(agent.actor->position, destination, agentRadius, path);
}

std::vector<Vector3> AbstractNavigationSupport::ComputePath(Vector3 startPosition, Vector3 endPosition,
                                                            float agentRadius)
{
    std::vector<Vector3> path;
    ComputePath(startPosition, endPosition, agentRadius, path);
    return path;
}

std::vector<Vector3> AbstractNavigationSupport::ComputePath(const Agent& agent, Vector3 destination, float agentRadius,
                                                            float explorationRadius)
{
    std::vector<Vector3> path;
    ComputePath(agent, destination, agentRadius, explorationRadius, path);
    return path;
}

void AbstractNavigationSupport::Translate(Vector3 offset)
{
    for (AccessPoint& access : accessPoints) {
        // Moves the access points alone. A support with geometry has to override this and move
        // that too.
        access.position += offset;
    }
}

void AbstractNavigationSupport::SyncAgent(const Agent& agent)
{
    // Ids are kept as a set, so an agent that syncs twice is gone after one UnsyncAgent.
    _syncAgents.Add(agent.id);
}

void AbstractNavigationSupport::UnsyncAgent(const Agent& agent)
{
    _syncAgents.Remove(agent.id);
}

AbstractNavigationSupport& AbstractNavigationSupport::AddAccessPoint(Vector3 position, AccessEnum type)
{
    accessPoints.push_back({position, type});
    return *this;
}

void AbstractNavigationSupport::Dispose()
{
    // The subclass goes first, while the access points, the agents and the environment are still
    // there for it to use.
    OnDispose();
    accessPoints.clear();
    _syncAgents.Clear();
    environment.Reset();
}

} // namespace Quillon
