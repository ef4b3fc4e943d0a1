#pragma once

#include "base/Namespaces.h"
#include "base/object/Handle.h"
#include "base/types/Type.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Quillon {

/// An agent's place in the physics world, shared by its scene component, its physics module and its actor.
class PhysicalBody final : public Object
{
    DECLARE_TYPE(PhysicalBody, Object);

public:
    /// With one, the actor sets its velocity instead of moving the transform.
    Handle<Rigidbody> rigidBody;
    /// Reports the contacts when there is no rigid body.
    Handle<Collider> collider;

    // The actor skids down a slope whose normal points up by less than skidDotAngle, if its body is farther than
    // skidYdelta from the ground.
    float skidDotAngle = 1.0f;
    float skidYdelta = 2.0f;

    static void Describe(TypeBuilder<PhysicalBody>& type);
};

} // namespace Quillon
