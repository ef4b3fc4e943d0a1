/*
 * Maps a fixed set of numeric link ids to application state names. The table is built on the first
 * call and returned by reference, so callers share one copy.
 */
#include "game/helpers/ids/LinkIdHelper.h"

namespace Halberd::LinkIdHelper {

const OrderedMap<uint32_t, std::string>& IdToApplicationStateEnum()
{
    static const OrderedMap<uint32_t, std::string> TABLE{
        {2930518102, "SoldierCollectionState"},   {2466139741, "GuildHUBState"},
        {1032699289, "CyclicStoreState"},         {1498752221, "GachaStoreState"},
        {1644934379, "PVEMissionChoiceState"},    {1877926978, "SoloPVPMainState"},
        {1027442562, "DailyCampaignChoiceState"}, {3329737068, "EventCampaignChoiceState"},
    };
    return TABLE;
}

} // namespace Halberd::LinkIdHelper
