/*
 * Range checks that the integer codecs share, made at 64 bits before the value is narrowed.
 */
#include "base/types/ValueCodec.h"

#include <fmt/format.h>

namespace Base {

int64_t Detail::ReadSigned(const Json& json, int64_t lowest, int64_t highest)
{
    const int64_t value = json.AsInt64();
    // For int8_t the bounds are -128 and 127, so 200 throws instead of wrapping to -56.
    if (value < lowest || value > highest) {
        throw OverflowError(fmt::format("{} is not between {} and {}", value, lowest, highest));
    }
    return value;
}

uint64_t Detail::ReadUnsigned(const Json& json, uint64_t highest)
{
    const uint64_t value = json.AsUInt64();
    if (value > highest) {
        throw OverflowError(fmt::format("{} is not between 0 and {}", value, highest));
    }
    return value;
}

} // namespace Base
