/*
 * Works out easing, wrapping, angles and saturating float-to-integer conversion. The angle
 * functions build on one another: Repeat wraps a difference, DeltaAngle folds it to the shorter
 * way, and LerpAngle and MoveTowardsAngle add that to the start, so their results may leave
 * 0..360. No state is kept here; the caller of SmoothDamp carries the velocity from step to step.
 */
#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Base::Math {
namespace {

template <class Integer>
Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double, the largest 64-bit integer becomes 2^63, one too many, so equality must
    // saturate too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

} // namespace

bool Approximately(float a, float b)
{
    // The floor of eight smallest floats lets two zeros pass the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * SMALLEST_FLOAT);
    return std::abs(b - a) < tolerance;
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    constexpr float SHORTEST_TIME = 1e-4f;
    smoothTime = std::max(smoothTime, SHORTEST_TIME);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const float reach = maxSpeed * smoothTime;
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * deltaTime;

    // `current - offset` is the target, or a nearer point when the speed limit has shortened the
    // offset.
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;
    // A step that passed the target ends on it, at rest.
    if ((target > current) == (next > target)) {
        velocity = 0.0f;
        return target;
    }
    return next;
}

float Repeat(float value, float length)
{
    if (length == 0.0f) {
        return 0.0f;
    }
    // Floor takes -30 in 360 up to 330. The clamp catches rounding error and may return `length`
    // itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float current, float target)
{
    const float delta = Repeat(target - current, 360.0f);
    // 350 to 10 gives 20, while 10 to 350 gives 340, which folds to -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Round(float value)
{
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    return Saturate<int>(value);
}

std::int64_t TruncateToInt64(double value)
{
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value)
{
    // Rounding comes before the range test, and 2.5 gives 2.
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate<int>(std::ceil(value));
}

} // namespace Base::Math
