/*
 * Converts between raw payload bytes and numbers, and between header lists and vectors. The reader
 * consumes its view from the front, four bytes per number, and the floats go through the int
 * functions in both directions.
 */
#include "ai/navigation/assets/AssetPair.h"

#include "base/Error.h"
#include "base/containers/Lists.h"

#include <bit>
#include <cstring>

namespace Quillon {

// The bytes are copied without reordering, so the machine's own layout must match that of the
// payload.
static_assert(std::endian::native == std::endian::little && sizeof(int) == 4);

Vector3 VectorAt(std::span<const float> numbers, int index)
{
    // Index 2 takes the numbers 6, 7 and 8.
    return {At(numbers, 3 * index), At(numbers, 3 * index + 1), At(numbers, 3 * index + 2)};
}

Json ToJsonList(Vector3 vector)
{
    return Json::Array{vector.x, vector.y, vector.z};
}

int PayloadReader::ReadInt()
{
    int value = 0;
    if (_rest.size() < sizeof value) {
        throw FormatError("The payload ends in the middle of a record.");
    }
    std::memcpy(&value, _rest.data(), sizeof value);
    _rest.remove_prefix(sizeof value);
    return value;
}

float PayloadReader::ReadFloat()
{
    const float value = std::bit_cast<float>(ReadInt());
    if (!std::isfinite(value)) {
        throw FormatError("The payload holds a number that is not finite.");
    }
    return value;
}

Vector3 PayloadReader::ReadVector()
{
    // Braces guarantee that the reads run from left to right, as x, y, z; parentheses would not.
    return {ReadFloat(), ReadFloat(), ReadFloat()};
}

void PayloadWriter::Write(int value)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    _bytes.append(bytes.begin(), bytes.end());
}

void PayloadWriter::Write(float value)
{
    Write(std::bit_cast<int>(value));
}

void PayloadWriter::Write(Vector3 vector)
{
    Write(vector.x);
    Write(vector.y);
    Write(vector.z);
}

} // namespace Quillon
