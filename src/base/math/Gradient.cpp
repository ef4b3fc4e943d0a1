/*
 * Blends colours between keys sorted by time, which the binary search in Evaluate depends on. With
 * keys at 0 and 2, time 0.5 takes a quarter of the second colour.
 */
#include "base/math/Gradient.h"

#include <algorithm>

namespace Base {

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys))
{
    // Stable, so keys that share a time keep their given order and make a sharp change there.
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const
{
    if (_keys.empty()) {
        return Color::WHITE;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin()) {
        return _keys.front().color;
    }
    if (next == _keys.end()) {
        return _keys.back().color;
    }
    const GradientKey& previous = *(next - 1);
    return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace Base
