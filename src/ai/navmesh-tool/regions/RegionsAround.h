#pragma once

#include <algorithm>
#include <array>

namespace Quillon {

struct Region;

/// The regions beside a span, each once, in the order in which they were added. A span has four sides, so they are
/// held without allocating: the outlines ask for them at every span of every contour.
class RegionsAround
{
public:
    /// Null stands for the void.
    void Add(Region* region)
    {
        if (std::find(begin(), end(), region) == end()) {
            _regions[_count++] = region;
        }
    }

    Region* const* begin() const { return _regions.data(); }
    Region* const* end() const { return _regions.data() + _count; }
    int size() const { return _count; }

private:
    std::array<Region*, 4> _regions = {};
    int _count = 0;
};

} // namespace Quillon
