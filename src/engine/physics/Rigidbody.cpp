/*
 * Keeps a body in the PhysicsWorld's list while it is enabled, kinematic or not, and describes its
 * settings. The velocities are not among the described fields.
 */
#include "engine/physics/Rigidbody.h"

#include "base/object/Global.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
}

void Rigidbody::OnEnable()
{
    Global<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable()
{
    Global<PhysicsWorld>().Remove(*this);
}

} // namespace Engine
