/*
 * Reports the end of the tutorial to the server and checks what the saved player gains and pays. A
 * report holds the soldiers the device has unlocked and the offers it has collected; the server
 * buys the offers and recruits the soldiers that the player lacks. Expected amounts come mostly
 * from the same rules the server uses, and are compared with amounts read just before the report.
 */
#include "base/containers/Lists.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

using namespace ItemIdHelper;

/// The end of the forced tutorial: what the device did on its own reaches the server once.
class TutorialRoutesTest : public Testing::ServedGameTest
{
protected:
    TutorialRoutesTest() { Connect(); }

    const Rules& rules = ServerRules();

    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }

    uint32_t Offer(std::string_view identifier) const
    {
        const auto& offers = rules.store.offers;
        return std::ranges::find(offers, identifier, &StoreOfferRule::identifier)->reference;
    }

    // Sends both lists as JSON arrays in one request and returns its code, so a report succeeds or
    // is refused as a whole.
    int Complete(std::vector<uint32_t> soldierIds, std::vector<uint32_t> offers)
    {
        return Perform(RouteHelper::TUTORIAL_COMPLETE,
                       {{RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS, Json::Array(soldierIds.begin(), soldierIds.end())},
                        {RouteHelper::TUTORIAL_COLLECTED_OFFERS, Json::Array(offers.begin(), offers.end())}});
    }
};

TEST_F(TutorialRoutesTest, TheFirstReportBuysTheOffersAndRecruitsTheNewSoldiersAndARepeatGrantsNothing)
{
    // The recruit item's reference leads to its item, and that item's config to the soldier, whose
    // tier and tags are then looked up.
    const uint32_t haddad =
        Cast<FullTokenItemConfig>(rules.items.itemsById.At(rules.items.itemIdsByReference.At("RECRUIT_Haddad")))
            ->soldierId;
    const TierConfig& tier = rules.soldiers.GetSoldierTier(haddad);
    const uint32_t tags = rules.items.tokenIdsBySoldierId.At(haddad);
    const int rankTags = At(tier.tokens, tier.startRank);
    const int rankCash = At(tier.currency, tier.startRank);
    // Gives exactly the tags that the starting rank costs, so that a count of 0 afterwards shows
    // they were all spent.
    Arrange([&](Player& player) {
        player.Give(GOLD, 500);
        player.Give(tags, rankTags);
    });
    // The report lists the soldiers already owned as well; only the one added here is new.
    std::vector<uint32_t> unlocked = Saved().soldierIdToSoldierProgression.Keys();
    unlocked.push_back(haddad);
    const int gold = Held(GOLD);
    const int cash = Held(CASH);

    const Json before = Saved().ToJson();
    // The valid offer stands before the unknown one, so a server that granted offers as it read
    // them would be caught by the comparison below. The refusal also leaves the next report free
    // to count as the first.
    EXPECT_EQ(Complete(unlocked, {Offer("SCRIP_POUCH"), 12345}), static_cast<int>(RuleCode::UNKNOWN_REFERENCE));
    EXPECT_EQ(Saved().ToJson(), before) << "a refused report changes nothing";

    ASSERT_EQ(Complete(unlocked, {Offer("SCRIP_POUCH")}), NO_CODE);
    EXPECT_EQ(Held(GOLD), gold - 50);
    // The pouch brings 5000 and the recruit costs rankCash, both in the same report. A first
    // purchase in the store would have brought 7500.
    EXPECT_EQ(Held(CASH), cash + 5000 - rankCash) << "the pouch's most, without the first purchase's bonus";
    EXPECT_EQ(Held(tags), 0);
    ASSERT_TRUE(Saved().soldierIdToSoldierProgression.Contains(haddad));
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(haddad)->rank, tier.startRank);

    // A repeat still counts as the player's latest activity, but grants nothing.
    const Json after = Saved().ToJson();
    EXPECT_EQ(Complete(unlocked, {Offer("SCRIP_POUCH")}), NO_CODE);
    for (const char* member : {"itemIdToQuantity", "soldierIdToSoldierProgression", "offerPurchases"}) {
        EXPECT_EQ(Saved().ToJson().At(member), after.At(member)) << member;
    }
}

TEST_F(TutorialRoutesTest, AReportOfSeveralFirstRecruitsCollectsOnlyTheFirst)
{
    constexpr uint32_t STARTER_HADDAD = 1396486336;
    constexpr uint32_t STARTER_FERREIRA = 2487540304;
    // Goes from a recruit's reference through its soldier to the tags that are counted for that
    // soldier.
    const auto token = [&](std::string_view recruit) {
        const uint32_t soldierId =
            Cast<FullTokenItemConfig>(rules.items.itemsById.At(rules.items.itemIdsByReference.At(recruit)))->soldierId;
        return rules.items.tokenIdsBySoldierId.At(soldierId);
    };
    const uint32_t haddadTags = token("RECRUIT_Haddad");
    const uint32_t ferreiraTags = token("RECRUIT_Ferreira");
    const int ferreiraBefore = Held(ferreiraTags);

    // Names only soldiers already owned, so no tags are spent on recruiting and a change in them
    // comes from the offers. Their order matters: the first listed is the one granted.
    ASSERT_EQ(Complete(Saved().soldierIdToSoldierProgression.Keys(), {STARTER_HADDAD, STARTER_FERREIRA}), NO_CODE);
    EXPECT_GT(Held(haddadTags), 0);
    EXPECT_EQ(Held(ferreiraTags), ferreiraBefore) << "the tutorial offers one first recruit";
}

} // namespace
} // namespace GameServer
