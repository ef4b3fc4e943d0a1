/*
 * Copies a mesh's triangles into a list of its own, which Shape hands out with the object's scale.
 */
#include "engine/physics/colliders/MeshCollider.h"

#include "base/containers/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/meshes/Mesh.h"

namespace Engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh)
{
    const Ref<TriangleList> triangles = New<TriangleList>();
    // Without a mesh, or with one of another topology, the list stays empty but is never null.
    if (mesh && mesh->topology == Topology::TRIANGLES) {
        for (const uint32_t index : mesh->Indices()) {
            triangles->corners.push_back(At(mesh->Vertices(), index).position);
        }
    }
    _mesh = std::move(mesh);
    _triangles = triangles;
}

ColliderShape MeshCollider::Shape() const
{
    // Asked anew on each call, so switching isKinematic changes the kind at the next CurrentSolid.
    const Rigidbody* body = AttachedRigidbody();
    return {body && body->IsSimulated() ? ShapeKind::HULL : ShapeKind::MESH, GetTransform().LossyScale(), _triangles};
}

} // namespace Engine
