/*
 * Registers the physics settings that an agent's scene component, module and actor share, each
 * under the name of its own field.
 */
#include "ai/runtime/locomotion/PhysicalBody.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"

namespace Quillon {

void PhysicalBody::Describe(TypeBuilder<PhysicalBody>& type)
{
    // The body and collider are handles, and either may be unset.
    type.Field("rigidBody", &PhysicalBody::rigidBody);
    type.Field("collider", &PhysicalBody::collider);
    type.Field("skidDotAngle", &PhysicalBody::skidDotAngle);
    type.Field("skidYdelta", &PhysicalBody::skidYdelta);
}

} // namespace Quillon
