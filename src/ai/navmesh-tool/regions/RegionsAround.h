#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace Quillon {

/// The ids of the regions beside a span, each once, in the order in which they were added. A span has four sides, so
/// they are held without allocating: the outlines ask for them at every span of every contour.
class RegionsAround
{
public:
    /// `OpenSpan::NO_REGION` stands for the void.
    void Add(uint16_t regionId)
    {
        if (std::find(begin(), end(), regionId) == end()) {
            _regions[_count++] = regionId;
        }
    }

    const uint16_t* begin() const { return _regions.data(); }
    const uint16_t* end() const { return _regions.data() + _count; }
    int size() const { return _count; }

private:
    std::array<uint16_t, 4> _regions = {};
    int _count = 0;
};

} // namespace Quillon
