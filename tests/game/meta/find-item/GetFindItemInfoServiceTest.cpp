/*
 * Searches for one item across the places that can give it and checks which of them the locator
 * lists. The fixture builds small sets of loot tables, missions, offers, events, objectives, login
 * rewards and seasons, each mixing entries that give the item with entries that do not. A search
 * command fills the locator: missions, offers and events are listed by id, the other sources only
 * as flags. Each search replaces the places of the one before, while the count of searches goes
 * on.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/meta/find-item/FindItemCommands.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

constexpr uint32_t ITEM = 900;
constexpr uint32_t OTHER_ITEM = 901;

// Loot tables
constexpr uint32_t WITH_ITEM = 1;
constexpr uint32_t WITHOUT_ITEM = 2;
// No table is ever added under this id. It stands for a reference that leads nowhere, which a
// search has to pass over.
constexpr uint32_t NO_TABLE = 999;

// These lie well to either side of the server time of June 2026, so a season is clearly over or
// clearly still to end.
constexpr char PAST[] = "01/01/2020 00:00:00";
constexpr char FUTURE[] = "01/01/2099 00:00:00";

/// June 2026, against campaigns, offers, events, objectives, login rewards and seasons that give the item in some
/// places and not in others.
class GetFindItemInfoServiceTest : public Testing::GameTest
{
protected:
    GetFindItemInfoServiceTest()
    {
        // The month matters too: the login calendar test relies on it being the sixth.
        Get<DateModel>().SetServerUTC("06/15/2026 12:00:00");
        AddTable(WITH_ITEM, ITEM);
        AddTable(WITHOUT_ITEM, OTHER_ITEM);
        AddMissions();
        AddOffers();
        AddEvents();
        // One objective without the item and one with it: a single match is enough for the flag.
        Get<ObjectivesConfigModel>().objectivesById.Set(1, Objective(WITHOUT_ITEM));
        Get<ObjectivesConfigModel>().objectivesById.Set(2, Objective(WITH_ITEM));
        Get<LifetimeLoginRewardsConfigModel>().lifetimeLoginRewardConfigs.push_back({.itemId = ITEM});
        // The current season first, then the next. The next one names a missing table before the
        // right one, so the search must go on after a table it cannot find.
        Get<FindItemPvpModel>().soloPvp = {{.lootTables = {WITH_ITEM}, .endDate = PAST},
                                           {.lootTables = {NO_TABLE, WITH_ITEM}, .endDate = FUTURE}};
        // Only one season, on purpose: the guild flag needs a next one as well, even though this
        // one gives the item.
        Get<FindItemPvpModel>().guildPvp = {{.lootTables = {WITH_ITEM}, .endDate = FUTURE}};
    }

    void AddTable(uint32_t tableId, uint32_t itemId)
    {
        const auto table = New<LootTable>();
        table->id = tableId;
        table->ComputeReward(*Reward(itemId, 1), {1, 2});
        Get<LootTablesConfigModel>().lootTablesById.Set(tableId, table);
    }

    // A maxQuantity of 0 with a firstDropQuantity is a drop of the first clear alone. With both at
    // 0 the entry names the item but gives none.
    static Ref<LootReward> Reward(uint32_t itemId, int maxQuantity, int firstDropQuantity = 0)
    {
        const auto reward = New<LootReward>();
        reward->itemId = itemId;
        reward->maxQuantity = maxQuantity;
        reward->firstDropQuantity = firstDropQuantity;
        return reward;
    }

    /// 101 gives the item, 102 only at its first clear, 103 never, and 104 has no rewards.
    void AddMissions()
    {
        LootTablesConfigModel& loot = Get<LootTablesConfigModel>();
        for (const uint32_t missionId : {101, 102, 103, 104}) {
            Get<CampaignsConfigModel>().missionsById.Set(missionId, New<MissionConfig>());
        }
        loot.lootRewardsByMissionId.Add(101, Reward(OTHER_ITEM, 5));
        // Names the item but gives none, so the search must not stop at the first entry with the
        // right id. The next entry, with up to 3, is what makes 101 count.
        loot.lootRewardsByMissionId.Add(101, Reward(ITEM, 0));
        loot.lootRewardsByMissionId.Add(101, Reward(ITEM, 3));
        loot.lootRewardsByMissionId.Add(102, Reward(ITEM, 0, 2));
        loot.lootRewardsByMissionId.Add(103, Reward(OTHER_ITEM, 5));
    }

    void AddOffers()
    {
        // Offer 7 holds the right table twice and must still be listed once. Offer 8 has only a
        // missing table and one without the item.
        for (const auto& [reference, lootReferences] :
             {std::pair<uint32_t, Ids>{7, {WITHOUT_ITEM, WITH_ITEM, WITH_ITEM}}, {8, {NO_TABLE, WITHOUT_ITEM}}}) {
            const auto offer = New<StoreOffer>();
            offer->reference = reference;
            offer->lootReferences = lootReferences;
            Get<StoreModel>().offers.push_back(offer);
        }
    }

    /// A daily operation, a special one that gives the item three ways, and one whose missions are unknown.
    void AddEvents()
    {
        EventModel& events = Get<EventModel>();
        const auto mission = [&](uint32_t missionId, uint32_t rewardId) {
            const auto config = New<EventMissionConfig>();
            config->rewardId = rewardId;
            events.idToMissionConfig.Set(missionId, config);
        };
        mission(21, WITH_ITEM);
        mission(22, WITH_ITEM);
        // Returns a reference so that rewards can be added afterwards. The model holds the config,
        // which keeps it valid.
        const auto event = [&](uint32_t eventId, EventKind kind, Ids missionIds) -> EventConfig& {
            const auto config = New<EventConfig>();
            config->eventId = eventId;
            config->type = kind;
            config->missionIds = std::move(missionIds);
            events.idToEventConfig.Set(eventId, config);
            return *config;
        };
        event(1, EventKind::DAILY_FARM, {21});
        // Its mission, a step and the leaderboard all give the item, yet the event must appear
        // once.
        EventConfig& special = event(2, EventKind::POINTS, {22});
        special.eventStepRewardConfigs.push_back({.rewardId = WITH_ITEM});
        special.eventLeaderboardRewardConfigs.push_back({.rewardId = WITH_ITEM});
        // No config is held for mission 23, so this event gives nothing and must not upset the
        // search.
        event(3, EventKind::POINTS, {23});
    }

    static Ref<ObjectiveConfig> Objective(uint32_t lootTableId)
    {
        const auto objective = New<ObjectiveConfig>();
        objective->lootTableId = lootTableId;
        return objective;
    }

    // The frames let the command finish, so the locator can be read right after.
    void Search(uint32_t itemId)
    {
        GameAccessor::Dispatch(FindItemCommand{.itemId = itemId});
        RunFrames();
    }

    ItemLocatorModel& locator = Get<ItemLocatorModel>();
};

TEST_F(GetFindItemInfoServiceTest, ASearchListsEveryPlaceThatGivesTheItem)
{
    Search(ITEM);
    EXPECT_EQ(locator.lastItemIdSearched, ITEM);
    EXPECT_EQ(locator.reference, ITEM);
    EXPECT_EQ(locator.searchCount, 1);
    // 103 gives only the other item and 104 has no rewards, so both are left out.
    EXPECT_EQ(locator.locationsByMissionId.Keys(), (Ids{101, 102}));
    EXPECT_EQ(locator.locationsByMissionId.At(101).rewards.size(), 3) << "The mission's whole reward list";
    EXPECT_EQ(locator.locationsByStoreOfferId.Keys(), Ids{7});
    EXPECT_EQ(locator.locationsByDailyOpsId.Keys(), Ids{1});
    EXPECT_EQ(locator.locationsBySpecOpsId.Keys(), Ids{2});
    EXPECT_TRUE(locator.objectives);
    EXPECT_TRUE(locator.lifetimeRewards);
    EXPECT_TRUE(locator.soloPvp) << "The current season has ended, so the next one counts";
    EXPECT_FALSE(locator.guildPvp) << "The guild war lacks its next season";
    // No calendar is configured in the fixture, so this flag has nothing to come from.
    EXPECT_FALSE(locator.dailyRewards);
    EXPECT_FALSE(locator.achievements);
}

TEST_F(GetFindItemInfoServiceTest, AFirstClearDropCountsOnlyUntilTheMissionIsWon)
{
    // An objective won means that the first clear is over. 102 gave the item only then and drops
    // out, while 101 goes on giving it.
    Get<PlayerProgressionModel>().missionIdToObjectives.Set(102, 1);
    Search(ITEM);
    EXPECT_EQ(locator.locationsByMissionId.Keys(), Ids{101});
}

TEST_F(GetFindItemInfoServiceTest, OnlyThisMonthsLoginCalendarCounts)
{
    DailyLoginRewardsConfigModel& daily = Get<DailyLoginRewardsConfigModel>();
    // `start` is the month: set 5 belongs to July and set 6 to June, the server's month.
    daily.setConfigs = {{.id = 5, .start = 7}, {.id = 6, .start = 6}};
    // July's rewards hold the item and June's are still missing, so the flag must stay down.
    daily.dailyRewardsById.Set(5, {{.id = 5, .lootTableId = WITH_ITEM}});
    Search(ITEM);
    EXPECT_FALSE(locator.dailyRewards);

    // The item sits in June's second reward, so looking at the first alone would miss it.
    daily.dailyRewardsById.Set(6, {{.id = 6, .lootTableId = WITHOUT_ITEM}, {.id = 6, .lootTableId = WITH_ITEM}});
    Search(ITEM);
    EXPECT_TRUE(locator.dailyRewards);
}

TEST_F(GetFindItemInfoServiceTest, SeasonsThatHaveBothEndedOrAreMissingGiveNoFlag)
{
    FindItemPvpModel& pvp = Get<FindItemPvpModel>();
    // Both solo seasons are over now, so the right table in each no longer counts.
    pvp.soloPvp[1].endDate = PAST;
    // Completes the guild's pair. The added season lacks the item, so the flag comes from the
    // current one, which has not ended.
    pvp.guildPvp.push_back({.lootTables = {WITHOUT_ITEM}, .endDate = FUTURE});
    Search(ITEM);
    EXPECT_FALSE(locator.soloPvp);
    EXPECT_TRUE(locator.guildPvp);

    // A single solo season is left, which counts as missing data. The guild's pair is still
    // complete, yet its flag goes down as well.
    pvp.soloPvp.pop_back();
    Search(ITEM);
    EXPECT_FALSE(locator.soloPvp);
    EXPECT_FALSE(locator.guildPvp) << "Without the solo seasons the guild's are not looked at";
    // One message in all: the first search of this test had both pairs and logged nothing.
    EXPECT_EQ(console.Take("[FindItem] Cannot Set Pvp flag due to missing Pvp data in findItemPvpModel."), 1);
}

TEST_F(GetFindItemInfoServiceTest, AResetForgetsThePlacesButNotTheCountOfSearches)
{
    Search(ITEM);
    // Nothing gives this item, so what the first search found must be gone, not kept beside an
    // empty result.
    Search(12345);
    EXPECT_EQ(locator.searchCount, 2);
    EXPECT_TRUE(locator.locationsByMissionId.IsEmpty() && locator.locationsByStoreOfferId.IsEmpty());
    EXPECT_FALSE(locator.objectives || locator.lifetimeRewards || locator.soloPvp);

    Search(ITEM);
    // The reset clears the last searched item and the places but keeps `reference`. It is no
    // search itself, so the count stays at the 3 made so far.
    GameAccessor::Dispatch(ResetFindItemCommand());
    RunFrames();
    EXPECT_EQ(locator.lastItemIdSearched, 0);
    EXPECT_EQ(locator.reference, ITEM);
    EXPECT_EQ(locator.searchCount, 3);
    EXPECT_TRUE(locator.locationsBySpecOpsId.IsEmpty());
    EXPECT_FALSE(locator.soloPvp);
}

} // namespace
} // namespace Halberd
