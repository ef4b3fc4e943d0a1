/*
 * Drives the store's routes as a connected new player and checks the outcome against the server's
 * own rules. The fixture finds an offer's rule by identifier, buys by that rule's reference, then
 * reads the saved player or a freshly pulled store, so a purchase is judged by its code and its
 * effects. Where a test needs more gold than a new player has, or a purchase made the day before,
 * it edits the player through Arrange.
 */
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

/// The sample store, as the server sells it to a new player.
class StoreRoutesTest : public Testing::ServedGameTest
{
protected:
    StoreRoutesTest() { Connect(); }

    // Looks the offer up in the rules the server itself sells by, so tests name it by identifier
    // and repeat no reference numbers.
    static const StoreOfferRule& Rule(std::string_view identifier)
    {
        const auto& offers = ServerRules().store.offers;
        const auto found = std::ranges::find(offers, identifier, &StoreOfferRule::identifier);
        EXPECT_NE(found, offers.end()) << identifier;
        return *found;
    }

    int Buy(std::string_view identifier)
    {
        // The request carries the offer's reference, not its identifier. The reply model is
        // dropped: the tests need only the code.
        return Perform(RouteHelper::STORE_OFFER_PURCHASE, {{RouteHelper::OFFER_REFERENCE, Rule(identifier).reference}},
                       New<NetworkStorePurchaseResponseModel>());
    }

    // Pulls the store anew on each call, so stock and first-purchase flags are those left by the
    // latest purchase. A missing offer fails the test but yields an empty one, so that the
    // caller's checks have something to read.
    Ref<StoreOffer> Listed(std::string_view identifier)
    {
        const auto store = New<NetworkStoreResponseModel>();
        EXPECT_EQ(Pull(store), NO_CODE);
        for (const Ref<StoreOffer>& offer : store->offers) {
            if (offer->identifier == identifier) {
                return offer;
            }
        }
        ADD_FAILURE() << identifier << " is not listed";
        return New<StoreOffer>();
    }

    // An item without an entry counts as 0, so amounts can be compared even before the player has
    // held any.
    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }
};

TEST_F(StoreRoutesTest, TheLoginGivesTheCategoriesAndOffersOfTheTable)
{
    const StoreModel& store = Get<StoreModel>();
    EXPECT_EQ(store.categories.Keys(), (std::vector<std::string>{"101", "102", "103", "201", "202", "203"}));
    EXPECT_EQ(store.categories.At("103"), "RESOURCES");
    // Gachas are listed as offers too, next to those of the store's table, so the size is the sum
    // of both.
    ASSERT_EQ(store.offers.size(), ServerRules().store.offers.size() + ServerRules().gachas.gachasByReference.Size());

    // Gives an empty Ref when nothing matches, which the ASSERT on the kit catches before its
    // fields are read.
    const auto listed = [&](std::string_view identifier) {
        const auto found = std::ranges::find(
            store.offers, identifier, [](const Ref<StoreOffer>& offer) { return std::string_view(offer->identifier); });
        return found == store.offers.end() ? Ref<StoreOffer>() : *found;
    };
    const Ref<StoreOffer> kit = listed("RECRUIT_KIT");
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->category, "101");
    EXPECT_EQ(kit->currencyType, ItemIdHelper::GOLD);
    EXPECT_EQ(kit->price, 120u);
    EXPECT_EQ(kit->oldPrice, 200u);
    EXPECT_EQ(kit->quantity, 1u);
    EXPECT_EQ(kit->stock, 1u);
    EXPECT_EQ(kit->nameKey, "STORE_OFFER_NAME_RECRUIT_KIT");
    EXPECT_TRUE(kit->endDate.empty());
    EXPECT_FALSE(listed("SALVAGE_CASE")->endDate.empty());
}

TEST_F(StoreRoutesTest, APurchaseTakesThePriceGivesTheLootAndCountsAgainstTheStock)
{
    // The gold is given before the amounts are read, so that it is part of the baseline.
    Arrange([](Player& player) { player.Give(ItemIdHelper::GOLD, 500); });
    const int gold = Held(ItemIdHelper::GOLD);
    const int cash = Held(ItemIdHelper::CASH);

    EXPECT_EQ(Buy("SCRIP_POUCH"), NO_CODE);
    EXPECT_EQ(Held(ItemIdHelper::GOLD), gold - 50);
    EXPECT_EQ(Held(ItemIdHelper::CASH), cash + 7500) << "the first purchase brings its bonus";
    EXPECT_FALSE(Listed("SCRIP_POUCH")->firstBuy);

    EXPECT_EQ(Buy("SCRIP_POUCH"), NO_CODE);
    // Still counted from the first baseline: 7500 with the bonus, then a plain 5000.
    EXPECT_EQ(Held(ItemIdHelper::CASH), cash + 12500);

    EXPECT_EQ(Buy("SALVAGE_CASE"), NO_CODE);
    const Ref<StoreOffer> salvage = Listed("SALVAGE_CASE");
    EXPECT_EQ(salvage->stock, 2u);
    EXPECT_FALSE(salvage->stockRefresh.empty());
}

