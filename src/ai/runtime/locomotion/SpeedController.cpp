/*
 * Moves a time along the engine's acceleration curve and reads the speed from it. SetTarget and
 * SlowForTurn choose the target, and Drive steps the time by the throttle that was left from
 * before, then sets the throttle for the next frame. Coast winds back the same time, so a restart
 * goes on from the speed that is left.
 */
#include "ai/runtime/locomotion/SpeedController.h"

#include "ai/runtime/agents/Actor.h"

namespace Quillon {

namespace {

// Shares of a full time step.
constexpr float SETTLED_FACTOR = 0.1f;
constexpr float CAUTIOUS_FACTOR = 0.3f;

} // namespace

SpeedController::SpeedController(Ref<Engine> engine)
    : _engine(std::move(engine)), _currentTargetSpeed(_engine->maxSpeed)
{
}

void SpeedController::SetTarget(float speed)
{
    _currentTargetSpeed = speed;
    _engine->throttle = speed > _engine->speed;
}

void SpeedController::SlowForTurn(const Actor& actor)
{
    const float alignment = Math::Dot(actor.Direction(), Math::Normalize(actor.Target() - actor.position));
    // The full speed is restored only on the frame that regains alignment, so a target set while
    // aligned is not overwritten.
    const bool wasAligned = std::exchange(_alignToNextPoint, alignment >= _engine->angularDeccelerationTarget);
    if (!_alignToNextPoint) {
        SetTarget(std::min(_engine->TargetSpeed(), _engine->angularDeccelerationMinSpeed));
    } else if (!wasAligned) {
        SetTarget(_engine->TargetSpeed());
    }
}

void SpeedController::Drive(float deltaTime, float fps)
{
    Engine& engine = *_engine;
    const float factor = UpdateFuzzyError(fps);
    if (engine.throttle) {
        _time = std::min(_time + factor * (deltaTime * engine.accelerationFactor), engine.fullSpeedTime);
    } else {
        _time = std::max(_time - factor * (deltaTime * engine.deccelerationFactor), 0.0f);
    }
    // The tiny addend keeps the division defined when fullSpeedTime is 0.
    const float progress = _time / (engine.fullSpeedTime + Math::SMALLEST_FLOAT);
    engine.speed = engine.acceleration.Evaluate(progress) * engine.maxSpeed;
    engine.throttle = _currentTargetSpeed > engine.speed;
}

void SpeedController::Coast(float deltaTime)
{
    Engine& engine = *_engine;
    if (engine.speed <= 0.0f) {
        return;
    }
    _time = std::max(_time - deltaTime * engine.stopFactor, 0.0f);
    engine.speed = _time > 0.0f ? engine.acceleration.Evaluate(_time / engine.fullSpeedTime) * engine.maxSpeed : 0.0f;
}

float SpeedController::UpdateFuzzyError(float fps)
{
    const float error = _currentTargetSpeed - _engine->speed;
    // The error counts as none within one frame's share of the top speed: 0.1 for a maxSpeed of 6
    // at 60 fps. The first such frame after a larger error still steps by 0.3, the next by 0.1.
    if (std::abs(error) <= _engine->maxSpeed / fps) {
        return std::exchange(_lastError, 0.0f) == 0.0f ? SETTLED_FACTOR : CAUTIOUS_FACTOR;
    }
    // Positive when the error falls: from 2 to 1.5 gives 0.5. Below zero the signs turn, so -2 to
    // -1.5 gives -0.5 and also counts as shrinking.
    const float gain = std::exchange(_lastError, error) - error;
    const bool isShrinking = (error < 0.0f && gain < 0.0f) || (error > 0.0f && gain > 0.0f);
    return isShrinking ? 1.0f : CAUTIOUS_FACTOR;
}

} // namespace Quillon
