/*
 * Enters a collider in the PhysicsWorld while it is enabled and gives its volume on request
 * through CurrentSolid, on which WorldBounds relies too.
 */
#include "engine/physics/colliders/Collider.h"

#include "base/object/Global.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
}

Bounds Collider::WorldBounds()
{
    return CurrentSolid().WorldBounds();
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return Owner().GetComponentInParent<Rigidbody>();
}

Solid& Collider::CurrentSolid()
{
    ColliderShape shape = Shape();
    // Shape carries size and scale but not place, so a collider that merely moves keeps its solid.
    // A changed shape replaces it, which ends a reference got earlier.
    if (!_solid || _solid->Shape() != shape) {
        _solid = New<Solid>(std::move(shape));
    }
    _solid->Place(ShapePosition(), ShapeRotation());
    return *_solid;
}

void Collider::OnEnable()
{
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    Global<PhysicsWorld>().Remove(*this);
}

} // namespace Engine
