/*
 * Records each found place in a map by id and in a list by order of finding, and clears both
 * together. AddLocation returns the map's entry and the list takes a copy, so a later replacement
 * in the map leaves earlier list entries alone: mission 7 added twice gives one map entry and two
 * in missions.
 */
#include "game/data/find-item/ItemLocatorModel.h"

namespace Halberd {

void ItemLocatorModel::AddMissionLocation(uint32_t locationId, const std::vector<Ref<LootReward>>& rewards)
{
    missions.push_back(AddLocation(locationId, rewards, locationsByMissionId));
}

void ItemLocatorModel::AddStoreOfferLocation(uint32_t locationId)
{
    offers.push_back(AddLocation(locationId, {}, locationsByStoreOfferId));
}

void ItemLocatorModel::AddDailyOpsLocation(uint32_t locationId)
{
    dailyOps.push_back(AddLocation(locationId, {}, locationsByDailyOpsId));
}

void ItemLocatorModel::AddSpecOpsLocation(uint32_t locationId)
{
    specs.push_back(AddLocation(locationId, {}, locationsBySpecOpsId));
}

void ItemLocatorModel::Clear()
{
    for (auto* list : {&missions, &dailyOps, &specs, &offers, &cyclics}) {
        list->clear();
    }
    for (Locations* map :
         {&locationsByMissionId, &locationsByDailyOpsId, &locationsBySpecOpsId, &locationsByStoreOfferId}) {
        map->Clear();
    }
    SetAllMilestones(false);
}

} // namespace Halberd
