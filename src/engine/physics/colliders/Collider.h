#pragma once

#include "base/math/Bounds.h"
#include "engine/physics/colliders/ColliderShape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
class Solid;

/// Gives its object a volume that rays hit, triggers notice and rigid bodies rest on, for as long as it is enabled. It
/// follows the object's place and scale, and its fields may change at any time.
class Collider : public Component
{
    DECLARE_TYPE(Collider, Component);

public:
    static void Describe(TypeBuilder<Collider>& type);

    Bounds WorldBounds();

    /// The rigid body of this object or of its nearest ancestor that has one, or null.
    Rigidbody* AttachedRigidbody() const;

    /// True for a 2D collider, which meets only its own kind.
    virtual bool IsFlat() const { return false; }

    /// The volume as it is now.
    Solid& CurrentSolid();

    /// In the object's own space.
    Vector3 center;

    /// A trigger reports what overlaps it and stops nothing.
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    virtual ColliderShape Shape() const = 0;
    virtual Vector3 ShapePosition() const { return GetTransform().TransformPoint(center); }
    virtual Quaternion ShapeRotation() const { return GetTransform().Rotation(); }

    Ref<Solid> _solid;
};

} // namespace Engine
