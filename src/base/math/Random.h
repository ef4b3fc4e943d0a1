#pragma once

#include "base/math/Vector.h"

#include <cstdint>

namespace Base {

/// A seeded generator that gives the same numbers on every platform. The game's shared one is `Global<Random>()`.
/// It is not fit for keys or tokens.
class Random
{
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t NextBits();
    /// Moves on as `count` calls of NextBits, Value or a Range would, without working them out.
    void Skip(int count) { _state += GOLDEN_STEP * static_cast<std::uint64_t>(count); }
    /// From 0 to 1, both included.
    float Value();
    /// Between the two ends, both included.
    float Range(float min, float max);
    /// From `min` up to but without `max`. Equal ends give `min`, and crossed ends count downwards.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    /// What each draw adds to the state before mixing it.
    static constexpr std::uint64_t GOLDEN_STEP = 0x9E3779B97F4A7C15;

    std::uint64_t _state;
};

} // namespace Base
