/*
 * Checks the reports of item changes, each with its amount, balance, goal and sale, and the
 * currency balances that go with them. The fixture loads the configuration, logs in, starts the
 * online services and then updates the stock with the configured ids. A test changes items through
 * the player model, a purchase request, a crafting or a guild event, runs the game, and reads the
 * reports in order. Reports pile up over a test, so earlier changes must be counted or skipped.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/net/requests/OfferRequests.h"
#include "game/net/router/Network.h"
#include "support/game/TrackingTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

class EconomyTrackersTest : public Testing::TrackingTest
{
protected:
    EconomyTrackersTest()
    {
        UseEmptyScenes();
        // Only EXPECT works here, as googletest's ASSERT macros cannot be used in a constructor; a
        // failed load is noted and the setup goes on.
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        StartOnlineServices();
        const ItemsConfigModel& items = Get<ItemsConfigModel>();
        player.itemStock.UpdateAfterSync(items.itemIds, items.itemIdsByType);
    }

    static std::string ReferenceOf(uint32_t itemId)
    {
        return Get<ItemsConfigModel>().itemsById.At(itemId)->referenceId;
    }

    /// The item, the amount and the goal of each change told.
    std::vector<std::string> ItemReports() const
    {
        std::vector<std::string> reports;
        for (const Json& change : Sent("ECO_ITEM")) {
            const Json& goal = change.At("eco_goal_item");
            reports.push_back(fmt::format("{} {} {}", change.At("eco_item").AsText(), change.At("eco_amount").AsInt64(),
                                          goal.IsNull() ? "null" : goal.AsText()));
        }
        return reports;
    }

    // Bound after the base class is built and before the constructor's body runs, so the body can
    // already use it.
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(EconomyTrackersTest, AStorePurchaseTellsEachChangeWithItsSaleAndTheCurrencies)
{
    player.AddItems(ItemIdHelper::GOLD, 80);
    RunFrames();
    // The 80 gold given above has been told as well, so the purchase's reports start at this
    // index.
    const size_t before = Sent("ECO_ITEM").size();

    const auto offer = New<StoreOffer>();
    offer->reference = 4021;
    offer->currencyType = ItemIdHelper::GOLD;
    offer->price = 50;
    offer->quantity = offer->stock = 1;
    StoreModel& store = Get<StoreModel>();
    States().ChangeState<StoreState>();
    store.SetCurrentStoreOffer(offer);
    // The offer and its transaction id are in the store model before the request goes out, since
    // both changes of the purchase must carry them.
    store.UpdateCurrentTransactionId();
    // Doubled braces are fmt's way to write one brace; the text becomes a loot whose rewards give
    // 1000 of the cash id.
    http.Answer(fmt::format(R"({{"response": {{"loots": [{{"rewards": {{"{}": 1000}}}}]}}}})",
                            static_cast<uint32_t>(ItemIdHelper::CASH)));
    Network::Instance().Send(New<PurchaseUnrealOfferRequest>(offer));
    RunSeconds(1);

    const std::vector<Json> sent = Sent("ECO_ITEM");
    ASSERT_EQ(sent.size(), before + 2);
    const Json& paid = sent[before];
    EXPECT_EQ(paid.At("eco_item").AsText(), ReferenceOf(ItemIdHelper::GOLD));
    EXPECT_EQ(paid.At("eco_item_family").AsText(), "HARD_CURRENCY");
    EXPECT_EQ(paid.At("eco_amount").AsInt64(), -50);
    EXPECT_EQ(paid.At("eco_balance").AsInt64(), 30);
    EXPECT_TRUE(paid.At("eco_goal_item").IsNull());
    const Json& bought = sent[before + 1];
    EXPECT_EQ(bought.At("eco_goal_item").AsText(), ReferenceOf(ItemIdHelper::CASH));
    EXPECT_EQ(bought.At("eco_balance").AsInt64(), 1000);
    for (const Json& change : {paid, bought}) {
        EXPECT_EQ(change.At("eco_sale_id").AsText(), "4021");
        EXPECT_EQ(change.At("eco_transaction_id").AsText(), store.currentTransactionId);
    }

    const std::vector<Json> balances = Sent("PLAYER_ECO_STATE_UPDATE");
    // One each for the gold given, the payment and the cash received; the last holds the final
    // 1000 and 30.
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances.back(), Json::Parse(R"({"player_eco_state_pve": 0, "player_eco_state_sim": 0,
        "player_eco_state_sc": 1000, "player_eco_state_hc": 30})"));
}

TEST_F(EconomyTrackersTest, OutsideTheStoreAChangeCarriesNoSale)
{
    // An offer is current here as well, so it is the state, not the lack of an offer, that keeps
    // the sale out.
    Get<StoreModel>().SetCurrentStoreOffer(New<StoreOffer>());
    States().ChangeState<HUBState>();
    player.AddItems(ItemIdHelper::CASH, 200);
    RunFrames();
    const std::vector<Json> sent = Sent("ECO_ITEM");
    ASSERT_EQ(sent.size(), 1u);
    // The keys themselves must be absent, unlike the goal, which is there as null.
    EXPECT_FALSE(sent[0].Contains("eco_sale_id"));
    EXPECT_FALSE(sent[0].Contains("eco_transaction_id"));
    EXPECT_TRUE(sent[0].At("eco_goal_item").IsNull());
}

TEST_F(EconomyTrackersTest, ACraftingTellsItsIngredientsAndItsItemWithTheCraftedItemAsGoal)
{
    // Three items of the configuration that are no currency, and so show in the currencies of no event.
    std::vector<uint32_t> parts;
    for (const auto& [itemId, item] : Get<ItemsConfigModel>().itemsById) {
        if (item->type == ItemType::WEAPON_BLUEPRINT || item->type == ItemType::TRAINING_MATERIAL) {
            parts.push_back(itemId);
        }
    }
    // The configuration decides which three items these are, so the checks name them through
    // ReferenceOf; with fewer than three, the next line would read past the end.
    ASSERT_GE(parts.size(), 3u);
    const auto [kit, plate, strap] = std::tuple(parts[0], parts[1], parts[2]);
    // Parts and quantities pair by position: one plate and two straps make one kit.
    Get<GearsConfigModel>().itemRecipesById.Set(kit, {.recipeParts = {plate, strap}, .recipeQuantities = {1, 2}});
    player.AddItems(plate, 1);
    player.AddItems(strap, 2);
    Get<InventoryService>().LaunchCraftItem(kit, 1);
    player.AddItems(ItemIdHelper::CASH, 5);
    RunFrames();

    const std::string goal = ReferenceOf(kit);
    const std::vector<std::string> reports = ItemReports();
    // Two gains of ingredients, two ingredients spent, the kit and the cash make six; the first
    // two are skipped below.
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(reports.begin() + 2, reports.end()),
              (std::vector<std::string>{ReferenceOf(plate) + " -1 " + goal, ReferenceOf(strap) + " -2 " + goal,
                                        goal + " 1 " + goal, ReferenceOf(ItemIdHelper::CASH) + " 5 0"}));
    // Neither an ingredient nor a kit is a currency.
    EXPECT_EQ(Sent("PLAYER_ECO_STATE_UPDATE").size(), 1u);
}

TEST_F(EconomyTrackersTest, GuildWarTokensThatTheStockDoesNotHoldAreCountedByTheWar)
{
    const uint32_t token = ItemIdHelper::GUILD_WAR_TROPHIES;
    player.itemStock.itemIdToQuantity.Remove(token);
    GuildModel& guilds = Get<GuildModel>();
    guilds.ownGuild = New<GuildConfig>();
    guilds.ownGuild->war = New<GuildPvpWarConfig>();
    // With the token out of the stock, the balance must be the war's 7, not the 3 just received.
    guilds.ownGuild->war->shardCountBySoldierId.Set(token, 7);
    guilds.guildTokenReceived.Execute(token, 3);
    RunFrames();

    const std::vector<Json> sent = Sent("ECO_ITEM");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("eco_item_family").AsText(), "GUILD_CURRENCY");
    EXPECT_EQ(sent[0].At("eco_amount").AsInt64(), 3);
    EXPECT_EQ(sent[0].At("eco_balance").AsInt64(), 7);
    EXPECT_TRUE(Sent("PLAYER_ECO_STATE_UPDATE").empty());
}

} // namespace
} // namespace Halberd
