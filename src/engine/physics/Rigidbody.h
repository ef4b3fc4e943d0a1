#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets gravity and contacts move its object in the fixed steps, together with the solid colliders on and beneath it.
/// To move or turn it by hand, set the transform.
class Rigidbody final : public Component
{
    DECLARE_TYPE(Rigidbody, Component);

public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    bool IsSimulated() const { return IsActiveAndEnabled() && !isKinematic; }

    /// Kilograms.
    float mass = 1.0f;
    bool useGravity = true;

    /// Only its transform moves it. Its colliders then stand in the way like any others.
    bool isKinematic = false;

    /// Contacts do not turn it.
    bool freezeRotation = false;

    /// In the world: units, and degrees about each axis, per second.
    Vector3 velocity;
    Vector3 angularVelocity;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
