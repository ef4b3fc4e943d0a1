#pragma once

#include "base/Namespaces.h"

#include <vector>

namespace Base {

/// A point on a curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keyframes. It holds its end values outside their range and is 0 when empty.
class Curve
{
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key; 0 when there is none.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Base
