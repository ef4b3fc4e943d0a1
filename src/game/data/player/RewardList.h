#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// One draw of loot.
struct RewardList
{
    static void Describe(TypeBuilder<RewardList>& type);

    /// Quantities by item.
    OrderedMap<uint32_t, int> rewards;
};

} // namespace Halberd
