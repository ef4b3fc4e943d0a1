#include "base/containers/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>

namespace Base {
namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

std::size_t RoundUpToHugePages(std::size_t bytes)
{
    return (bytes + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes, std::size_t alignment)
{
    if (bytes < HUGE_PAGE) {
        return ::operator new(bytes, std::align_val_t{alignment});
    }
    // Huge pages are mapped only where the range begins on a boundary of one, so a page more is asked for and what
    // lies before the boundary and after the block is given back.
    const std::size_t size = RoundUpToHugePages(bytes);
    if (size < bytes || size + HUGE_PAGE < size) {
        throw std::bad_alloc();
    }
    void* mapped = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    munmap(reinterpret_cast<void*>(aligned + size), start + HUGE_PAGE - aligned);
    auto* block = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the block works all the same.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept
{
    if (bytes < HUGE_PAGE) {
        ::operator delete(block, bytes, std::align_val_t{alignment});
        return;
    }
    munmap(block, RoundUpToHugePages(bytes));
}

} // namespace Base
