#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedSet.h"
#include "base/math/Vector.h"
#include "base/object/Handle.h"

#include <vector>

namespace Quillon {

class Environment;

enum class AccessEnum
{
    TWO_WAY,
    ONLY_ENTER,
    ONLY_EXIT,
    NONE
};

/// Where agents enter or leave a support. Rooms are joined through these.
struct AccessPoint
{
    Vector3 position;
    AccessEnum type = AccessEnum::TWO_WAY;
};

/// One way of finding paths in an AI world, known to the world or to a room by its name. A path is the list of points
/// to walk through in order; it is empty when there is no way.
class AbstractNavigationSupport : public Object
{
public:
    explicit AbstractNavigationSupport(std::string supportName) : name(std::move(supportName)) {}

    /// Answers into `path`, replacing what it held, so that a caller who keeps the buffer queries without allocating.
    virtual void ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                             std::vector<Vector3>& path) = 0;
    /// The path from where the agent's actor stands, into `path` as above.
    virtual void ComputePath(const Agent& agent, Vector3 destination, float agentRadius, float explorationRadius,
                             std::vector<Vector3>& path);

    /// For callers that keep no buffer of their own.
    std::vector<Vector3> ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius);
    std::vector<Vector3> ComputePath(const Agent& agent, Vector3 destination, float agentRadius,
                                     float explorationRadius);

    /// Derives what queries need. Call it before the first query, once geometry and access points are in place.
    virtual void CacheInformation() {}
    virtual bool IsPointInside(Vector3 position) { return true; }
    /// Moves the geometry and the access points. CacheInformation must follow.
    virtual void Translate(Vector3 offset);

    virtual void SyncAgent(const Agent& agent);
    virtual void UnsyncAgent(const Agent& agent);
    bool HasSyncedAgents() const { return !_syncAgents.IsEmpty(); }

    AbstractNavigationSupport& AddAccessPoint(Vector3 position, AccessEnum type);
    void Dispose();

    std::string name;
    /// Set by whoever registers the support.
    Handle<Environment> environment;
    std::vector<AccessPoint> accessPoints;

protected:
    virtual void OnDispose() {}

private:
    OrderedSet<AgentId> _syncAgents;
};

} // namespace Quillon
