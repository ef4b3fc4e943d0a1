#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Quillon {

class NavigationMesh;

/// Makes a navigation asset of polygons, in world coordinates, the scene's own navigation mesh.
class BakedNavMeshSurface final : public NavMeshSurface
{
    DECLARE_TYPE(BakedNavMeshSurface, NavMeshSurface);

public:
    static void Describe(TypeBuilder<BakedNavMeshSurface>& type);

    std::optional<Vector3> NearestPoint(Vector3 position) override;
    std::vector<Vector3> FindPath(Vector3 start, Vector3 end) override;

    /// Both are read at the first query.
    Ref<TextAsset> header;
    Ref<TextAsset> data;

private:
    NavigationMesh& LoadedMesh();

    Ref<NavigationMesh> _mesh;
};

} // namespace Quillon
