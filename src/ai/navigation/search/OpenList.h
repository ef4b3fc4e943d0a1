#pragma once

#include "base/Namespaces.h"
#include "base/math/Scalar.h"

#include <vector>

namespace Quillon {

/// The records that a search has reached and not yet expanded, each known by a number of the search's choosing.
///
/// Records wait in slots, and a new one takes the slot freed last. Of equal costs the lowest slot wins, which is what
/// decides between paths of equal length.
class OpenList
{
public:
    static constexpr int NO_SLOT = -1;

    /// Returns the record's slot.
    int Add(int record, float cost);
    /// Takes the new cost only if it is lower, and says whether it was.
    bool Improve(int slot, float cost);
    /// Frees the slot and returns its record.
    int Take(int slot);
    void Clear();

    /// The slot of the cheapest record that costs less than `limit`, or NO_SLOT.
    int GetBestNode(float limit = Math::MAX_FLOAT) const;
    float CostAt(int slot) const { return _slots[slot].cost; }

private:
    static constexpr int NO_RECORD = -1;

    struct Slot
    {
        int record = NO_RECORD;
        float cost = Math::INFINITE;
    };

    std::vector<Slot> _slots;
    std::vector<int> _freeSlots;
};

} // namespace Quillon
