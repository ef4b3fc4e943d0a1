/*
 * Maps the ids of the attempt refreshes to their icons, in a table built on the first call and
 * shared by later ones.
 */
#include "game/helpers/paths/PathHelper.h"

#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd::PathHelper {

const OrderedMap<uint32_t, std::string>& NonItemIconPathByItemId()
{
    static const OrderedMap<uint32_t, std::string> TABLE{
        {ItemIdHelper::EVENT_ATTEMPT_REFRESH, EVENT_ENERGY_FULL_ICON_PATH},
        {ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, CAMPAIGN_ATTEMPT_REFRESH_ICON_PATH},
        {ItemIdHelper::CYCLIC_SHOP_REFRESH, CYCLIC_SHOP_REFRESH_ICON_PATH},
    };
    return TABLE;
}

} // namespace Halberd::PathHelper
