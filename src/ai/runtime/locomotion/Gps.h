#pragma once

#include "ai/foundation/graph/Graph.h"
#include "base/types/Type.h"

namespace Quillon {

class NavigationMesh;

/// Names the navigation support that an agent takes when it starts.
struct NavMeshSelector
{
    std::string pathName;
    bool customName = false;
    bool enable = false;

    static void Describe(TypeBuilder<NavMeshSelector>& type);
};

/// An agent's navigation settings, shared by its scene component and its navigation module.
class Gps final : public Object
{
    DECLARE_TYPE(Gps, Object);

public:
    NavMeshSelector startNavmesh;
    bool deepSync = false;
    bool autoCorrect = true;

    /// The waypoints that the agent goes by, if any.
    Ref<Graph<Vector3>> waypointGraph;

    static void Describe(TypeBuilder<Gps>& type);

    /// The copy that the sensor worker keeps: it shares the graph and the mesh, and has default settings, so that it
    /// starts on no navigation support.
    Ref<Gps> Clone() const;

private:
    /// Nothing sets it here; a clone carries it.
    Handle<NavigationMesh> _navmesh;
};

} // namespace Quillon
