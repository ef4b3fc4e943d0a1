#pragma once

#include <atomic>

namespace Base {

/// Counts the living instances of the class that holds one as a member, so that a census of a run can tell whether
/// something piles up. `Tag` names what is counted; classes that share a tag share a count. Any thread may make and
/// destroy instances.
///
///     [[no_unique_address]] InstanceCounter<Timer> _instances;
template <class Tag>
class InstanceCounter
{
public:
    InstanceCounter() noexcept { _count.fetch_add(1, std::memory_order_relaxed); }
    InstanceCounter(const InstanceCounter&) noexcept : InstanceCounter() {}
    InstanceCounter& operator=(const InstanceCounter&) noexcept { return *this; }
    ~InstanceCounter() { _count.fetch_sub(1, std::memory_order_relaxed); }

    static int Count() { return _count.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> _count = 0;
};

} // namespace Base
