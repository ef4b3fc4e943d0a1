/*
 * Covers the store from the server's answer to what the player sees: sorting offers, time left,
 * quantities, visibility, claims, validation and announcements. `ObjectSynchronizer` fills the
 * models from JSON, and `UpdateOffers` must follow, since it builds the sorted lists and indexes
 * from the raw offers. The quantity and gacha tests instead put rows into the loot tables through
 * `AddEntry` and let one shared offer refer to them by id. Listeners note what they see at the
 * moment of the announcement, as some state changes only afterwards.
 */
#include "engine/logging/SharedSymbols.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/HubBannerConfig.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/RarityIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

constexpr uint32_t KEY = 77;

class StoreTest : public Testing::EngineTest
{
protected:
    void AddEntry(uint32_t tableId, uint32_t itemId, QuantityRange range, const char* special = "")
    {
        LootReward row;
        row.itemId = itemId;
        row.special = special;
        // The third rarity, so rewards made here are grouped under category index 2.
        row.rarity = RarityIdHelper::RarityIdToIndex().Keys()[2];
        // `TryAdd` leaves an existing table alone, so repeated calls with one id collect several
        // rows in the same table.
        loot.lootTablesById.TryAdd(tableId, New<LootTable>());
        loot.lootTablesById.At(tableId)->ComputeReward(row, range);
    }

    StoreOffer offer;
    IAPModel iap;
    StoreModel store;
    LootTablesConfigModel loot;
    PlayerProgressionModel player;
};

TEST_F(StoreTest, AnAnswerIsSortedAndIndexed)
{
    ObjectSynchronizer().SyncObject(store, R"({
        "offers": [
            {"reference": 1, "category": "101", "orderPriority": 5, "type": 1, "dynamicSaleId": "sale", "amount": 9},
            {"reference": 2, "category": "101", "orderPriority": 9, "type": 3, "soldiersInfo": [{"rank": 4}]},
            {"reference": 3, "identifier": "stray", "category": null}],
        "hubBanner": {"storeOffer": {"reference": 1, "amount": 9}}})");
    int updates = 0;
    store.offersUpdated.Bind({&store, [&] { ++updates; }});
    store.UpdateOffers(iap, loot);

    const auto first = store.FindOfferByReference(1);
    const auto second = store.FindOfferByReference(2);
    EXPECT_EQ(updates, 1);
    // The higher `orderPriority` comes first, 9 before 5, against the order in the answer.
    EXPECT_EQ(store.offersByCategory.At("101"), (std::vector{second, first}));
    EXPECT_EQ(store.gachas, std::vector{second});
    EXPECT_EQ(second->soldiersInfo.at(0).rank, 4);
    // The offer with the null category is reported and dropped, so two of three remain.
    EXPECT_EQ(store.OffersCount(), 2);
    EXPECT_FALSE(first->IsDynamicSale());
    // The answer gives 9 here, yet the field reads 0, and `SyncObject` logs nothing about it.
    EXPECT_EQ(store.hubBanner->storeOffer->amount, 0u);
    EXPECT_EQ(console.Take("[StoreModel] offer stray has invalid category: (NULL)"), 1);
    EXPECT_EQ(console.Take("SyncObject"), 0);
}

TEST_F(StoreTest, AnOfferEndsThirtySecondsEarly)
{
    DateModel date;
    date.SetServerUTC("2026-01-01T00:00:00");
    offer.isTimeZoneGlobal = true;

    // Each time left is the distance to the end less 30 seconds: ten minutes give 600 - 30 = 570,
    // and 20 seconds give -10, so the result may be negative. 100 days and some hours do not yet
    // count as long, 101 days do. A date that cannot be read leaves 1 second.
    const std::tuple<const char*, int, bool> cases[] = {
        {"2026-01-01T00:10:00", 570, false},
        {"2026-01-01T00:00:20", -10, false},
        {"2026-04-11T05:00:00", 100 * 86400 + 5 * 3600 - 30, false},
        {"2026-04-12T00:01:00", 101 * 86400 + 30, true},
        {"never", 1, false},
    };
    for (const auto& [end, seconds, isLong] : cases) {
        offer.endDate = end;
        EXPECT_EQ(offer.TimeLeft(date), seconds);
        EXPECT_EQ(offer.IsLongTimeOffer(date), isLong) << end;
    }

    offer.endDate = "0001-01-01";
    EXPECT_TRUE(offer.IsExpired(date));
}

