#pragma once

#include "base/math/Color.h"

#include <vector>

namespace Base {

struct GradientKey
{
    float time = 0.0f;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended linearly between keys. It holds its end colours outside their range and is white when empty.
class Gradient
{
public:
    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;

    /// In order of time.
    const std::vector<GradientKey>& Keys() const { return _keys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> _keys;
};

} // namespace Base
