#pragma once

#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/world/AbstractEnvironmentClient.h"

namespace Quillon {

/// The base of the components that make a graph of the active waypoints on and beneath their object.
class AbstractPathController : public AbstractEnvironmentClient
{
    DECLARE_TYPE(AbstractPathController, AbstractEnvironmentClient);

public:
    /// Destroys the waypoints' objects once the graph has been built.
    bool cleanChildren = false;

    static void Describe(TypeBuilder<AbstractPathController>& type);

    /// Empty until it is built.
    const Ref<Graph<Vector3>>& GetGraph() const { return _graph; }

    /// True when a link leads only one way.
    virtual bool GetOrientedPropery() const = 0;

    /// Fills the same graph anew from where the waypoints are now. Throws for a link to a waypoint that is not here.
    virtual void BuildGraph();

    /// Spares this component's own object.
    void CleanChildren();

protected:
    /// Builds the graph and looks for the world.
    void OnCreate() override;

private:
    Ref<Graph<Vector3>> _graph;
};

} // namespace Quillon