TEST_F(StoreTest, QuantitiesComeFromTheMainTableUnlessTheAmountIsDynamic)
{
    AddEntry(1, 50, {80, 100});
    AddEntry(1, 50, {1, 25}, "First_Drop");
    offer.lootReferences = {1};
    offer.firstBuy = true;
    // Quantities report the upper end of the range. The "First_Drop" row counts as a bonus and is
    // kept out of the main quantity.
    EXPECT_EQ(offer.GetQuantity(loot), 100);
    EXPECT_EQ(offer.GetQuantityBonus(loot), 25);

    offer.lootReferences = {404, 1};
    // Only the first reference is the main table, and 404 does not exist, so the quantity is 0.
    // `HasItem` searches the other references as well and finds the item in table 1.
    EXPECT_EQ(offer.GetQuantity(loot), 0);
    EXPECT_TRUE(offer.HasItem(50, loot));

    offer.lootReferences = {1};
    offer.rule = StoreOffer::RULE_DYNAMIC_AMOUNT;
    offer.amount = 7;
    offer.totalPrice = 2.5f;
    offer.Initialize(iap, store, loot, true);
    // Under this rule the offer's own amount and total price replace the loot tables, and the
    // first-buy bonus drops to 0.
    EXPECT_EQ(offer.GetQuantity(loot), 7);
    EXPECT_EQ(offer.GetQuantityBonus(loot), 0);
    EXPECT_EQ(offer.GetFormattedPrice(), "2.5");
}

TEST_F(StoreTest, AGachaGroupsItsContentsByRarity)
{
    AddEntry(1, 50, {1, 3});
    AddEntry(2, 50, {2, 5});
    offer.type = StoreOfferTypeEnum::GACHA;
    offer.lootReferences = {1, 404, 2};
    offer.Initialize(iap, store, loot, false);

    // The same item in two tables becomes one entry that spans both ranges: {1, 3} and {2, 5} give
    // {1, 5}. The missing table 404 is reported and skipped without stopping the rest.
    EXPECT_EQ(offer.categoryIndexToSingleRewards.At(2).At(50), (QuantityRange{1, 5}));
    EXPECT_EQ(console.Take("Cannot find lootReferences(404)"), 1);
}

TEST_F(StoreTest, WhatThePlayerHoldsDecidesVisibilityAndClaims)
{
    player.itemStock.itemIdToQuantity = {{KEY, 7}, {ItemIdHelper::GOLD, 999}};
    offer.visibility = true;
    offer.category = "299";
    offer.currencyType = KEY;
    offer.price = 8;
    store.gachas = {&offer};
    // The player has 7 keys. A price of 8 hides the offer, and a price of exactly 7 shows it.
    EXPECT_FALSE(offer.IsVisible(player));
    EXPECT_FALSE(ItemHelper::CanClaimAnyGacha(store, player, "2"));

    offer.price = 7;
    EXPECT_TRUE(offer.IsVisible(player));
    EXPECT_TRUE(ItemHelper::CanClaimAnyGacha(store, player, "2"));
    // The text is matched against the start of the category: "2" fits "299", "200" does not.
    EXPECT_FALSE(ItemHelper::CanClaimAnyGacha(store, player, "200"));

    offer.currencyType = ItemIdHelper::GOLD;
    // The player's 999 gold would cover the price, but a claim must not be announced for ordinary
    // currency.
    EXPECT_FALSE(ItemHelper::CanClaimAnyGacha(store, player, ""));

    offer.freeItem = KEY;
    offer.freeItemCost = 3;
    EXPECT_TRUE(ItemHelper::CanClaimAnyGacha(store, player, ""));
    // Whole uses only: 7 keys at 3 each make 2.
    EXPECT_EQ(offer.GetFreeItemCurrentStack(player), 2);
}

