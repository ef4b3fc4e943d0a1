#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Halberd {

/// A range and the value that goes with it.
class Boundary
{
public:
    Boundary(int32_t min, int32_t max, int32_t value) : _min(min), _max(max), _value(value) {}

    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    int32_t Value() const { return _value; }

private:
    int32_t _min;
    int32_t _max;
    int32_t _value;
};

/// Reads a boundary file: {"boundaries": [{"min", "max", "value"}...]}. A missing number reads as 0; nothing is sorted
/// or checked, so a range may be upside down.
namespace BoundaryParser {

void Parse(std::string_view serializedBoundaries, std::vector<Boundary>& boundaries);

} // namespace BoundaryParser

} // namespace Halberd
