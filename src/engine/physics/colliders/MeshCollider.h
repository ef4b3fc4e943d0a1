#pragma once

#include "engine/physics/colliders/Collider.h"

namespace Engine {

class Mesh;

/// The surface of a mesh, hit from either side. On a rigid body that is simulated, it is the mesh's convex hull.
class MeshCollider final : public Collider
{
    DECLARE_TYPE(MeshCollider, Collider);

public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const Ref<Mesh>& GetMesh() const { return _mesh; }

    /// Takes the triangles as they are now, so set a mesh again after editing it.
    void SetMesh(Ref<Mesh> mesh);

private:
    ColliderShape Shape() const override;

    Ref<Mesh> _mesh;
    Ref<TriangleList> _triangles;
};

} // namespace Engine
