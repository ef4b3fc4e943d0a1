#pragma once

#include "base/object/Delegate.h"
#include "engine/animation/tween/Ease.h"

namespace Engine {

class SceneObject;

/// A number that runs from one value to another in game time. For a vector or a colour, run 0 to 1 and blend by it.
struct ValueTween
{
    float from = 0.0f;
    float to = 1.0f;

    /// Seconds.
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::LINEAR;

    /// Called in every frame after the delay, and last with exactly `to`.
    Delegate<void(float)> onUpdate;
    Action onComplete;
};

} // namespace Engine

/// Runs value tweens, in the order in which they were started. Each belongs to a scene object: it waits while that is
/// inactive and dies with it. A callback may start and stop tweens; what it throws is logged.
namespace Engine::Tweens {

void Start(SceneObject& owner, ValueTween tween);

// These act on the tweens that the object has at the time. A stopped tween does not complete.

void Pause(const SceneObject& owner);
void Resume(const SceneObject& owner);
void Stop(const SceneObject& owner);

/// Stops the tweens of the object and of all beneath it.
void StopWithin(const SceneObject& ancestor);

} // namespace Engine::Tweens
