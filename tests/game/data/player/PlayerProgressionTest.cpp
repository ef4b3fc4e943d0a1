/*
 * Checks how a player's progress is stored and announced: loadouts by game mode, order ranks, item
 * stock, missions won and soldiers' abilities. A test starts with a fresh player and an empty
 * order catalogue, which AddOrder fills where tactic ids must be looked up. Signals write to the
 * Journal, and Take returns the notes since the last Take, so the expected strings pin the order
 * of the announcements too.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;
using Tactics = PlayerLoadout::Tactics;
using Testing::Journal;
using namespace ItemIdHelper;

constexpr uint32_t NORMAL = CampaignsConfigModel::NORMAL_CAMPAIGN_ID;

// Saved loadouts name an order by this checksum, the model's own maps by its small id.
uint32_t ReferenceOf(int orderId)
{
    return OrderIdHelper::OrderIdToCRC().At(orderId);
}

class PlayerProgressionTest : public Testing::EngineTest
{
protected:
    template <class Value>
    void Record(Signal<uint32_t, Value>& signal, std::string name)
    {
        signal.Bind(
            {&player, [name](uint32_t id, Value value) { Journal::Note(fmt::format("{}{}={}", name, id, value)); }});
    }

    /// Tactic t of rank r of order o has the id 100 o + 10 r + t.
    void AddOrder(uint32_t id, uint32_t rankCount)
    {
        OrderConfig& order = *orders.ordersById.Add(id, New<OrderConfig>());
        order.id = id;
        order.idCRC = ReferenceOf(static_cast<int>(id));
        for (uint32_t rank = 0; rank < rankCount; ++rank) {
            const uint32_t first = 100 * id + 10 * rank;
            order.ranks.push_back({.tactics = {{.id = first}, {.id = first + 1}}});
        }
    }

    PlayerProgressionModel player;
    OrdersConfigModel orders;
};

TEST_F(PlayerProgressionTest, ANewLoadoutIsACopyOfTheNormalCampaigns)
{
    // One request leaves two loadouts: the event's own and the normal campaign's, from which it is
    // copied.
    player.GetPlayerLoadout(GameMode::EVENT, 5, 51);
    ASSERT_EQ(player.playerLoadouts.size(), 2u);

    player.SetLoadoutSoldiersData(GameMode::CAMPAIGN, NORMAL, {{4, 10}, {0, 20}});
    player.SetLoadoutOrderId(GameMode::CAMPAIGN, NORMAL, 1, 7, false);
    player.SetLoadoutOrderTactics(GameMode::CAMPAIGN, NORMAL, 7, {1, 0, -1, -1});
    // Event 5 was copied while the campaign was still empty and stays so. The PvP loadout is first
    // asked for here, so it starts with the campaign's soldiers and orders.
    EXPECT_EQ(player.GetSoldierIDs(GameMode::EVENT, 5), Ids{});
    EXPECT_EQ(player.GetSoldierIDs(GameMode::PVP, 0), (Ids{10, 20}));
    EXPECT_EQ(player.GetSelectedOrderIds(GameMode::PVP, 0), (Ids{0, 7}));

    // The copy is deep: new PvP tactics leave the campaign's {1, 0} alone. Clearing a loadout
    // drops its soldiers but keeps its tactics.
    player.SetLoadoutOrderTactics(GameMode::PVP, 0, 7, {0, 1, -1, -1});
    player.ClearPlayerLoadout(GameMode::CAMPAIGN, NORMAL);
    EXPECT_EQ(player.GetOrderTactics(GameMode::CAMPAIGN, NORMAL, 7), (Tactics{1, 0, -1, -1}));
    EXPECT_EQ(player.GetSoldierIDs(GameMode::CAMPAIGN, NORMAL), Ids{});

    player.SetLoadoutSoldiersData(GameMode::EVENT, 6, {{0, 10}});
    EXPECT_FALSE(player.HasPlayerLoadout(GameMode::EVENT, 6));
    player.SetLoadoutOrderIds(GameMode::EVENT, 6, {1, 2}, 61);
    EXPECT_TRUE(player.GetTactics(GameMode::EVENT, 6).IsEmpty());
}

TEST_F(PlayerProgressionTest, AnOrderRankOpensInEveryLoadout)
{
    Tactics announced;
    player.orderTacticsChanged.Bind(
        {&player, [&](GameMode, uint32_t, const Tactics& tactics) { announced = tactics; }});

    // Tactics hold one entry per rank: -1 while it is closed, otherwise the index of the chosen
    // tactic. Opening rank 1 picks tactic 0 there, in the normal campaign's loadout as well.
    player.UnlockOrderRank(GameMode::EVENT, 5, 2, 1);
    EXPECT_EQ(announced, (Tactics{-1, 0, -1, -1}));
    EXPECT_EQ(player.GetOrderTactics(GameMode::CAMPAIGN, NORMAL, 2), announced);
}

TEST_F(PlayerProgressionTest, ALoadoutGoesFromTheServersFormAndBack)
{
    AddOrder(1, 4);
    AddOrder(5, 2);
    PlayerLoadout loadout;
    // The 3 opens the first three ranks of order 1 with tactic 0; the fourth stays -1.
    loadout.InitTactics({{ReferenceOf(1), 3}, {ReferenceOf(5), 1}}, orders.ordersById);
    EXPECT_EQ(loadout.orderIdToTactics.At(1), (Tactics{0, 0, 0, -1}));
    EXPECT_TRUE(loadout.AreOrdersNotInitialized());

    OrderLoadout saved{.orders = {ReferenceOf(5), ReferenceOf(1)}, .orderToTactics = {{ReferenceOf(1), {{100, 111}}}}};
    loadout.SyncOrders(saved, orders);
    EXPECT_FALSE(loadout.AreOrdersNotInitialized());
    EXPECT_EQ(loadout.GetSelectedOrderRefsComputed(), saved.orders);
    // Order 5 comes first, as saved, with 500 for its one open rank. Order 1 gives the saved 100
    // and 111, then 120 for rank 2, which the save leaves out and which keeps tactic 0.
    EXPECT_EQ(loadout.GetSelectedTacticRefsComputed(orders), (Ids{500, 100, 111, 120}));

    saved.orderToTactics = {{ReferenceOf(5), {{999, 510, 520}}}, {ReferenceOf(1), {{101}}}};
    loadout.SyncOrders(saved, orders);
    EXPECT_EQ(console.Take("is not correcly configured"), 1);
    // Three tactics for the two ranks of order 5 are reported once and end the sync: order 1 keeps
    // 0, where 101 would have given 1.
    EXPECT_EQ(loadout.orderIdToTactics.At(5), (Tactics{1, 0, -1, -1}));
    EXPECT_EQ(loadout.orderIdToTactics.At(1).front(), 0);

    saved.orderToTactics = {{0x12345678, {{100}}}};
    loadout.SyncOrders(saved, orders);
    EXPECT_EQ(console.Take("Order : 305419896 is not correcly configured"), 1);
}

TEST_F(PlayerProgressionTest, RewardsGoToTheStockButForExperience)
{
    player.itemStock.UpdateAfterSync({1, TRAINING_TOKEN_01, TRAINING_TOKEN_02},
                                     {{ItemType::TRAINING_MATERIAL, {TRAINING_TOKEN_01, TRAINING_TOKEN_02}}});
    Record(player.itemQuantitiesChanged, "item");

    player.GainRewards({{COMMANDER_XP, 50}, {1, 5}, {TRAINING_TOKEN_02, 3}});
    player.RemoveItems(1, 2);
    // Experience leaves no item note. The signal carries the change, not the new total, so 5 and
    // -2 leave the 3 that can be afforded below.
    EXPECT_EQ(Journal::Take(), "item1=5 item396414936=3 item1=-2");
    EXPECT_EQ(player.GetGraduateItemQuantities(ItemType::TRAINING_MATERIAL), (std::vector{0, 3}));
    EXPECT_TRUE(player.CanAfford(1, 3));
    EXPECT_FALSE(player.CanAfford(1, 4));
    EXPECT_TRUE(player.CanAfford(2, 0));
}

TEST_F(PlayerProgressionTest, ACampaignWinCountsEachStarOnceAndOpensTheNextMission)
{
    ChapterConfig chapter;
    chapter.id = 1;
    chapter.campaignId = NORMAL;
    chapter.missionsIds = {11};
    MissionConfig mission;
    mission.missionId = 11;
    MissionConfig next;
    mission.nextMissionId = next.missionId = 21;
    next.chapterId = 2;
    Record(player.missionDailyCompletionChanged, "runs");
    Record(player.chapterObjectivesCountChanged, "stars");
    Record(player.missionObjectivesChanged, "bit");

    // Without a star nothing is announced, not even the run, and the next mission stays shut.
    player.UpdateProgression(chapter, mission, &next, 0, 1);
    EXPECT_FALSE(player.missionIdToUnlockState.Contains(21));
    EXPECT_FALSE(player.IsFinalMissionDone(chapter));

    player.UpdateProgression(chapter, mission, &next, 5, 1);
    // Stars are bits: 5 is 1 + 4, so the chapter's count rises twice and each bit is named. Two
    // stars open the next mission but do not complete the chapter.
    EXPECT_EQ(Journal::Take(), "runs11=1 stars1=1 bit11=1 stars1=2 bit11=4");
    EXPECT_TRUE(player.missionIdToUnlockState.At(21));
    EXPECT_TRUE(player.chapterIdToUnlockState.At(2));
    EXPECT_TRUE(player.IsFinalMissionDone(chapter));
    EXPECT_FALSE(player.IsChapterComplete(chapter));

    // Only bit 2 is new in 7 after 5, so one star is announced. The runs add up: 1 + 3 = 4.
    player.UpdateProgression(chapter, mission, &next, 7, 3);
    EXPECT_EQ(Journal::Take(), "runs11=4 stars1=3 bit11=2");
    EXPECT_TRUE(player.IsChapterComplete(chapter));
    chapter.campaignId = 9;
    EXPECT_FALSE(player.IsChapterComplete(chapter));
}

TEST_F(PlayerProgressionTest, AnEventWithoutAutoWinHasOneStar)
{
    EventConfig event;
    event.missionIds = {51, 52};
    event.isSimulationAllowed = false;
    EventMissionConfig mission;
    mission.missionId = 51;

    // Without simulation the 7 is stored as the single star 1. Winning 51 opens 52, the next entry
    // in missionIds.
    event.UpdateProgression(player, mission, 7, 1);
    EXPECT_EQ(player.missionIdToObjectives.At(51), 1);
    EXPECT_EQ(player.missionIdToUnlockState.Keys(), Ids{52});

    event.isSimulationAllowed = true;
    mission.missionId = 52;
    event.UpdateProgression(player, mission, 7, 1);
    EXPECT_EQ(player.missionIdToObjectives.At(52), 7);
}

TEST_F(PlayerProgressionTest, ListsASoldiersAbilitiesActiveFirst)
{
    using enum UnlockableType;
    player.soldierIdToSoldierProgression.Add(10, New<SoldierProgression>());
    // PVP is no ability and is filtered out. Soldier 20 has no progression, so the second call
    // stores nothing for it.
    player.AddSoldierUnlockables({ABILITY_PASSIVE_ONE, PVP, ABILITY_ACTIVE_ONE}, 10);
    player.AddSoldierUnlockables({ABILITY_ACTIVE_ONE}, 20);

    const auto abilities = player.GetSoldierIdToUnlockablesCopy({10, 20});
    EXPECT_EQ(abilities.At(10), (std::vector{ABILITY_ACTIVE_ONE, ABILITY_PASSIVE_ONE}));
    EXPECT_TRUE(abilities.At(20).empty());
}

} // namespace
} // namespace Halberd
