/*
 * Derives the ids of tracks and entities from text, and formats track values for display.
 */
#include "game/battle/replay/ReplayableData.h"

#include "base/text/Crc32.h"

#include <fmt/format.h>

#include <bit>

namespace Halberd {

int ReplayTextHash(std::string_view text)
{
    // All the bits are kept, so an id can be negative: 0xFFFFFFFF becomes -1.
    return std::bit_cast<int>(Crc32::Compute(text));
}

std::string ReplayValueText(int value)
{
    return std::to_string(value);
}

std::string ReplayValueText(float value)
{
    return fmt::format("{:.7g}", value);
}

std::string ReplayValueText(const std::string& value)
{
    return value;
}

std::string ReplayValueText(Vector3 value)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
}

} // namespace Halberd
