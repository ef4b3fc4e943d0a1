#pragma once

#include "ai/runtime/navigation/controllers/AbstractPathController.h"

namespace Quillon {

/// Gives its world a named path for agents to follow. The world must exist by the time that this starts.
class WaypointGraphController final : public AbstractPathController
{
    DECLARE_TYPE(WaypointGraphController, AbstractPathController);

public:
    bool oriented = true;
    /// An empty key becomes "waypointGraph_" and a number.
    std::string graphKey;
    /// Draws the graph as one line.
    bool displayOnGame = false;
    bool displayDistance = true;
    bool displayDirection = true;

    static void Describe(TypeBuilder<WaypointGraphController>& type);

    /// Built on first use.
    const Ref<Graph<Vector3>>& WaypointsGraph();
    bool GetOrientedPropery() const override { return oriented; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnvironmentFound(Environment& environment) override;
    void OnGraphChanged(int graphId);

    void DrawDebug();
};

} // namespace Quillon
