/*
 * Places agents on the mesh and measures distances over it. ExploreNeighborhood spreads breadth
 * first through portals from the last known polygon, with the mesh's own lookup to fall back on.
 * DistanceFromWall follows a level line from polygon to polygon, asking FindExitSide in each one
 * where the line leaves. The remaining functions measure single graph nodes or pairs of them, and
 * nothing here keeps state between calls.
 */
#include "ai/navigation/mesh/NavmeshUtils.h"

#include "ai/foundation/geometry/GeometryUtils.h"
#include "ai/foundation/graph/GraphNode.h"

namespace Quillon::NavmeshUtils {
namespace {

constexpr int NO_SIDE = -1;

struct SideHit
{
    int side;
    float distance;
};

// Leaves out the entry side, since a line that has just come through it would meet it again at
// distance zero. `reach` shrinks with each hit, so the nearest side wins, and the lower side
// number on a tie.
std::optional<SideHit> FindExitSide(const Polygon& polygon, int entrySide, Vector3 position, Vector3 direction,
                                    float reach)
{
    std::optional<SideHit> nearest;
    for (int side = 0; side < polygon.NumCorners(); ++side) {
        const Vector3 inwards = -Math::Normalize(Math::Flatten(At(polygon.normals, side)));
        const auto hit = Utils::SegmentPlaneIntersection(position, direction, inwards, polygon.points[side]);
        if (side != entrySide && hit && Math::Distance(*hit, position) < reach) {
            reach = Math::Distance(*hit, position);
            nearest = SideHit{side, reach};
        }
    }
    return nearest;
}

} // namespace

float NearPolygon(const GraphNode<Polygon>& node, Vector3 position)
{
    return node.content->PointInside(position) ? 0.0f : node.content->DistanceFromEdges(position);
}

float NearPosition(const GraphNode<Vector3>& node, Vector3 position)
{
    return Math::Distance(node.content, position);
}

float DistancePointToPoint(const GraphNode<Vector3>& node1, const GraphNode<Vector3>& node2)
{
    return Math::Distance(node1.content, node2.content);
}

float DistanceCenterToCenter(const GraphNode<Polygon>& node1, const GraphNode<Polygon>& node2)
{
    return Math::Distance(node1.content->center, node2.content->center);
}

int ExploreNeighborhood(const FlatNavmesh& mesh, int lastPolygon, Vector3 position, float explorationRadius)
{
    if (lastPolygon != NO_POLYGON && mesh.PolygonAt(lastPolygon).PointInside(position)) {
        return lastPolygon;
    }
    if (lastPolygon == NO_POLYGON || !mesh.IsPointInside(position)) {
        return mesh.FindNearest(position);
    }

    // Doubles as the queue and the list of polygons already expanded, so it is walked by index: a
    // push may move its storage.
    std::vector<int> queue = {lastPolygon};
    std::vector<bool> isVisited(mesh.NumSlots());
    isVisited[lastPolygon] = true;
    for (size_t next = 0; next < queue.size(); ++next) {
        int candidate = NO_POLYGON;
        for (const Portal& portal : mesh.PortalsOf(queue[next])) {
            if (isVisited[portal.to]) {
                continue;
            }
            // Marked before the test, so a polygon that fails it is not tested again through
            // another portal.
            isVisited[portal.to] = true;
            const Polygon& neighbour = mesh.PolygonAt(portal.to);
            if (neighbour.PointInside(position)) {
                // A neighbour that holds the position is accepted however far its centre is. The
                // radius only decides which polygons the search spreads through.
                candidate = portal.to;
            } else if (Math::DistanceSquared(neighbour.center, position) < explorationRadius * explorationRadius) {
                queue.push_back(portal.to);
            }
        }
        if (candidate != NO_POLYGON) {
            return candidate;
        }
    }
    return mesh.FindNearest(position);
}

float DistanceFromWall(const FlatNavmesh& mesh, int polygon, Vector3 position, Vector3 direction, float maxDistance)
{
    if (polygon == NO_POLYGON) {
        return 0.0f;
    }
    direction = Math::Normalize(Math::Flatten(direction));

    float total = 0.0f;
    int entrySide = NO_SIDE;
    // A straight line crosses no convex polygon twice.
    for (int crossed = 0; crossed < mesh.NumSlots(); ++crossed) {
        // Only what is left of the distance is searched. With a maximum of 10 and a first side at
        // 4, the next polygon is searched up to 6: no side there gives 10, a side without a portal
        // at 3 gives 7.
        const auto hit = FindExitSide(mesh.PolygonAt(polygon), entrySide, position, direction, maxDistance - total);
        if (!hit) {
            return maxDistance;
        }
        total += hit->distance;

        const std::span<const Portal> portals = mesh.PortalsOf(polygon);
        const Portal* exit = FindFirst(portals, [&](const Portal& portal) { return portal.inputArcId == hit->side; });
        if (!exit) {
            break;
        }
        polygon = exit->to;
        // The shared side has another number in the next polygon, and that is the one to leave out
        // there.
        entrySide = exit->outputArcId;
        position += direction * hit->distance;
    }
    return total;
}

} // namespace Quillon::NavmeshUtils
