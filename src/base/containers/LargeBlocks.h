#pragma once

#include "base/Namespaces.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Base {

/// Memory for arrays of many megabytes that are filled once and then read all over, such as the spans of a navigation
/// mesh's bake. A block of 2 MB or more is mapped on its own and asks for huge pages, so that filling it takes one
/// fault for each 2 MB rather than for each 4 KB, and walking it misses the address cache far less. What it holds past
/// its last whole huge page takes small pages, cleared only as they are filled. A smaller one comes from the heap.
void* AllocateLargeBlock(std::size_t bytes, std::size_t alignment);

/// Takes the size and the alignment that the block was allocated with. A mapped block waits, with others up to 256 MB
/// in all, for the next request that it holds without being twice as large, as the heap keeps what it is given back:
/// the next bake asks for arrays of the sizes that this one frees.
void FreeLargeBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept;

/// Has the C library's heap keep what it is given back, for a program that bakes. By itself the heap maps a block
/// past a threshold on its own and gives its top back to the system past another, and it raises both to the largest
/// mapped block freed so far: what ran before decides whether a bake's arrays of less than 2 MB are mapped and cleared
/// afresh each bake, or whether the heap's top, which they and the regions' lists leave free as a bake is freed, is
/// given back and faulted in again by the next. Fixed where that raising ends (32 MB and twice that), a bake takes
/// back the heap that the bake before it freed, whatever ran before it. Called once as the program starts.
void KeepFreedHeap();

template <typename T>
struct LargeBlockAllocator
{
    using value_type = T;

    LargeBlockAllocator() = default;

    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(AllocateLargeBlock(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept { FreeLargeBlock(block, count * sizeof(T), alignof(T)); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

/// An array with one entry for each cell or span of a large grid.
template <typename T>
using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

} // namespace Base
