#pragma once

#include "base/math/Curve.h"
#include "base/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class TrailRenderer;
}

namespace Halberd {

/// Flies a trail object from one point to another along a curve, whenever it is launched; hidden in between.
class GunTrailComponent final : public Component
{
    DECLARE_TYPE(GunTrailComponent, Component);

public:
    static void Describe(TypeBuilder<GunTrailComponent>& type);

    /// Starts one flight; the trail keeps the points it has drawn before.
    void Launch(Vector3 start, Vector3 final);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Engine::SceneObject> _trailObject;
    /// The share of the way, 0 to 1, against the share of the duration.
    Curve _curve;
    /// Seconds.
    float _duration = 1;
    Vector3 _startPosition{0.0f};
    Vector3 _finalPosition{0.0f};
    bool _hasToLerp = false;
    /// On the game clock.
    float _startTime = 0;
    Handle<Engine::TrailRenderer> _trailRenderer;
};

} // namespace Halberd
