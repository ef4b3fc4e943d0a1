/*
 * Turns one 64-bit state into numbers, directions and points. Each draw advances the state, so the
 * number and order of draws decide what later calls return.
 */
#include "base/math/Random.h"

#include <algorithm>

namespace Base {

// SplitMix64: a counter put through a mixing function, so neighbouring seeds give unrelated sequences.
std::uint64_t Random::NextBits()
{
    _state += GOLDEN_STEP;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value()
{
    constexpr int FLOAT_BITS = 24;
    constexpr float LARGEST_DRAW = (1 << FLOAT_BITS) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest draw makes 1 reachable.
    return static_cast<float>(NextBits() >> (64 - FLOAT_BITS)) / LARGEST_DRAW;
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max)
{
    // The difference of two ints can overflow an int, hence 64 bits.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    // The shift keeps the dividend from being negative, so offset is too: Range(5, 2) has span -3,
    // offsets 0 to 2, and gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(NextBits() >> 1) % span;
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * Math::PI);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root.
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere()
{
    // Equal bands of height cover equal areas of a sphere, so a uniform height gives an even
    // spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::PI);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace Base
