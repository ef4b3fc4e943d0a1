#pragma once

#include <cstdint>
#include <string>

/// Download sizes as the player reads them.
namespace Halberd::FileHelper {

enum class FileSizeUnit
{
    BYTES,
    KILOBYTES,
    MEGABYTES,
    GIGABYTES
};

inline constexpr std::uint64_t kilobytes = 1024;
inline constexpr std::uint64_t megabytes = 1024 * kilobytes;
inline constexpr std::uint64_t gigabytes = 1024 * megabytes;

struct FileSize
{
    float amount;
    FileSizeUnit unit;
};

/// In the largest unit of which there is more than one.
FileSize SimplifyByteSize(std::uint64_t bytes);
float ConvertBytesToUnit(std::uint64_t bytes, FileSizeUnit unit);
std::string FileSizeUnitToString(FileSizeUnit unit);

} // namespace Halberd::FileHelper
