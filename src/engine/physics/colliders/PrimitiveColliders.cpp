/*
 * Works out the world-size extents of the 3D box, sphere and capsule from their fields and the
 * object's scale.
 */
#include "engine/physics/colliders/PrimitiveColliders.h"

#include <algorithm>

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const
{
    // Abs keeps a mirrored object's extents positive: size (1, 2, 3) under scale (-2, 1, 1) gives
    // (1, 1, 1.5).
    return {ShapeKind::BOX, Math::Abs(size * GetTransform().LossyScale()) * 0.5f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const
{
    const Vector3 scale = Math::Abs(GetTransform().LossyScale());
    return {ShapeKind::SPHERE, Vector3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::Shape() const
{
    const Vector3 scale = Math::Abs(GetTransform().LossyScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the height is never less than the radius: radius 0.5 and height 2 under scale (3, 1, 1)
    // give 1.5 for both, not 1.5 and 1.
    return {ShapeKind::CAPSULE, {worldRadius, std::max(height * scale.y * 0.5f, worldRadius), worldRadius}};
}

} // namespace Engine
