/*
 * Draws the mesh held by the filter beside the renderer, and gives a filter a mesh of its own
 * before it is edited.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/meshes/Mesh.h"

namespace Engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type)
{
    type.Field("mesh", &MeshFilter::sharedMesh);
}

Mesh& MeshFilter::OwnMesh()
{
    // A mesh assigned to sharedMesh since the last call is not the filter's own, so it is copied
    // too.
    if (!_ownMesh || _ownMesh != sharedMesh) {
        sharedMesh = sharedMesh ? sharedMesh->Copy() : New<Mesh>();
        _ownMesh = sharedMesh;
    }
    return *sharedMesh;
}

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::AddDrawCalls(DrawList& list)
{
    if (Mesh* mesh = FindMesh()) {
        list.calls.push_back(MakeDrawCall(*mesh));
    }
}

Mesh* MeshRenderer::FindMesh() const
{
    // The filter is kept once found, and looked for again while there is none.
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    return _filter ? _filter->sharedMesh.Get() : nullptr;
}

} // namespace Engine
