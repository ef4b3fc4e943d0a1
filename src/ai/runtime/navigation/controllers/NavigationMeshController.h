#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/world/AbstractEnvironmentClient.h"
#include "engine/scene/Layers.h"

namespace Quillon {

class NavigationAreaController;

enum class NavmeshDistanceMethodEnum
{
    CENTER_PROJECTION,
    CENTER_TO_CENTER
};
ENUM_NAMES(NavmeshDistanceMethodEnum, CENTER_PROJECTION, CENTER_TO_CENTER)

/// Makes a navigation mesh of the active areas on and beneath its object, and gives it to its world. It does so without
/// an announcement, so only agents that start afterwards take the mesh by themselves.
class NavigationMeshController final : public AbstractEnvironmentClient
{
    DECLARE_TYPE(NavigationMeshController, AbstractEnvironmentClient);

public:
    /// The mesh's name. It replaces a support of that name.
    std::string graphKey;
    /// Destroys the areas' objects once the mesh has been made.
    bool cleanChildren = false;

    // For tools.
    float visualDistance = 100.0f;
    NavmeshDistanceMethodEnum method = NavmeshDistanceMethodEnum::CENTER_TO_CENTER;
    float deltaHeight = 0.0f;
    LayerMask layer;

    static void Describe(TypeBuilder<NavigationMeshController>& type);

    /// Throws for a connection to an area that is not among them, or by a side that is not there.
    static Ref<Graph<Polygon>> ComputeNavmesh(const std::vector<NavigationAreaController*>& areas);

private:
    void OnCreate() override { FindEnvironment(); }
    void OnEnvironmentFound(Environment& environment) override;
};

} // namespace Quillon
