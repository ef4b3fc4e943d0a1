#include "base/containers/LargeBlocks.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace Base {
namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

/// The most that freed blocks may hold while they wait to be used again: every array of a large bake, so that none
/// of them is mapped and cleared afresh for the next. A floor of 40 x 40 obstacles takes 126 MB of them.
constexpr std::size_t RETAINED_BYTES = std::size_t{256} << 20;

/// To whole pages of the system's size, not huge ones: where a block ends short of a huge page, the kernel maps small
/// pages, so that its last few megabytes are cleared only as far as they are filled. Rounded up to a huge page, an
/// array sized exactly cleared up to 2 MB that it never held.
std::size_t RoundUpToPages(std::size_t bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

/// Mapped blocks that were freed, kept for the next request that they fit, as the heap keeps its own: a bake asks for
/// arrays of the sizes that the one before it freed, and a block used again needs no pages mapped and cleared afresh.
class FreeBlocks
{
public:
    /// The smallest that holds `size` and is at most twice as large, the one freed last among equals, or null. It is
    /// cut to `size`: the block is freed by the size asked for, and what lay beyond it would stay mapped for good.
    void* Take(std::size_t size)
    {
        const std::lock_guard lock(_mutex);
        int best = -1;
        for (int index = static_cast<int>(_blocks.size()) - 1; index >= 0; --index) {
            const std::size_t blockSize = _blocks[index].size;
            const bool fits = blockSize >= size && blockSize / 2 <= size;
            if (fits && (best < 0 || blockSize < _blocks[best].size)) {
                best = index;
            }
        }
        if (best < 0) {
            return nullptr;
        }
        const Block taken = _blocks[best];
        _retained -= taken.size;
        _blocks.erase(_blocks.begin() + best);
        if (taken.size > size) {
            munmap(static_cast<std::byte*>(taken.start) + size, taken.size - size);
        }
        return taken.start;
    }

    /// False where keeping it would hold more than `RETAINED_BYTES`, or its note cannot be allocated.
    bool Keep(void* start, std::size_t size) noexcept
    {
        const std::lock_guard lock(_mutex);
        if (_retained + size > RETAINED_BYTES) {
            return false;
        }
        try {
            _blocks.push_back({start, size});
        } catch (const std::bad_alloc&) {
            return false;
        }
        _retained += size;
        return true;
    }

private:
    struct Block
    {
        void* start;
        std::size_t size;
    };

    std::mutex _mutex;
    std::vector<Block> _blocks;
    std::size_t _retained = 0;
};

/// The C library's own ceiling for its mapping threshold on a 64-bit system, and twice it for the trimming one, as it
/// would set them itself once it freed a mapped block that large.
constexpr int HEAP_MAPPED_FROM = 32 << 20;
constexpr int HEAP_TRIMMED_PAST = 2 * HEAP_MAPPED_FROM;

FreeBlocks& Freed()
{
    // Never destroyed, so that a block may still be freed while the program's statics are torn down.
    static FreeBlocks* const freed = new FreeBlocks();
    return *freed;
}

void* MapBlock(std::size_t size)
{
    // Huge pages are mapped only where the range begins on a boundary of one, so a page more is asked for and what
    // lies before the boundary and after the block is given back.
    void* mapped = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const std::size_t lead = (HUGE_PAGE - reinterpret_cast<std::uintptr_t>(mapped) % HUGE_PAGE) % HUGE_PAGE;
    std::byte* const block = static_cast<std::byte*>(mapped) + lead;
    if (lead > 0) {
        munmap(mapped, lead);
    }
    munmap(block + size, HUGE_PAGE - lead);
    // Only advice: without huge pages the block works all the same.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes, std::size_t alignment)
{
    if (bytes < HUGE_PAGE) {
        return ::operator new(bytes, std::align_val_t{alignment});
    }
    const std::size_t size = RoundUpToPages(bytes);
    if (size < bytes || size + HUGE_PAGE < size) {
        throw std::bad_alloc();
    }
    void* reused = Freed().Take(size);
    return reused ? reused : MapBlock(size);
}

void FreeLargeBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept
{
    if (bytes < HUGE_PAGE) {
        ::operator delete(block, bytes, std::align_val_t{alignment});
        return;
    }
    const std::size_t size = RoundUpToPages(bytes);
    if (!Freed().Keep(block, size)) {
        munmap(block, size);
    }
}

void KeepFreedHeap()
{
    // Setting either stops the library raising both.
    mallopt(M_MMAP_THRESHOLD, HEAP_MAPPED_FROM);
    mallopt(M_TRIM_THRESHOLD, HEAP_TRIMMED_PAST);
}

} // namespace Base
