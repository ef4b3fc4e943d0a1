/*
 * Turns a jointed figure into one draw call with three matrix rows per bone, and builds its world
 * box from the same bones. The vertices are measured when the mesh changes, so a new pose costs
 * just one transformed box per bone.
 */
#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include "engine/render/meshes/Mesh.h"

namespace Engine {

namespace {

constexpr int ROWS_PER_BONE = 3;

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type)
{
    type.Field("mesh", &SkinnedMeshRenderer::sharedMesh);
    type.Field("bones", &SkinnedMeshRenderer::bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    const std::vector<Bounds>& boneBounds = BoneBounds();
    std::optional<Bounds> all;
    for (size_t index = 0; index < std::min(bones.size(), boneBounds.size()); ++index) {
        if (const SceneObject* bone = bones[index].Get()) {
            const Bounds box = boneBounds[index].Transformed(bone->transform.LocalToWorld());
            all = all.value_or(box);
            all->Encapsulate(box);
        }
    }
    return all.value_or(Bounds(GetTransform().Position(), Math::ZERO));
}

void SkinnedMeshRenderer::AddDrawCalls(DrawList& list)
{
    if (!sharedMesh || bones.empty()) {
        return;
    }

    _boneRows.clear();
    for (const Handle<SceneObject>& bone : bones) {
        // A zero matrix takes the bone's vertices to one point, so triangles wholly on it have no
        // area, while later bones keep their place in the rows.
        const Matrix4 matrix = bone && bone->IsActiveInHierarchy() ? bone->transform.LocalToWorld() : Matrix4(0.0f);
        for (int row = 0; row < ROWS_PER_BONE; ++row) {
            _boneRows.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
        }
    }
    // The call only borrows the rows, so they must stay untouched until the list has been drawn.
    list.calls.emplace_back(MakeDrawCall(*sharedMesh)).boneRows = _boneRows;
}

const std::vector<Bounds>& SkinnedMeshRenderer::BoneBounds() const
{
    if (sharedMesh && _measuredMesh != sharedMesh) {
        _measuredMesh = sharedMesh;
        _boneBounds.assign(MAX_BONES, Bounds());
        for (const Vertex& vertex : sharedMesh->Vertices()) {
            // The bone number is rounded and then held in range: 2.0 picks box 2, and 60 would
            // pick box 47.
            _boneBounds[Math::Clamp(Math::RoundToInt(vertex.bone), 0, MAX_BONES - 1)].Encapsulate(vertex.position);
        }
    }
    return _boneBounds;
}

} // namespace Engine
