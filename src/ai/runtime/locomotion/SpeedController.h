#pragma once

#include "ai/runtime/agents/Engine.h"

namespace Quillon {

class Actor;

/// Drives an engine's speed along its acceleration curve. The speed is a function of the acceleration time alone and is
/// never set to the target: the throttle flips whenever the speed passes it, so the speed hovers round it.
class SpeedController
{
public:
    explicit SpeedController(Ref<Engine> engine);

    void SetTarget(float speed);

    /// Caps the target for as long as the actor does not face the point that it is moving to.
    void SlowForTurn(const Actor& actor);

    /// One frame of a running locomotion.
    void Drive(float deltaTime, float fps);

    /// One frame of a stopped one.
    void Coast(float deltaTime);

private:
    /// Damps the controller near the target, and while the error is not shrinking.
    float UpdateFuzzyError(float fps);

    const Ref<Engine> _engine;
    /// From 0 to the engine's fullSpeedTime.
    float _time = 0.0f;
    float _currentTargetSpeed;
    float _lastError = 0.0f;
    bool _alignToNextPoint = false;
};

} // namespace Quillon
