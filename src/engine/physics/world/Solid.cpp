/*
 * Turns a `ColliderShape` into a Bullet shape and wraps it in a collision object that can be
 * placed, measured and hit by rays. The constructor builds the shape once. After that `Place`
 * changes just the object's transform, which `WorldBounds` and `Raycast` read on each call.
 */
#include "engine/physics/world/Solid.h"

#include "engine/physics/world/BulletConversions.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

/// Bullet needs some thickness, even of a box that is meant as a plane.
constexpr float LEAST_EXTENT = 0.001f;
// Bullet adds a hull's margin outside its points, so a small one keeps the surface near the mesh.
constexpr float HULL_MARGIN = 0.005f;

/// How far outside its bounds the search for a hit starts and ends.
constexpr float RAY_LEAD = 0.1f;

} // namespace

Solid::Solid(ColliderShape shape) : _shape(std::move(shape)), _object(std::make_unique<btCollisionObject>())
{
    _bulletShape = CreateShape();
    _object->setCollisionShape(_bulletShape.get());
}

// Defined here, because the header just names the Bullet types and `std::unique_ptr` needs them
// complete to delete them.
Solid::~Solid() = default;

void Solid::Place(Vector3 position, Quaternion rotation)
{
    _object->setWorldTransform(ToBullet(position, rotation));
}

Bounds Solid::WorldBounds() const
{
    btVector3 min;
    btVector3 max;
    _bulletShape->getAabb(_object->getWorldTransform(), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

std::optional<RaycastHit> Solid::Raycast(const Ray& ray, float maxDistance) const
{
    // Bullet takes a segment, and is the more exact the shorter that is.
    Bounds bounds = WorldBounds();
    bounds.Expand(2.0f * RAY_LEAD);
    const std::optional<float> start = bounds.Raycast(ray);
    if (!start || *start > maxDistance || ray.direction == Math::ZERO) {
        return std::nullopt;
    }
    // The diagonal is the longest way through the bounds, so for a direction of unit length the
    // segment cannot end inside them.
    const float length = Math::Length(bounds.Size());
    const Vector3 from = ray.GetPoint(*start);
    const Vector3 to = ray.GetPoint(*start + length);

    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(ToBullet(from, Math::IDENTITY), ToBullet(to, Math::IDENTITY), _object.get(),
                                    _bulletShape.get(), _object->getWorldTransform(), result);
    // The fraction runs along the segment: a start of 4, a length of 2 and a fraction of 0.25 give
    // 4.5. A hit at or behind the ray's origin is dropped.
    const float distance = *start + result.m_closestHitFraction * length;
    if (!result.hasHit() || distance <= 0.0f || distance > maxDistance) {
        return std::nullopt;
    }
    return RaycastHit{nullptr, ray.GetPoint(distance), Math::Normalize(FromBullet(result.m_hitNormalWorld)), distance};
}

std::unique_ptr<btCollisionShape> Solid::CreateShape()
{
    const Vector3 extents = Math::Max(_shape.extents, Vector3(LEAST_EXTENT));
    switch (_shape.kind) {
    case ShapeKind::BOX:
        return std::make_unique<btBoxShape>(ToBullet(extents));
    case ShapeKind::SPHERE:
        return std::make_unique<btSphereShape>(extents.x);
    case ShapeKind::CAPSULE:
        // Bullet wants the length between the centres of the caps, and `extents.y` is half the
        // full height: radius 0.5 and half height 1 give 1, for a capsule 2 tall.
        return std::make_unique<btCapsuleShape>(extents.x, 2.0f * (extents.y - extents.x));
    default:
        return CreateFromTriangles();
    }
}

std::unique_ptr<btCollisionShape> Solid::CreateFromTriangles()
{
    if (!_shape.triangles || _shape.triangles->corners.size() < 3) {
        return std::make_unique<btEmptyShape>();
    }
    const std::vector<Vector3>& corners = _shape.triangles->corners;
    const auto corner = [&](size_t index) { return ToBullet(corners[index] * _shape.extents); };

    if (_shape.kind == ShapeKind::HULL) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (size_t index = 0; index < corners.size(); ++index) {
            hull->addPoint(corner(index), false);
        }
        // The margin is set before the bounds are computed, since they include it. `addPoint` was
        // told to skip them, so they are computed once and not per point.
        hull->setMargin(HULL_MARGIN);
        hull->recalcLocalAabb();
        return hull;
    }

    _triangles = std::make_unique<btTriangleMesh>();
    // Three corners in a row make a triangle, and leftovers are dropped: 8 corners give two
    // triangles.
    for (size_t index = 0; index + 2 < corners.size(); index += 3) {
        _triangles->addTriangle(corner(index), corner(index + 1), corner(index + 2));
    }
    // The shape keeps a bare pointer to `_triangles`, which is declared ahead of `_bulletShape`
    // and so outlives it.
    return std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

} // namespace Engine