TEST_F(StoreRoutesTest, ASoldOutOrUnaffordableOfferIsRefusedAndChangesNothing)
{
    const int cash = Held(ItemIdHelper::CASH);
    EXPECT_EQ(Buy("DRILL_PACK"), static_cast<int>(RuleCode::NOT_ENOUGH_ITEMS));
    EXPECT_EQ(Held(ItemIdHelper::CASH), cash);

    EXPECT_EQ(Buy("RECRUIT_KIT"), NO_CODE);
    // Read after the purchase that succeeds, so that the comparison below measures the refused one
    // alone.
    const int gold = Held(ItemIdHelper::GOLD);
    EXPECT_EQ(Buy("RECRUIT_KIT"), static_cast<int>(RuleCode::NO_ATTEMPTS_LEFT));
    // A sold-out offer stays listed, with a stock of 0.
    EXPECT_EQ(Listed("RECRUIT_KIT")->stock, 0u);
    EXPECT_EQ(Held(ItemIdHelper::GOLD), gold);
}

TEST_F(StoreRoutesTest, ADailyLimitComesBackTheNextDay)
{
    EXPECT_EQ(Buy("FIELD_RATIONS"), NO_CODE);
    EXPECT_EQ(Buy("FIELD_RATIONS"), static_cast<int>(RuleCode::NO_ATTEMPTS_LEFT));

    // Moves the start of the counted period back a day instead of moving the clock. At needs an
    // existing record, which the purchase above has made.
    Arrange([&](Player& player) {
        OfferPurchases& purchases = player.record.offerPurchases.At(Rule("FIELD_RATIONS").reference);
        purchases.periodStart = purchases.periodStart.AddDays(-1);
    });
    EXPECT_EQ(Listed("FIELD_RATIONS")->stock, 1u);
    EXPECT_EQ(Buy("FIELD_RATIONS"), NO_CODE);
}

TEST_F(StoreRoutesTest, WhatThePlayerLacksDecidesTheOffersProposedAndWhereTheirButtonLeads)
{
    using Button = ContextualOfferRule::Button;
    // In these cases a lone offer gets a button to itself, two offers get one to their category,
    // and no offers get none.
    const struct
    {
        int trigger;
        std::vector<std::string> offers;
        std::optional<Button> button;
    } cases[] = {
        {1, {"FUEL_CAN"}, Button::OFFER},
        {4, {"SCRIP_POUCH", "SCRIP_CHEST"}, Button::CATEGORY},
        {6, {"PATROL_TICKETS"}, Button::OFFER},
        {5, {}, std::nullopt},
    };
    for (const auto& [trigger, expected, button] : cases) {
        const auto proposal = New<ContextualOffer>();
        ASSERT_EQ(Perform(RouteHelper::STORE_OFFER_CONTEXTUAL,
                          {{RouteHelper::CONTEXTUAL_OFFER_TRIGGER, trigger},
                           {RouteHelper::CONTEXTUAL_OFFER_ITEM_ID, 0},
                           {RouteHelper::CONTEXTUAL_OFFER_AMOUNT, 10}},
                          proposal),
                  NO_CODE);
        std::vector<std::string> offers;
        for (const Ref<StoreOffer>& offer : proposal->offers) {
            offers.push_back(offer->identifier);
        }
        EXPECT_EQ(offers, expected) << trigger;
        // Must stop the test on a mismatch, since the button is dereferenced further down.
        ASSERT_EQ(proposal->storeButton.has_value(), button.has_value()) << trigger;
        // With no offers expected there is no first one to compare, so the case ends here.
        if (!button) {
            EXPECT_TRUE(proposal->description.empty()) << trigger;
            continue;
        }
        EXPECT_FALSE(proposal->description.empty()) << trigger;
        // The button carries the first offer's reference even when it leads to a category: trigger
        // 4 expects that of SCRIP_POUCH, as a string.
        const StoreOfferRule& first = Rule(expected.front());
        EXPECT_EQ(proposal->storeButton->type, static_cast<uint32_t>(*button)) << trigger;
        EXPECT_EQ(proposal->storeButton->offerId, std::to_string(first.reference)) << trigger;
        EXPECT_EQ(proposal->storeButton->categoryId, first.category) << trigger;
        EXPECT_EQ(proposal->offers.front()->price, static_cast<uint32_t>(first.price)) << "as the store lists it";
    }
}

} // namespace
} // namespace GameServer
