/*
 * Builds a small scene for navigation tests: a root with a flat floor, and a child that generates
 * the mesh. Obstacles are only collected at first; baking hands them to the root as holes, runs
 * the generator over the root and returns the polygon graph.
 */
#include "support/ai/FloorPlan.h"

#include "ai/navmesh-tool/NavigationMarkers.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneAssembly.h"

namespace Testing {

using namespace Quillon;

FloorPlan::FloorPlan(float width, float depth) : root(New<SceneObject>())
{
    Mesh& floor = root->AddComponent<MeshFilter>().OwnMesh();
    floor.AddQuad({{0, 0, 0}}, {{0, 0, depth}}, {{width, 0, depth}}, {{width, 0, 0}});
    root->AddComponent<StaticNavigationController>();
    root->AddComponent<HoleNavigationController>();

    generator = &SceneAssembly::AddChild(*root).AddComponent<NavigationMeshGeneratorController>();
    generator->GetTransform().SetPosition({0, -1, 0});
    generator->settings = {.width = width,
                           .depth = depth,
                           .height = 8,
                           .cellSize = 0.3f,
                           .cellheight = 0.25f,
                           .maxDot = 0.7f,
                           .solidSpanDelta = 0.1f,
                           .deltaHeight = 1.8f,
                           .stepHeight = 0.6f,
                           .regionMinSize = 20,
                           .numBorderTrim = 3,
                           .maxEdgeDistance = 0.3f};
}

FloorPlan FloorPlan::Lattice(int obstaclesPerSide)
{
    FloorPlan plan(10.0f * obstaclesPerSide, 10.0f * obstaclesPerSide);
    for (int x = 0; x < obstaclesPerSide; ++x) {
        for (int z = 0; z < obstaclesPerSide; ++z) {
            // Centres each obstacle in its 10 by 10 square: x = 2, z = 0 gives (25, 5), which
            // leaves 7 between neighbours.
            plan.AddObstacle(Vector2(x, z) * 10.0f + 5.0f, {3, 3});
        }
    }
    return plan;
}

void FloorPlan::AddObstacle(Vector2 center, Vector2 size, float yaw)
{
    // The plan's second coordinate is the world's z. A height of 2 around y = 1 stands the box on
    // the floor.
    obstacles.push_back({{center.x, 1, center.y}, {size.x, 2, size.y}, {0, yaw, 0}});
}

Ref<Graph<Polygon>> FloorPlan::Bake() const
{
    // Replaces the holes instead of adding to them, so a plan can gain obstacles and be baked
    // again without doubling the earlier ones.
    root->RequireComponent<HoleNavigationController>().holes = obstacles;
    generator->Run({root});
    return generator->ComputeNavMesh();
}

} // namespace Testing
