#pragma once

#include "ai/foundation/geometry/Shapes.h"
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"

namespace Testing {

/// A level floor at y = 0, from the origin, with box obstacles on it, ready to be baked.
struct FloorPlan
{
    FloorPlan(float width, float depth);

    /// A square floor with an obstacle, 3 across, in each 10 by 10 of it.
    static FloorPlan Lattice(int obstaclesPerSide = 10);

    void AddObstacle(Base::Vector2 center, Base::Vector2 size, float yaw = 0);
    Base::Ref<Quillon::Graph<Quillon::Polygon>> Bake() const;

    Base::Ref<Engine::SceneObject> root;
    Base::Handle<Quillon::NavigationMeshGeneratorController> generator;
    std::vector<Quillon::Transform3D> obstacles;
};

} // namespace Testing
