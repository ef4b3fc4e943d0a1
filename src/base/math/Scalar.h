#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <limits>
#include <numbers>

namespace Base::Math {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.0f;
inline constexpr float RADIANS_TO_DEGREES = 180.0f / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float MAX_FLOAT = std::numeric_limits<float>::max();
inline constexpr float LOWEST_FLOAT = std::numeric_limits<float>::lowest();
/// The smallest float above zero.
inline constexpr float SMALLEST_FLOAT = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this accepts crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// True when the two differ by less than a millionth of the larger.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITE);
/// Wraps `value` into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one heading to another, in (-180, 180] degrees.
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Rounds halves to the even neighbour.
float Round(float value);

// Conversions that are defined for every float: values beyond the range saturate and not-a-number gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Two's-complement arithmetic, for hashes and counters that are meant to overflow.
constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

constexpr int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

constexpr int WrappingMultiply(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

} // namespace Base::Math
