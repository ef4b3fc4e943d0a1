/*
 * Answers path queries from the engine's baked mesh, first moving the start onto it.
 */
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"

#include "engine/navigation/NavMeshSurface.h"

namespace Quillon {
namespace {

constexpr float START_SEARCH_DISTANCE = 100.0f;

} // namespace

void EngineNavigationMesh::ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                                       std::vector<Vector3>& path)
{
    const std::optional<Vector3> start = NavMesh::SamplePosition(startPosition, START_SEARCH_DISTANCE);
    // No mesh within the search distance means an empty path. The agent's radius is not used, and
    // the end is passed on unchanged.
    path = start ? NavMesh::CalculatePath(*start, endPosition) : std::vector<Vector3>();
}

bool EngineNavigationMesh::IsPointInside(Vector3 position)
{
    return NavMesh::SamplePosition(position, 0.0f).has_value();
}

} // namespace Quillon
