#pragma once

#include "engine/physics/colliders/Collider.h"

namespace Engine {

/// An area of the world's x-y plane, whatever its object's depth. It takes part in triggers only, with its own kind.
class Collider2D : public Collider
{
    DECLARE_TYPE(Collider2D, Collider);

public:
    bool IsFlat() const final { return true; }

private:
    Vector3 ShapePosition() const final;
    Quaternion ShapeRotation() const final;
};

class BoxCollider2D final : public Collider2D
{
    DECLARE_TYPE(BoxCollider2D, Collider2D);

public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vector2 size = Vector2(1.0f);

private:
    ColliderShape Shape() const override;
};

class CircleCollider2D final : public Collider2D
{
    DECLARE_TYPE(CircleCollider2D, Collider2D);

public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    ColliderShape Shape() const override;
};

} // namespace Engine
