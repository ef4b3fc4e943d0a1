#include "engine/physics/colliders/Colliders2D.h"

#include <algorithm>

namespace Engine {

// Boxes and spheres that are all centred on one plane overlap exactly where their outlines in that plane do.

Vector3 Collider2D::ShapePosition() const
{
    return {Vector2(GetTransform().TransformPoint(center)), 0.0f};
}

Quaternion Collider2D::ShapeRotation() const
{
    return Math::AngleAxis(Math::SignedAngle(Vector2(Math::RIGHT), Vector2(GetTransform().Right())), Math::FORWARD);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.Field("size", &BoxCollider2D::size);
}

ColliderShape BoxCollider2D::Shape() const
{
    return {ShapeKind::BOX, Math::Abs({size * Vector2(GetTransform().LossyScale()), 1.0f}) * 0.5f};
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type)
{
    type.Field("radius", &CircleCollider2D::radius);
}

ColliderShape CircleCollider2D::Shape() const
{
    const Vector3 scale = Math::Abs(GetTransform().LossyScale());
    return {ShapeKind::SPHERE, Vector3(radius * std::max(scale.x, scale.y))};
}

} // namespace Engine
