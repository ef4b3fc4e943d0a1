#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// The walkable ground that has been baked for a scene. The one enabled last answers the queries of NavMesh.
class NavMeshSurface : public Component
{
    DECLARE_TYPE(NavMeshSurface, Component);

public:
    /// Nothing for a surface without ground.
    virtual std::optional<Vector3> NearestPoint(Vector3 position) = 0;
    /// The corners of a path, beginning with `start`. Empty when there is none.
    virtual std::vector<Vector3> FindPath(Vector3 start, Vector3 end) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Queries on the scenes' navigation mesh. They find nothing while no scene has a NavMeshSurface.
namespace NavMesh {

/// The nearest point of the mesh, if it lies within `maxDistance`.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);
std::vector<Vector3> CalculatePath(Vector3 start, Vector3 end);

} // namespace NavMesh
} // namespace Engine
