/*
 * Keeps the hash table that maps mixed hashes to list positions. At least half the slots stay
 * empty, so each probe ends at a free one, and slot counts are powers of two because `Home` and
 * `Next` mask with the count less one.
 */
#include "base/containers/HashIndex.h"

#include <algorithm>
#include <utility>

namespace Base {

constexpr std::size_t FIRST_SLOT_COUNT = 32;

void HashIndex::Append(std::size_t hash, int position)
{
    // With 32 slots, position 16 doubles the table before the seventeenth entry goes in; an empty
    // table grows here too.
    if (static_cast<std::size_t>(position) * 2 >= _slots.size()) {
        Grow();
    }
    Place({Mix(hash), position});
}

void HashIndex::Reserve(int count)
{
    std::size_t slotCount = std::max(FIRST_SLOT_COUNT, _slots.size());
    while (static_cast<std::size_t>(std::max(count - 1, 0)) * 2 >= slotCount) {
        slotCount *= 2;
    }
    if (slotCount > _slots.size()) {
        Resize(slotCount);
    }
}

// The position must be recorded. The whole table is scanned, since any slot may hold a later
// position.
void HashIndex::Remove(int position)
{
    std::size_t freed = 0;
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot].position == position) {
            freed = slot;
        } else if (_slots[slot].position > position) {
            --_slots[slot].position;
        }
    }

    // A gap would end the search for the entries that once probed past it, so those are placed again.
    _slots[freed] = {};
    for (std::size_t slot = Next(freed); _slots[slot].position != NOT_FOUND; slot = Next(slot)) {
        Place(std::exchange(_slots[slot], {}));
    }
}

void HashIndex::Place(Slot entry)
{
    std::size_t slot = Home(entry.hash);
    while (_slots[slot].position != NOT_FOUND) {
        slot = Next(slot);
    }
    _slots[slot] = entry;
}

void HashIndex::Grow()
{
    Resize(std::max(FIRST_SLOT_COUNT, _slots.size() * 2));
}

void HashIndex::Resize(std::size_t slotCount)
{
    // Slots keep their mixed hash, so no key is hashed again.
    for (const Slot& entry : std::exchange(_slots, std::vector<Slot>(slotCount))) {
        if (entry.position != NOT_FOUND) {
            Place(entry);
        }
    }
}

} // namespace Base
