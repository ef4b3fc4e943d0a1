#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

// Replaces the program's operator new by one that counts. Include it in benchmarks only, and never in
// a test, where it would blind the sanitizers.

namespace Testing {

inline thread_local int64_t allocationCount = 0;

} // namespace Testing

[[gnu::weak]] void* operator new(size_t size)
{
    ++Testing::allocationCount;
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::weak]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::weak]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