TEST_F(StoreTest, TheLevelsCapGoesBeforeTheRefillRules)
{
    ItemsConfigModel items;
    items.itemRefreshesById = {{1, {.maxValue = 5}}, {2, {.maxValue = 6}}, {3, {}}};
    player.itemIdToPlayerLevelCap = {{1, {0, 20, 30}}};
    player.playerLevel = 2;

    // The player's level is the index into the caps, so level 2 reads 30, and the refill limit of
    // 5 is not used. Item 2 has no caps by level and falls back to its refill limit. Item 3 has no
    // limit at all and gets the largest 32-bit integer.
    EXPECT_EQ(ItemHelper::GetItemCap(player, items, 1), 30);
    EXPECT_EQ(ItemHelper::GetItemCap(player, items, 2), 6);
    EXPECT_EQ(ItemHelper::GetItemCap(player, items, 3), 2147483647);
}

TEST_F(StoreTest, ValidationWarnsOfEveryFault)
{
    offer.tags = {"hot"};
    EXPECT_FALSE(store.IsOfferDataValid(&offer));
    // One warning each for the missing reference, the missing loot and the unknown tag, so
    // validation does not stop at the first fault.
    EXPECT_EQ(console.Take("[STOREMODEL] Invalid offer"), 3);

    offer.reference = 1;
    offer.lootReferences = {1};
    store.tags.Add("hot", "HOT");
    store.AddAdHocOffer(&offer);
    Ref<StoreOffer> found;
    EXPECT_TRUE(store.IsGachaOfferDataValid(1, found));
    EXPECT_EQ(found, &offer);

    Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED = true;
    // Nothing about the offer has changed; the debug flag alone makes a valid offer fail.
    EXPECT_FALSE(store.IsOfferDataValid(&offer));
}

TEST_F(StoreTest, AContextualOfferStaysCurrentUntilTheChangeHasBeenAnnounced)
{
    const auto contextual = New<StoreOffer>();
    Ref<StoreOffer> announced;
    store.currentStoreOfferChanged.Bind({&store, [&] { announced = store.CurrentStoreOffer(); }});
    store.SetCurrentContextualStoreOffer(contextual);
    store.SetCurrentStoreOffer(&offer);

    // The listener still reads the contextual offer while the change is being announced. Only
    // after that does the plain offer take its place, so code that runs in the announcement must
    // not expect the new one.
    EXPECT_EQ(announced, contextual);
    EXPECT_EQ(store.CurrentStoreOffer(), &offer);
}

TEST_F(StoreTest, AContextualAnswerIsAnnouncedEvenWhenItIsEmpty)
{
    ContextualOffersModel model;
    std::vector<uint32_t> currencies;
    model.contextualOfferChanged.Bind({&model, [&](ContextualOffer&) { currencies.push_back(model.CurrencyType()); }});

    const auto answer = New<ContextualOffer>();
    ObjectSynchronizer().SyncObject(*answer, R"({"offers": [{"currencyType": 8}], "storeButton": {"offerId": "x"}})");
    model.SetOffer(answer);
    EXPECT_EQ(answer->storeButton.value().offerId, "x");

    // The same object is emptied and set again. That is announced with currency 0, so listeners
    // can clear their display, while setting null announces nothing.
    answer->Reset();
    model.SetOffer(answer);
    model.SetOffer(nullptr);
    EXPECT_EQ(currencies, (std::vector<uint32_t>{8, 0}));
}

} // namespace
} // namespace Halberd
