/*
 * Holds one written-out table and derives the reverse from it, so both directions agree. The
 * numbers 4 and 6 have no entry.
 */
#include "game/helpers/ids/OrderIdHelper.h"

#include "base/containers/Maps.h"

namespace Halberd::OrderIdHelper {

const OrderedMap<int, std::uint32_t>& OrderIdToCRC()
{
    static const OrderedMap<int, std::uint32_t> TABLE{
        {1, 0x8784154D}, {2, 0xACA9468E}, {3, 0xB5B277CF}, {5, 0xE3E8D049}, {7, 0xD1DEB2CB}, {8, 0x5646AE04},
    };
    return TABLE;
}

const OrderedMap<std::uint32_t, int>& OrderCRCToId()
{
    static const auto TABLE = Invert(OrderIdToCRC());
    return TABLE;
}

} // namespace Halberd::OrderIdHelper
