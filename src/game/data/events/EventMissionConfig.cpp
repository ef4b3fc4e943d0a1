/*
 * Binds an event mission's own fields to their keys and gives each new mission a default auto-win
 * price.
 */
#include "game/data/events/EventMissionConfig.h"

#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

void EventMissionConfig::Describe(TypeBuilder<EventMissionConfig>& type)
{
    type.Field("eventId", &EventMissionConfig::eventId);
    type.Field("gatingConfigs", &EventMissionConfig::gatingConfigs);
    type.Field("rewardId", &EventMissionConfig::rewardId);
    type.Field("simulationPrice", &EventMissionConfig::simulationPrice);
}

EventMissionConfig::EventMissionConfig()
{
    // Set before any synced value is read, so a mission sent without a price keeps this one.
    simulationPrice = Price(ItemIdHelper::AUTOWIN_TOKEN, 1);
}

} // namespace Halberd
