/*
 * Maps a progress to its eased value with one closed formula per ease, keeping no state.
 */
#include "engine/animation/tween/Ease.h"

#include "base/math/Scalar.h"

#include <cmath>

namespace Engine {
namespace {

/// How many times the exponential eases halve over their course.
constexpr float HALVINGS = 10.0f;
constexpr float ELASTIC_PERIOD = 0.3f;

float Cube(float value)
{
    return value * value * value;
}

} // namespace

float Eased(Ease ease, float progress)
{
    // The exponential formulas miss the ends slightly, 2^-10 being about 0.001, so the ends are
    // answered here.
    if (progress <= 0.0f || progress >= 1.0f) {
        return Math::Clamp01(progress);
    }

    const float rest = 1.0f - progress;
    switch (ease) {
    case Ease::LINEAR:
        break;
    case Ease::IN_QUADRATIC:
        return progress * progress;
    case Ease::IN_OUT_SINE:
        return 0.5f - 0.5f * std::cos(Math::PI * progress);
    case Ease::OUT_CUBIC:
        return 1.0f - Cube(rest);
    case Ease::IN_OUT_CUBIC:
        // Two mirrored halves that meet at 0.5: progress 0.25 gives 0.0625 and 0.75 gives 0.9375.
        return progress < 0.5f ? 4.0f * Cube(progress) : 1.0f - 4.0f * Cube(rest);
    case Ease::OUT_QUINTIC:
        return 1.0f - Cube(rest) * rest * rest;
    case Ease::IN_EXPONENTIAL:
        return std::exp2(-HALVINGS * rest);
    case Ease::OUT_EXPONENTIAL:
        return 1.0f - std::exp2(-HALVINGS * progress);
    case Ease::OUT_ELASTIC:
        // A cosine swing about 1 that dies away. At progress 0.15 the cosine is -1, giving about
        // 1.35.
        return 1.0f - std::exp2(-HALVINGS * progress) * std::cos(2.0f * Math::PI * progress / ELASTIC_PERIOD);
    }
    return progress;
}

} // namespace Engine
