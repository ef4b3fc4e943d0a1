/*
 * Checks which requests the local mocks answer during the tutorial, and what loot, levels,
 * objectives and stock those answers give. The fixture logs in, binds the mocks and lets the
 * scripted HTTP layer answer whatever they pass on, so http.sent counts the requests that reached
 * the server. Tests fill the config and player models first, then send a request through Network
 * and read the answer or the changed models. The mocks and the tests work on the same global
 * models, so the order of these steps matters.
 */
#include "engine/device/Preferences.h"
#include "game/app/setup/GameSetup.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/requests/OfferRequests.h"
#include "game/net/router/Network.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

constexpr uint32_t MISSION = 7;
constexpr uint32_t MEDAL = 8;

class LocalTutorialMocksTest : public Testing::GameTest
{
protected:
    LocalTutorialMocksTest()
    {
        LogIn();
        Network::Instance().BindMocks(GameSetup().ServerMocks());
        // An empty object is enough for a passed-on request to succeed; the tests look at the
        // count of such requests, not at their answers.
        http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    }

    // Sending does not wait, so ten frames are run to let the answer arrive before the caller
    // checks anything.
    void Request(Ref<TesselRequest> request)
    {
        Network::Instance().Send(std::move(request));
        RunFrames(10);
    }

    // The returned model is the one handed to the request as its answer, so it can be read as soon
    // as this returns.
    Ref<NetworkLootResponseModel> Post(const char* name, uint32_t reference)
    {
        const auto answer = New<NetworkLootResponseModel>();
        Request(New<TesselPushActivityRequest>(Activity{name, {{RouteHelper::REFERENCE, reference}}, answer}));
        return answer;
    }

    static Ref<LootReward> Reward(uint32_t itemId, int maxQuantity, int firstDropQuantity = 0)
    {
        const auto reward = New<LootReward>();
        reward->itemId = itemId;
        reward->maxQuantity = maxQuantity;
        reward->firstDropQuantity = firstDropQuantity;
        return reward;
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    LootTablesConfigModel& tables = Get<LootTablesConfigModel>();
};

TEST_F(LocalTutorialMocksTest, KeepTheServerOutUntilTheTutorialIsComplete)
{
    Post("soldier.unlock", 3);
    Request(New<TesselPullModelRequest>(New<NetworkHubResponseModel>()));
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(player.soldierIdToSoldierProgression.At(3)->unlocked);

    // A rank-up goes to the server even while the tutorial is incomplete, unlike the unlock above.
    Post("soldier.rankup", 3);
    EXPECT_EQ(http.sent.size(), 1u);

    // With the completed flag stored, a played mission is passed on too, which raises the count to
    // 2.
    Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
    Post("mission.play", MISSION);
    EXPECT_EQ(http.sent.size(), 2u);

    // A later chain that waits for the player to train a soldier leaves the training to the server.
    const auto chain = New<TutorialConfigV2>();
    Get<TutorialModel>().SetCurrentTutorial(New<TutorialRuntimeChain>(chain, nullptr), chain);
    Post("soldier.levelup", 3);
    EXPECT_EQ(http.sent.size(), 3u);
    Get<TutorialModel>().SetCurrentTutorial(nullptr, nullptr);
}

// The first pull goes to the server and the second is answered locally. Resetting Network starts a
// new run, so the third goes out again and the count becomes 2.
TEST_F(LocalTutorialMocksTest, LetTheFirstPullOfTheObjectivesOfEachRunThrough)
{
    const auto pull = [&] { Request(New<TesselPullModelRequest>(&Get<ObjectiveModel>())); };
    pull();
    pull();
    EXPECT_EQ(http.sent.size(), 1u);

    Network::Instance().Reset();
    pull();
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(LocalTutorialMocksTest, GiveTheFirstDropOnceAndALevelAtTheThreshold)
{
    constexpr uint32_t LEVEL_TABLE = 20;
    constexpr uint32_t OBJECTIVE = 30;
    tables.lootRewardsByMissionId.Add(MISSION, Reward(ItemIdHelper::COMMANDER_XP, 10, 5));
    tables.lootTablesById.Add(LEVEL_TABLE, New<LootTable>());
    tables.lootTablesById.At(LEVEL_TABLE)->singleLootRewards = {Reward(MEDAL, 2)};
    player.playerLevel = 1;
    // The first win brings 10 plus the first drop of 5, and 15 just meets the threshold of 15, so
    // reaching it is enough. The loot table of the new level is found at index 2 of the list
    // below, which gives 2 medals.
    player.levelUpThresholds = {0, 15};
    player.levelUpRewardLootTableIds = {0, 0, LEVEL_TABLE};

    const auto objective = New<ObjectiveConfig>();
    objective->actionIdRef = "Win_Normal_Mission_Lifetime";
    objective->playerLevelMax = 1;
    Get<ObjectivesConfigModel>().objectivesById.Add(OBJECTIVE, objective);

    const auto first = Post("mission.play", MISSION);
    EXPECT_EQ(first->loots.At(ItemIdHelper::COMMANDER_XP), 15);
    EXPECT_EQ(first->levelup.level, 2);
    EXPECT_EQ(first->levelup.loots.At(MEDAL), 2);

    // The test records the earlier win itself. With an entry for the mission the first drop is
    // left out, so the second answer holds 10 and no level.
    player.missionIdToObjectives.Set(MISSION, 1);
    const auto second = Post("mission.play", MISSION);
    EXPECT_EQ(second->loots.At(ItemIdHelper::COMMANDER_XP), 10);
    EXPECT_EQ(second->levelup.level, 0);
    // Two plays leave a count of 1: the objective has a playerLevelMax of 1, and the first play
    // already brought level 2.
    EXPECT_EQ(Get<ObjectiveModel>().idToObjectiveResponse.At(OBJECTIVE).currentQuantity, 1);
}

TEST_F(LocalTutorialMocksTest, GrantTheRowsOfANestedTableAndTakeThePrice)
{
    constexpr uint32_t OUTER = 40;
    constexpr uint32_t INNER = 41;
    // A row may name another table in place of an item. OUTER gives 1 medal itself and leads to
    // INNER, which gives 4, so the purchase brings 5.
    tables.tableIdCrcToLootTableItemList.Add(OUTER, {{OUTER, INNER, 0, 1}, {OUTER, MEDAL, 0, 1}});
    tables.tableIdCrcToLootTableItemList.Add(INNER, {{INNER, MEDAL, 0, 4}});
    // The stock starts with no medals and 100 gold; the price of 30 leaves 70.
    player.itemStock.itemIdToQuantity = {{MEDAL, 0}, {ItemIdHelper::GOLD, 100}};
    for (const uint32_t itemId : player.itemStock.itemIdToQuantity.Keys()) {
        Get<ItemsConfigModel>().itemsById.Add(itemId, New<ItemConfig>());
    }

    const auto offer = New<StoreOffer>();
    offer->lootReferences = {OUTER};
    offer->currencyType = ItemIdHelper::GOLD;
    offer->price = 30;
    Request(New<PurchaseUnrealOfferRequest>(offer));

    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(player.GetItemQuantity(MEDAL), 5);
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 70);
}

} // namespace
} // namespace Halberd
