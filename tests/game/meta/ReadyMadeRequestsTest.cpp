/*
 * Runs crafting, purchase and loading-time code against canned HTTP answers and checks what each
 * leaves in the player's stock, the offer or the tracking signal. The fixture overwrites three
 * recipes with a small chain, so expected amounts can be worked out by hand. Server-backed tests
 * pass a request and its answer to one helper, which returns after a second of game time, and then
 * read the models.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/LoadingTime.h"
#include "game/meta/crafting/GearCraftingRequests.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/net/requests/OfferRequests.h"
#include "game/net/router/Network.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using enum CraftableItemStateEnum;

constexpr const char* SOFT_ERROR = R"({"softException": true, "code": 12})";

class ReadyMadeRequests : public GameTest
{
protected:
    /// A kit takes a plate and a strap; a plate takes two straps, and a strap three threads.
    ReadyMadeRequests()
    {
        // Configuration must be loaded before the item ids are read below.
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        const std::vector<uint32_t>& ids = Get<ItemsConfigModel>().itemIds;
        // Takes the last four configured ids, so the configuration must hold at least four items.
        std::tie(kit, plate, strap, thread) =
            std::tuple(ids.rbegin()[0], ids.rbegin()[1], ids.rbegin()[2], ids.rbegin()[3]);
        player.itemStock.UpdateAfterSync(ids, Get<ItemsConfigModel>().itemIdsByType);
        auto& recipes = Get<GearsConfigModel>().itemRecipesById;
        // Parts and quantities pair up by index.
        recipes.Set(kit, {.recipeParts = {plate, strap}, .recipeQuantities = {1, 1}});
        recipes.Set(plate, {.recipeParts = {strap}, .recipeQuantities = {2}});
        recipes.Set(strap, {.recipeParts = {thread}, .recipeQuantities = {3}});
    }

    void Perform(Ref<Request> request, std::string answer)
    {
        // The answer is set before sending, and the run afterwards lets the response be handled
        // before the caller checks anything.
        http.Answer(std::move(answer));
        Network::Instance().Send(std::move(request));
        RunSeconds(1);
    }

    // Bound before the constructor body runs, which already uses it.
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    uint32_t kit = 0;
    uint32_t plate = 0;
    uint32_t strap = 0;
    uint32_t thread = 0;
};

TEST_F(ReadyMadeRequests, APartThatTwoBranchesNeedIsCountedOnce)
{
    InventoryService& inventory = Get<InventoryService>();
    player.AddItems(strap, 1);
    // A kit needs three straps in all: two through the plate, one directly. With one in stock, two
    // must be made from six threads, so five fall short. Crediting the owned strap to both
    // branches would wrongly ask for only three.
    player.AddItems(thread, 5);
    EXPECT_EQ(inventory.GetItemState(kit, 1), FIND);
    // A refused craft must throw before it spends anything, hence the unchanged thread count.
    EXPECT_THROW(inventory.LaunchCraftItem(kit, 1), InvalidOperationError);
    EXPECT_EQ(player.GetItemQuantity(thread), 5);

    player.AddItems(thread, 1);
    EXPECT_EQ(inventory.GetItemState(kit, 1), CAN_CRAFT);
    inventory.LaunchCraftItem(kit, 1);
    EXPECT_EQ(inventory.GetItemState(kit, 1), OWNED);
    EXPECT_EQ(player.GetItemQuantity(strap) + player.GetItemQuantity(thread), 0);
}

TEST_F(ReadyMadeRequests, ACraftChangesTheStockOnlyOnceTheServerHasAcceptedIt)
{
    player.AddItems(thread, 3);
    Perform(New<CraftGearIngredientRequest>(strap), SOFT_ERROR);
    EXPECT_EQ(player.GetItemQuantity(thread), 3);

    // Doubled braces are fmt escapes for literal JSON braces; only the kit id is substituted.
    Perform(New<CraftGearIngredientRequest>(strap),
            fmt::format(R"({{"response": {{"bonusItems": {{"{}": 2}}}}}})", kit));
    EXPECT_EQ(player.GetItemQuantity(thread), 0);
    EXPECT_EQ(player.GetItemQuantity(strap), 1);
    EXPECT_EQ(player.GetItemQuantity(kit), 2);
}

TEST_F(ReadyMadeRequests, APurchasePaysTheOldPriceGivesItsLootAndTakesTheNewPrice)
{
    const auto offer = New<StoreOffer>();
    offer->currencyType = thread;
    offer->price = 10;
    offer->quantity = offer->stock = 2;
    player.AddItems(thread, 25);

    // The refused purchase must cost nothing: 25 threads less one payment of 10 leaves 15, and the
    // stock falls only from 2 to 1.
    Perform(New<PurchaseUnrealOfferRequest>(offer), SOFT_ERROR);
    Perform(New<PurchaseUnrealOfferRequest>(offer),
            fmt::format(R"({{"response": {{"loots": [{{"rewards": {{"{}": 4}}}}], "updatedPrice": 15}}}})", plate));
    EXPECT_EQ(player.GetItemQuantity(thread), 15);
    EXPECT_EQ(player.GetItemQuantity(plate), 4);
    EXPECT_EQ(offer->stock, 1u);
    EXPECT_EQ(offer->price, 15u);
    EXPECT_EQ(Get<StoreModel>().purchasedOffersCount, 1);
}

TEST_F(ReadyMadeRequests, ALoadingTimeLeavesItsPausesOutAndIsReportedOnce)
{
    std::vector<float> seconds;
    KPITrackingService& times = Get<KPITrackingService>();
    Get<TrackingModel>().kpiMeasured.Bind(
        {&times, [&](const LoadingTime& time) { seconds.push_back(time.Seconds()); }});
    times.StartMeasuring("STORE");
    RunSeconds(1);
    times.PauseMeasuring("STORE");
    RunSeconds(1);
    // Resuming and stopping at once adds almost nothing, so about one of the two elapsed seconds
    // counts.
    times.ContinueMeasuring("STORE");
    times.TryStopAndSend("STORE");
    // The second stop finds no running measurement and must not report again.
    times.TryStopAndSend("STORE");
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_NEAR(seconds[0], 1, 0.05);
}

} // namespace
} // namespace Testing
