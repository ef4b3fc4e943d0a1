/*
 * Evaluates a curve by finding the two keys round a time and blending between them. Evaluate and
 * AddKey both search by bisection, so the keys must stay sorted by time.
 */
#include "base/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time)
{
    // Must come before the arithmetic, which an infinite tangent would turn into infinities or
    // NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }

    const float span = to.time - from.time;
    // Evaluate passes keys with from.time <= time < to.time, so span is above zero.
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // Tangents are slopes per unit of time; multiplying by span makes them slopes over t.
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    // Rising from 0 to 1 with flat tangents gives cubic -2 and quadratic 3, so t = 0.25 yields
    // 0.15625.
    const float cubic = leaving + arriving - 2.0f * rise;
    const float quadratic = 3.0f * rise - 2.0f * leaving - arriving;
    return from.value + t * (leaving + t * (quadratic + t * cubic));
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    // A stable sort keeps keys of equal time in the order given, and the last of them decides the
    // value at that time.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value)
{
    return Linear(0.0f, value, 1.0f, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The omitted tangents default to 0, which flattens both ends.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty()) {
        return 0.0f;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    return Interpolate(*(next - 1), *next, time);
}

void Curve::AddKey(Keyframe key)
{
    // Inserts after keys of equal time, matching the constructor's order.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Keyframe::time), key);
}

} // namespace Base
