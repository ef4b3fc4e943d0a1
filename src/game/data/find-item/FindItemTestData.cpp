/*
 * Fills the four location maps from the full store, campaign and event data instead of a search,
 * then turns on every milestone. All the work is done in the constructor, so data that arrives
 * later is not picked up.
 */
#include "game/data/find-item/FindItemTestData.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"

namespace Halberd {

FindItemTestData::FindItemTestData(const StoreModel& storeModel, const EventModel& eventModel,
                                   const CampaignsConfigModel& campaignModel,
                                   const LootTablesConfigModel& lootTableModel)
{
    for (const Ref<StoreOffer>& offer : storeModel.offers) {
        AddLocation(offer->reference, {}, locationsByStoreOfferId);
    }

    for (const auto& [missionId, mission] : campaignModel.missionsById) {
        // A mission without loot rewards is still listed, with an empty reward list.
        const auto* rewards = lootTableModel.lootRewardsByMissionId.Find(missionId);
        AddLocation(missionId, rewards ? *rewards : std::vector<Ref<LootReward>>(), locationsByMissionId);
    }

    for (const auto& [eventId, event] : eventModel.idToEventConfig) {
        // Every kind other than DAILY_FARM goes to the spec ops.
        AddLocation(eventId, {}, event->type == EventKind::DAILY_FARM ? locationsByDailyOpsId : locationsBySpecOpsId);
    }

    SetAllMilestones(true);
}

} // namespace Halberd
