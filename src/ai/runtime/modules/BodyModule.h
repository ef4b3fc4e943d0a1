#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/modules/Body.h"
#include "base/math/Rotation.h"

namespace Quillon {

/// Holds an agent's extent and the pose of its origin, and tells the world's sensors of both.
class BodyModule : public AbstractModule
{
    DECLARE_TYPE(BodyModule, AbstractModule);

public:
    const Ref<Body> body;

    BodyModule(Vector3 origin, Quaternion orientation, Ref<Body> agentBody);

    Vector3 Origin() const { return _origin; }
    Quaternion Orientation() const { return _orientation; }
    void SetOrigin(Vector3 origin, Quaternion orientation);
    void SetOriginFromActor();

    /// The body's centre: from the actor's pose, or without an actor from the stored one.
    Vector3 ComputeBodyPosition() const;

    void Initialize(Environment& environment) override;

    /// Runs once, at the tick after a change of the body.
    void Update(Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnBodyChanged(Body& changedBody);

    Vector3 _origin;
    Quaternion _orientation;
};

} // namespace Quillon
