/*
 * Ranks four rarity ids from 0 to 3 in one table, built on first use.
 */
#include "game/helpers/ids/RarityIdHelper.h"

namespace Halberd::RarityIdHelper {

const OrderedMap<std::uint32_t, int>& RarityIdToIndex()
{
    static const OrderedMap<std::uint32_t, int> TABLE{
        {0xB11C4401, 0},
        {0x9A3117C2, 1},
        {0x832A2683, 2},
        {0xCC6BB044, 3},
    };
    return TABLE;
}

} // namespace Halberd::RarityIdHelper
