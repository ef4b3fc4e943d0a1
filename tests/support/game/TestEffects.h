#pragma once

namespace Testing {

/// An effect that plays out in about half a second.
inline constexpr char SPARK_EFFECT[] = R"(
AbstractInGameFxBehaviour:
ParticleSystem: {duration: 0.2, startLifetime: 0.3, emission: {bursts: [{count: 3}]}}
)";

/// An effect that never plays out.
inline constexpr char AURA_EFFECT[] = R"(
AbstractInGameFxBehaviour:
ParticleSystem: {loop: true, startLifetime: 1, emission: {rateOverTime: 2}}
)";

} // namespace Testing
