/*
 * Lays out a square grid of waypoints for tools, and hands the finished graph to the path manager
 * at run time. GeneratePathGraph creates only child objects with their links; the graph itself
 * comes from the base class, which reads those children in OnCreate. Rows run along x and columns
 * along z, and a Vector2Int cell holds them as x and y. Cells out of bounds or inside an obstacle
 * stay empty, and the linking step passes over them.
 */
#include "ai/runtime/navigation/controllers/PathNavigationController.h"

#include "ai/foundation/collections/FlatMatrix.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/modules/Body.h"
#include "ai/runtime/navigation/controllers/WaypointController.h"
#include "ai/runtime/world/Environment.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

/// Indexed by row and column.
using WaypointGrid = FlatMatrix<WaypointController*>;

/// Half of the eight neighbours are enough, since every link counts both ways.
void LinkToNeighbours(const WaypointGrid& grid, Vector2Int cell)
{
    // Cell (3, 4) links to (2, 4), (3, 3), (2, 3) and (4, 3). The other four reach it on their own
    // turn: (4, 4), for one, finds it by the step (-1, 0).
    for (const Vector2Int& step : {Vector2Int(-1, 0), Vector2Int(0, -1), Vector2Int(-1, -1), Vector2Int(1, -1)}) {
        const Vector2Int other = cell + step;
        if (grid.Contains(other.x, other.y) && grid.At(other.x, other.y)) {
            grid.At(cell.x, cell.y)->AddConnexion({grid.At(other.x, other.y)}, false);
        }
    }
}

} // namespace

void PathNavigationController::Describe(TypeBuilder<PathNavigationController>& type)
{
    type.Field("obstaclesRoot", &PathNavigationController::obstaclesRoot);
    type.Field("size", &PathNavigationController::size);
    type.Field("scale", &PathNavigationController::scale);
    type.Field("topBoundary", &PathNavigationController::topBoundary);
    type.Field("bottomBoundary", &PathNavigationController::bottomBoundary);
}

void PathNavigationController::GeneratePathGraph()
{
    // This destroys every child of the object, not just waypoints, so nothing else should be kept
    // beneath it.
    RemovePathGraph();
    WaypointGrid grid(size, size);
    std::vector<Vector2Int> filledCells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // The halving is done in integers. Size 5 gives offsets from -2 to 2, while size 10
            // gives -5 to 4, so an even square reaches one step further on the negative side. The
            // scale is applied afterwards.
            const Vector3 position = Vector3(row - size / 2, 0, column - size / 2) * scale;
            if (!IsWithinBoundaries(position) || IsBlocked({row, column}, position)) {
                continue;
            }
            SceneObject& object = SceneObject::Create(fmt::format("Waypoint_{}_{}", row, column), &Owner());
            object.transform.SetPosition(position);
            grid.Set(row, column, &object.AddComponent<WaypointController>());
            filledCells.emplace_back(row, column);
        }
    }
    // Linking waits until the grid is full, because the step (1, -1) looks into the next row,
    // which would still be empty during the loop above.
    for (const Vector2Int& cell : filledCells) {
        LinkToNeighbours(grid, cell);
    }
}

void PathNavigationController::RemovePathGraph()
{
    // Going backwards keeps the remaining indices valid while children disappear.
    for (int index = Owner().ChildCount() - 1; index >= 0; --index) {
        Owner().Child(index).DestroyNow();
    }
}

void PathNavigationController::OnEnvironmentFound(Environment& environment)
{
    environment.pathManager->navMesh = GetGraph();
}

bool PathNavigationController::IsWithinBoundaries(Vector3 position) const
{
    // Both limits are inclusive. Since 0 switches a limit off, a boundary at exactly z = 0 cannot
    // be set.
    return (topBoundary == 0.0f || position.z <= topBoundary) &&
           (bottomBoundary == 0.0f || position.z >= bottomBoundary);
}

bool PathNavigationController::IsBlocked(Vector2Int cell, Vector3 position) const
{
    // Without a root there are no obstacles, and every cell is free.
    if (!obstaclesRoot) {
        return false;
    }
    // Turns a world coordinate back into a row or column, the inverse of the formula in
    // GeneratePathGraph. With scale 2 and size 10, coordinate 4 gives 2 + 5 = 7.
    const auto isNearCell = [this](float coordinate, int index, float radius) {
        return std::abs(Math::RoundToInt(coordinate / scale) + size / 2 - index) <= Math::TruncateToInt(radius);
    };
    const float halfSide = scale * static_cast<float>(size) / 2.0f;
    return std::ranges::any_of(obstaclesRoot->GetComponentsInChildren<AgentController>(), [&](const auto* obstacle) {
        const Vector3 center = obstacle->GetTransform().Position();
        const Vector3 offset = Math::Abs(center - GetTransform().Position());
        const float radius = obstacle->body->boundingSphereRadius;
        // The cell's y is its column and so goes with z. The distance counts height as well: an
        // obstacle whose centre is further above or below the grid than its radius blocks nothing.
        return offset.x < halfSide && offset.z < halfSide && isNearCell(center.x, cell.x, radius) &&
               isNearCell(center.z, cell.y, radius) && Math::Distance(center, position) <= radius;
    });
}

} // namespace Quillon
