#pragma once

#include "engine/physics/colliders/Collider.h"

namespace Engine {

class BoxCollider final : public Collider
{
    DECLARE_TYPE(BoxCollider, Collider);

public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 size = Math::ONE;

private:
    ColliderShape Shape() const override;
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider final : public Collider
{
    DECLARE_TYPE(SphereCollider, Collider);

public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float radius = 0.5f;

private:
    ColliderShape Shape() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider
{
    DECLARE_TYPE(CapsuleCollider, Collider);

public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float radius = 0.5f;

    /// With both caps.
    float height = 2.0f;

private:
    ColliderShape Shape() const override;
};

} // namespace Engine
