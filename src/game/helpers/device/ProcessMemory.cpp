#include "game/helpers/device/ProcessMemory.h"

#include "base/files/Files.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <malloc.h>
#include <unistd.h>

namespace Halberd::ProcessMemory {
namespace {

/// The sizes of this process's memory, in pages: all of it, then what is resident. Absent elsewhere than on Linux.
constexpr char MEMORY_FILE[] = "/proc/self/statm";

} // namespace

size_t ResidentBytes()
{
    const std::optional<std::string> text = Files::TryRead(MEMORY_FILE);
    if (!text) {
        return 0;
    }
    const std::vector<std::string> sizes = Strings::Split(*text, ' ');
    const auto pages = sizes.size() > 1 ? Numbers::TryParse<size_t>(sizes[1]) : std::nullopt;
    return pages.value_or(0) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

size_t HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Halberd::ProcessMemory
