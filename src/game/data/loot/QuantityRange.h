#pragma once

#include <algorithm>

namespace Halberd {

/// The fewest and the most of an item that a drop can give.
struct QuantityRange
{
    /// The smallest range that holds both.
    QuantityRange Union(QuantityRange other) const { return {std::min(min, other.min), std::max(max, other.max)}; }

    bool operator==(const QuantityRange&) const = default;

    int min = 0;
    int max = 0;
};

} // namespace Halberd
