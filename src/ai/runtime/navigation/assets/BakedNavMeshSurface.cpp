/*
 * Answers the scene's navigation queries from a baked mesh. Both queries go through LoadedMesh,
 * which parses the two assets once and keeps the result. NearestPoint lets the flat mesh choose a
 * polygon and then finds the closest point on it; FindPath relies on the mesh's own path search.
 */
#include "ai/runtime/navigation/assets/BakedNavMeshSurface.h"

#include "ai/navigation/mesh/FlatNavmesh.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/math/Plane.h"

namespace Quillon {
namespace {

Vector3 ClosestPointOnSide(const Polygon& polygon, int side, Vector3 position)
{
    const Vector3 start = polygon.Corner(side);
    const Vector3 end = polygon.Corner(side + 1);
    // On a side from (0, 0, 0) to (4, 0, 0), a position at x = -2 gives -2, which is raised to 0
    // and yields the start. One at x = 6 gets no further than the end.
    const float along = Math::Dot(position - start, Math::Normalize(end - start));
    return Math::MoveTowards(start, end, std::max(along, 0.0f));
}

Vector3 ClosestPointOn(const Polygon& polygon, Vector3 position)
{
    const auto plane = Base::Plane::FromPoints(polygon.center, polygon.Corner(0), polygon.Corner(1));
    const Vector3 onPlane = plane.ClosestPoint(position);
    // When the projection falls outside, the closest point lies on the border, so only the sides
    // are left to compare.
    if (polygon.PointInside(onPlane)) {
        return onPlane;
    }

    Vector3 closest = polygon.Corner(0);
    for (int side = 0; side < polygon.NumCorners(); ++side) {
        const Vector3 candidate = ClosestPointOnSide(polygon, side, position);
        if (Math::DistanceSquared(candidate, position) < Math::DistanceSquared(closest, position)) {
            closest = candidate;
        }
    }
    return closest;
}

} // namespace

void BakedNavMeshSurface::Describe(TypeBuilder<BakedNavMeshSurface>& type)
{
    type.Field("header", &BakedNavMeshSurface::header).Required();
    type.Field("data", &BakedNavMeshSurface::data).Required();
}

std::optional<Vector3> BakedNavMeshSurface::NearestPoint(Vector3 position)
{
    const FlatNavmesh& mesh = LoadedMesh().Flat();
    const int polygon = mesh.FindNearest(position);
    if (polygon == NO_POLYGON) {
        return std::nullopt;
    }
    return ClosestPointOn(mesh.PolygonAt(polygon), position);
}

std::vector<Vector3> BakedNavMeshSurface::FindPath(Vector3 start, Vector3 end)
{
    std::vector<Vector3> corners = LoadedMesh().ComputePath(start, end, 0.0f);
    // An empty path stays empty, so that callers can still tell there is none.
    if (!corners.empty()) {
        InsertAt(corners, 0, start);
    }
    return corners;
}

NavigationMesh& BakedNavMeshSurface::LoadedMesh()
{
    if (!_mesh) {
        const auto support = NavmeshParser::Parse(JSON::CreateFromText(header->Text()), data->Bytes());
        // An asset of another mode throws here and leaves _mesh empty, so the next query parses
        // again.
        _mesh = &CastOrThrow<NavigationMesh>(*support);
    }
    return *_mesh;
}

} // namespace Quillon
