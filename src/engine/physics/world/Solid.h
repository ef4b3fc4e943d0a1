#pragma once

#include "base/math/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/ColliderShape.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;

namespace Engine {

/// One shape at a place in the world, as Bullet knows it. Its shape never changes: another shape is another solid.
class Solid final : public Object
{
public:
    explicit Solid(ColliderShape shape);
    ~Solid() override;

    const ColliderShape& Shape() const { return _shape; }
    void Place(Vector3 position, Quaternion rotation);
    Bounds WorldBounds() const;

    /// The hit names no collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    btCollisionObject& BulletObject() const { return *_object; }

private:
    std::unique_ptr<btCollisionShape> CreateShape();
    std::unique_ptr<btCollisionShape> CreateFromTriangles();

    ColliderShape _shape;
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _bulletShape;
    std::unique_ptr<btCollisionObject> _object;
};

} // namespace Engine
