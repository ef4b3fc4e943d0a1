#pragma once

#include "base/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Base {

/// Finds positions in a list by hash: the part of the ordered containers that does not depend on their types.
/// Open addressing with linear probing, at most half full.
class HashIndex
{
public:
    static constexpr int NOT_FOUND = -1;

    bool IsEmpty() const { return _slots.empty(); }

    /// The position, among those added under the hash, that `matches` accepts. The index must not be empty.
    template <typename Matches>
    int Find(std::size_t hash, Matches matches) const
    {
        const std::uint32_t mixed = Mix(hash);
        for (std::size_t slot = Home(mixed); _slots[slot].position != NOT_FOUND; slot = Next(slot)) {
            if (_slots[slot].hash == mixed && matches(_slots[slot].position)) {
                return _slots[slot].position;
            }
        }
        return NOT_FOUND;
    }

    /// Records the entry that was appended to the list; `position` is the number of entries before it.
    void Append(std::size_t hash, int position);

    /// Makes room for `count` entries in all, so that appending up to that many grows nothing.
    void Reserve(int count);

    /// Forgets an entry and moves the positions behind it up by one, as the list does.
    void Remove(int position);

    void Clear() { _slots.clear(); }

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        int position = NOT_FOUND;
    };

    /// Integers and pointers hash to themselves, which would crowd a table that looks at the low bits only.
    static std::uint32_t Mix(std::size_t hash) { return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15u >> 32); }

    std::size_t Home(std::uint32_t mixed) const { return mixed & (_slots.size() - 1); }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }
    void Place(Slot entry);
    void Grow();
    void Resize(std::size_t slotCount);

    std::vector<Slot> _slots;
};

} // namespace Base
