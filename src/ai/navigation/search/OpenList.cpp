/*
 * Keeps waiting records in reusable slots and finds the cheapest by scanning them all. Slots are
 * never removed one by one, so a slot number holds until Take frees it.
 */
#include "ai/navigation/search/OpenList.h"

#include "base/Error.h"
#include "base/containers/Lists.h"

namespace Quillon {

int OpenList::Add(int record, float cost)
{
    if (_freeSlots.empty()) {
        _slots.push_back({record, cost});
        return Count(_slots) - 1;
    }
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[slot] = {record, cost};
    return slot;
}

bool OpenList::Improve(int slot, float cost)
{
    if (cost < _slots[slot].cost) {
        _slots[slot].cost = cost;
        return true;
    }
    return false;
}

int OpenList::Take(int slot)
{
    if (!HasIndex(_slots, slot) || _slots[slot].record == NO_RECORD) {
        throw InvalidOperationError("Trying to delete GraphNode that does not exist.");
    }
    _freeSlots.push_back(slot);
    // The emptied slot gets an infinite cost, so GetBestNode passes over it, and no record, so a
    // second Take throws.
    return std::exchange(_slots[slot], {}).record;
}

void OpenList::Clear()
{
    _slots.clear();
    _freeSlots.clear();
}

int OpenList::GetBestNode(float limit) const
{
    int best = NO_SLOT;
    for (int slot = 0; slot < Count(_slots); ++slot) {
        // Strictly less, so costs of 5, 3 and 3 give slot 1.
        if (_slots[slot].cost < limit) {
            best = slot;
            limit = _slots[slot].cost;
        }
    }
    return best;
}

} // namespace Quillon
