/*
 * Checks the list of places where an item can be found, and the test data that fills such a list
 * from the store, the events, the campaigns and the loot tables. Places are kept in maps keyed by
 * id, so the number of entries can be smaller than the number of places added.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemTestData.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using ItemLocatorTest = Testing::EngineTest;
using Ids = std::vector<uint32_t>;

TEST_F(ItemLocatorTest, ANewSearchForgetsOnlyThePlaces)
{
    ItemLocatorModel model;
    model.searchCount = 1;
    model.guildPvp = true;
    model.AddMissionLocation(5, {});
    // The same mission is added twice. The missions list keeps both, while the map has one entry
    // for id 5 that holds the reward of the later call.
    model.AddMissionLocation(5, {New<LootReward>()});
    EXPECT_EQ(model.missions.size(), 2u);
    EXPECT_EQ(model.locationsByMissionId.At(5).rewards.size(), 1u);

    model.Reset();
    EXPECT_TRUE(model.missions.empty() && model.locationsByMissionId.IsEmpty() && !model.guildPvp);
    // The count of searches outlives Reset, unlike the places and the guildPvp flag.
    EXPECT_EQ(model.searchCount, 1u);
}

TEST_F(ItemLocatorTest, TheTestDataListsEveryPlaceOnce)
{
    StoreModel store;
    // Both offers have the same default id, so they share one entry.
    store.offers = {New<StoreOffer>(), New<StoreOffer>()};
    EventModel events;
    events.idToEventConfig.Add(1, New<EventConfig>())->type = EventKind::DAILY_FARM;
    events.idToEventConfig.Add(2, New<EventConfig>());
    CampaignsConfigModel campaigns;
    campaigns.missionsById = {{3, New<MissionConfig>()}, {4, New<MissionConfig>()}};
    LootTablesConfigModel loot;
    loot.lootRewardsByMissionId.Add(4, New<LootReward>());

    const FindItemTestData data(store, events, campaigns, loot);
    EXPECT_EQ(data.locationsByStoreOfferId.Size(), 1);
    EXPECT_EQ(data.locationsByDailyOpsId.Keys(), Ids{1});
    EXPECT_EQ(data.locationsBySpecOpsId.Keys(), Ids{2});
    // Mission 3 has no loot row but is listed all the same, with no rewards.
    EXPECT_TRUE(data.locationsByMissionId.At(3).rewards.empty());
    EXPECT_EQ(data.locationsByMissionId.At(4).rewards.size(), 1u);
}

} // namespace
} // namespace Halberd
