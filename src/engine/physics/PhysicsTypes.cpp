/*
 * Adds the concrete physics components to the type registry. Collider and Collider2D are left out,
 * since their Shape is pure virtual and they cannot be created.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Colliders2D.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/PrimitiveColliders.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types)
{
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, BoxCollider2D, CircleCollider2D>();
    types.Add<Rigidbody, PhysicsRaycaster>();
}

} // namespace Engine
