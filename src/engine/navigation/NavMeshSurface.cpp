/*
 * Keeps the enabled surfaces in one global list, to which enabling appends and from which
 * disabling removes. The queries of NavMesh go to the last entry, so disabling the newest surface
 * hands them back to the one enabled before it.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"

namespace Engine {
namespace {

/// Lets a point on the mesh be found within a distance of 0, in spite of rounding.
constexpr float SAMPLE_TOLERANCE = 1e-3f;

struct EnabledSurfaces
{
    std::vector<Handle<NavMeshSurface>> surfaces;
};

NavMeshSurface* CurrentSurface()
{
    const std::vector<Handle<NavMeshSurface>>& surfaces = Global<EnabledSurfaces>().surfaces;
    // Callers check for null, which is the answer while nothing is enabled.
    return surfaces.empty() ? nullptr : surfaces.back().Get();
}

} // namespace

void NavMeshSurface::OnEnable()
{
    Global<EnabledSurfaces>().surfaces.emplace_back(this);
}

void NavMeshSurface::OnDisable()
{
    RemoveFirst(Global<EnabledSurfaces>().surfaces, this);
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance)
{
    NavMeshSurface* surface = CurrentSurface();
    const std::optional<Vector3> nearest = surface ? surface->NearestPoint(position) : std::nullopt;
    // NearestPoint takes no limit, so the distance is checked here, after making sure that there
    // is a point to measure from.
    return nearest && Math::Distance(*nearest, position) <= maxDistance + SAMPLE_TOLERANCE ? nearest : std::nullopt;
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 start, Vector3 end)
{
    NavMeshSurface* surface = CurrentSurface();
    return surface ? surface->FindPath(start, end) : std::vector<Vector3>();
}

} // namespace Engine
