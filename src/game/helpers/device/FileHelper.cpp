/*
 * Converts byte counts to a readable unit and names that unit, using one small table for sizes and
 * symbols. SimplifyByteSize picks the unit and leaves the division to ConvertBytesToUnit.
 */
#include "game/helpers/device/FileHelper.h"

#include "base/Namespaces.h"
#include "base/containers/Lists.h"

namespace Halberd::FileHelper {
namespace {

struct UnitInfo
{
    FileSizeUnit unit;
    std::uint64_t size;
    const char* symbol;
};

constexpr UnitInfo BYTE{FileSizeUnit::BYTES, 1, "B"};
// The order matters: SimplifyByteSize takes the first match, so a smaller unit placed earlier
// would hide the larger ones.
constexpr UnitInfo LARGEST_FIRST[] = {
    {FileSizeUnit::GIGABYTES, gigabytes, "GB"},
    {FileSizeUnit::MEGABYTES, megabytes, "MB"},
    {FileSizeUnit::KILOBYTES, kilobytes, "KB"},
};

const UnitInfo& InfoOf(FileSizeUnit unit)
{
    const UnitInfo* found = FindFirst(LARGEST_FIRST, [&](const UnitInfo& info) { return info.unit == unit; });
    // Bytes are not in the table, so a failed search means BYTE.
    return found ? *found : BYTE;
}

} // namespace

FileSize SimplifyByteSize(std::uint64_t bytes)
{
    // Strictly greater: 1024 bytes stay 1024 B, while 1536 become 1.5 KB.
    const UnitInfo* found = FindFirst(LARGEST_FIRST, [&](const UnitInfo& info) { return bytes > info.size; });
    const FileSizeUnit unit = found ? found->unit : FileSizeUnit::BYTES;
    return {ConvertBytesToUnit(bytes, unit), unit};
}

float ConvertBytesToUnit(std::uint64_t bytes, FileSizeUnit unit)
{
    return static_cast<float>(bytes) / static_cast<float>(InfoOf(unit).size);
}

std::string FileSizeUnitToString(FileSizeUnit unit)
{
    return InfoOf(unit).symbol;
}

} // namespace Halberd::FileHelper
