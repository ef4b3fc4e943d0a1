#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Quillon {

class NavigationAreaController;

/// The side that an area shares with a neighbour, by its number in this area and in that one.
struct AreaConnection
{
    Handle<NavigationAreaController> connectedArea;
    int arcIdInput = 0;
    int arcIdOutput = 0;

    static void Describe(TypeBuilder<AreaConnection>& type);

    bool operator==(const AreaConnection&) const = default;
};

/// One convex walkable area of the mesh that the NavigationMeshController above it builds.
class NavigationAreaController final : public Component
{
    DECLARE_TYPE(NavigationAreaController, Component);

public:
    /// Points of the world, clockwise seen from above.
    std::vector<Vector3> points;
    std::vector<AreaConnection> connections;
    /// Marks the area's node with "forceBorder".
    bool forceBorder = false;

    // For tools.
    Color color{0.5f, 0.5f, 0.5f, 0.5f};
    float visualDistance = 100.0f;
    std::vector<Handle<NavigationAreaController>> connectedAreas;

    /// Empty until it is computed, which the mesh sees to.
    Ref<Polygon> polygon;

    static void Describe(TypeBuilder<NavigationAreaController>& type);

    void ComputePolygon();
    Vector3 ComputeMiddle() const;
    bool IsConnectedTo(const NavigationAreaController& other) const;

    /// Also removes the neighbour's last connection that leads back here.
    void RemoveConnection(AreaConnection connection);
    void RemoveAllConnections();
};

} // namespace Quillon
