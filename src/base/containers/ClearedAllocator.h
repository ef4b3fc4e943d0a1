#pragma once

#include "base/Namespaces.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace Base {

/// Memory that the system hands out cleared, for large arrays of plain values that begin as all zeros, such as a new
/// atlas page of clear pixels. A large block comes as fresh pages, so a value-initialised array costs no writes, and
/// the pages that are never written cost no memory.
template <typename T>
struct ClearedAllocator
{
    static_assert(std::is_trivially_copyable_v<T>, "only values whose zero bytes are their value-initialised state");

    using value_type = T;

    ClearedAllocator() = default;

    template <typename U>
    ClearedAllocator(const ClearedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        void* block = std::calloc(count, sizeof(T));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t) noexcept { std::free(block); }

    /// A value-initialised entry is all zeros, which the memory holds already.
    template <typename U>
    void construct(U*) noexcept
    {
    }

    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }

    template <typename U>
    bool operator==(const ClearedAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace Base
