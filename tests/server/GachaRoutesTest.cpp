/*
 * Checks crate openings at two levels. The draw tests run GachaDraw straight on the server's loot
 * tables with a seeded generator, so their counts repeat from run to run. The route tests send
 * offer.purchase through the served game, then compare the code and the answer with the saved
 * player. Loot tables and items are looked up by reference name in the same rules, and Open leaves
 * its latest answer in a shared field that the tests read afterwards.
 */
#include "game/data/items/TokenItemConfig.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Refusals.h"
#include "server/gacha/GachaDraw.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;

constexpr uint32_t RECRUIT_CRATE = 2001;
constexpr int CRATE_PRICE = 60;

class GachaRoutesTest : public Testing::ServedGameTest
{
protected:
    GachaRoutesTest() { Connect(); }

    // The tables are keyed by id, so the name is found by a scan. A name that no table has throws,
    // so a misspelt one fails the test at once instead of opening some other table.
    uint32_t Table(std::string_view reference) const
    {
        for (const auto& [id, table] : rules.lootTables.lootTablesById) {
            if (table->referenceId == reference) {
                return id;
            }
        }
        throw KeyNotFoundError(std::string(reference));
    }

    uint32_t Item(std::string_view reference) const { return rules.items.itemIdsByReference.At(reference); }
    // An item that the record doesn't list counts as zero, so a test can ask before the player has
    // ever had it.
    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }

    /// How often each item comes out of `openings` openings of the table.
    OrderedMap<uint32_t, int> Tally(uint32_t tableId, int openings) const
    {
        // One generator serves all the openings. Made anew inside the loop, it would repeat the
        // same draw each time, and the tally would show no weights.
        Base::Random random(1234);
        GachaDraw draw(rules.lootTables, random);
        OrderedMap<uint32_t, int> counts;
        for (int opening = 0; opening < openings; ++opening) {
            // Counts the openings in which an item came out, not its quantity: a row that gives 5
            // of an item adds 1.
            for (const uint32_t itemId : draw.Open(tableId).Keys()) {
                ++counts.GetOrAdd(itemId);
            }
        }
        return counts;
    }

    int Open(bool isFree)
    {
        // A fresh model for each request, so that nothing of the opening before can pass for this
        // one's answer. After a refusal the earlier loots are no longer there to read.
        answer = New<NetworkStorePurchaseResponseModel>();
        Json::Members form{{"offerReference", RECRUIT_CRATE}};
        if (isFree) {
            form.Add("freeOpen", true);
        }
        return Perform("offer.purchase", std::move(form), answer);
    }

    const Rules& rules = ServerRules();
    Ref<NetworkStorePurchaseResponseModel> answer;
};

TEST_F(GachaRoutesTest, DrawsFollowTheWeightsOfTheirTablesAndTheGuaranteedDropAlwaysGivesARecruit)
{
    // With 4000 openings the margin of 0.03 is 120 draws: salvage may lie from 2080 to 2320 around
    // 2200, nearly four standard deviations each way, and each tag from 480 to 720 around 600.
    constexpr int OPENINGS = 4000;
    const OrderedMap<uint32_t, int> crate = Tally(Table("SUPPLY_CRATE"), OPENINGS);
    int salvage = 0;
    for (const char* part : {"WEAVE", "LENS", "ALLOY", "COIL"}) {
        salvage += crate.GetOr(Item(part), 0);
    }
    // One row of four in a cumulative draw: salvage 55 in 100, each of the three tags 15.
    EXPECT_NEAR(salvage, OPENINGS * 0.55, OPENINGS * 0.03);
    for (const char* tags : {"TOKEN_Haddad", "TOKEN_Ferreira", "TOKEN_Anand"}) {
        EXPECT_NEAR(crate.GetOr(Item(tags), 0), OPENINGS * 0.15, OPENINGS * 0.03) << tags;
    }
    int drawn = 0;
    for (const int count : crate.Values()) {
        drawn += count;
    }
    EXPECT_EQ(drawn, OPENINGS) << "exactly one row for each opening";

    const OrderedMap<uint32_t, int> recruits = Tally(Table("RECRUIT_DRAW"), OPENINGS);
    ASSERT_EQ(recruits.Size(), 3);
    EXPECT_NEAR(recruits.GetOr(Item("RECRUIT_Haddad"), 0), OPENINGS * 0.4, OPENINGS * 0.03);
    EXPECT_NEAR(recruits.GetOr(Item("RECRUIT_Ferreira"), 0), OPENINGS * 0.3, OPENINGS * 0.03);
    // With exactly three items tallied, this sum shows that each of the 4000 draws is accounted
    // for by these recruits, which leaves about 0.3 of them, some 1200, to the third.
    EXPECT_EQ(recruits.GetOr(Item("RECRUIT_Haddad"), 0) + recruits.GetOr(Item("RECRUIT_Ferreira"), 0) +
                  recruits.GetOr(Item("RECRUIT_Adeyemi"), 0),
              OPENINGS);
}

TEST_F(GachaRoutesTest, AnIndependentTableWhoseRowsAreCertainGivesEachOfThemOnceWithinItsRange)
{
    Base::Random random(7);
    GachaDraw draw(rules.lootTables, random);
    for (int opening = 0; opening < 50; ++opening) {
        const Items loot = draw.Open(Table("MISSION_NORMAL_01_01"));
        // Checked in each of the 50 openings, since a row that was merely likely could be there in
        // one and absent from the next.
        ASSERT_EQ(loot.Size(), 5);
        EXPECT_EQ(loot.At(COMMANDER_XP), 20);
        EXPECT_GE(loot.At(CASH), 100);
        EXPECT_LE(loot.At(CASH), 140);
    }
}

TEST_F(GachaRoutesTest, TheFirstOpeningIsFreeThenEachCostsItsPriceAndEveryOneGivesBothDrops)
{
    auto offers = New<NetworkStoreResponseModel>();
    ASSERT_EQ(Pull(offers), NO_CODE);
    // The store's other offers come after the gachas.
    ASSERT_FALSE(offers->offers.empty());
    const StoreOffer& listed = *offers->offers.front();
    EXPECT_TRUE(listed.IsGacha());
    // The recruit crate first, and every other crate of the table, such as an event's.
    EXPECT_EQ(std::ranges::count_if(offers->offers, [](const Ref<StoreOffer>& offer) { return offer->IsGacha(); }),
              rules.gachas.gachasByReference.Size());
    EXPECT_EQ(listed.reference, RECRUIT_CRATE);
    // The order matters: the answer's loots follow it, so below loots[0] is the crate's row and
    // loots[1] the recruit.
    EXPECT_EQ(listed.lootReferences, (std::vector{Table("SUPPLY_CRATE"), Table("RECRUIT_DRAW")}));
    EXPECT_EQ(listed.rarityTexts.size(), 4u);
    EXPECT_EQ(listed.freeCurrentStack, 1);

    const int gold = Held(GOLD);
    ASSERT_EQ(Open(true), NO_CODE);
    EXPECT_EQ(Held(GOLD), gold) << "a free opening costs nothing";
    ASSERT_EQ(answer->loots.size(), 2u);
    EXPECT_EQ(answer->loots[0].rewards.Size(), 1) << "the crate draws one row";
    EXPECT_EQ(answer->sequence, rules.gachas.gachasByReference.At(RECRUIT_CRATE).sequence);
    EXPECT_NE(answer->sequence, 0u);
    EXPECT_EQ(answer->freeCurrentStack, 0);
    EXPECT_FALSE(answer->freeNext.empty());

    // The recruit comes with the tags that pay for their first rank, as a bonus.
    ASSERT_EQ(answer->loots[1].rewards.Size(), 1);
    // The reward is keyed by item id alone. The cast gives null for an item of another type, so it
    // is checked before the soldier is read from it.
    const auto* recruit = Cast<FullTokenItemConfig>(rules.items.itemsById.At(answer->loots[1].rewards.Keys().front()));
    ASSERT_NE(recruit, nullptr);
    const uint32_t tags = rules.items.tokenIdsBySoldierId.At(recruit->soldierId);
    EXPECT_GT(answer->bonusItems.At(tags), 0);
    EXPECT_EQ(Held(recruit->id), 1);
    EXPECT_EQ(Held(tags), answer->bonusItems.At(tags));

    // The whole record is compared, so a refused opening may neither charge gold in place of the
    // free turn nor change anything else.
    const Json before = Saved().ToJson();
    EXPECT_EQ(Open(true), static_cast<int>(NOT_EARNED)) << "the free opening is spent for a day";
    EXPECT_EQ(Saved().ToJson(), before);

    ASSERT_EQ(Open(false), NO_CODE);
    EXPECT_EQ(Held(GOLD), gold - CRATE_PRICE);
    // Leaves 59 gold, one short of the price of 60, to test the exact limit.
    Arrange([](Player& player) { player.record.itemIdToQuantity.Set(GOLD, CRATE_PRICE - 1); });
    EXPECT_EQ(Open(false), static_cast<int>(NOT_ENOUGH_ITEMS));
}

TEST_F(GachaRoutesTest, ARecruitWhoIsInTheSquadAlreadyStaysTheirTokenWithTheirTagsAsABonusGivenOnce)
{
    // All three recruits that the table can give join first, so whichever is drawn is already
    // owned and the test doesn't depend on the draw.
    Arrange([&](Player& player) {
        for (const char* recruit : {"RECRUIT_Haddad", "RECRUIT_Ferreira", "RECRUIT_Adeyemi"}) {
            player.Recruit(Cast<FullTokenItemConfig>(rules.items.itemsById.At(Item(recruit)))->soldierId);
        }
    });
    ASSERT_EQ(Open(true), NO_CODE);
    ASSERT_EQ(answer->loots.size(), 2u);
    ASSERT_EQ(answer->loots[1].rewards.Size(), 1);
    const auto* recruit = Cast<FullTokenItemConfig>(rules.items.itemsById.At(answer->loots[1].rewards.Keys().front()));
    ASSERT_NE(recruit, nullptr) << "the client presents the owned soldier from their token";
    EXPECT_TRUE(Saved().soldierIdToSoldierProgression.Contains(recruit->soldierId));
    const uint32_t tags = rules.items.tokenIdsBySoldierId.At(recruit->soldierId);
    ASSERT_EQ(answer->bonusItems.Size(), 1);
    EXPECT_GT(answer->bonusItems.At(tags), 0);
    // Were the tags granted once as the bonus and again for the owned soldier, the player would
    // hold more than the answer states.
    EXPECT_EQ(Held(tags), answer->bonusItems.At(tags));
    EXPECT_EQ(Held(recruit->id), 1);
}

TEST_F(GachaRoutesTest, AFirstRecruitIsNotSoldOutsideTheTutorial)
{
    constexpr uint32_t STARTER_HADDAD = 1396486336;
    // The offer must exist in the rules, or the refusal below could be for an unknown reference
    // and prove nothing about first recruits.
    ASSERT_TRUE(rules.gachas.gachasByReference.Contains(STARTER_HADDAD));
    const Json before = Saved().ToJson();
    EXPECT_EQ(Perform("offer.purchase", {{"offerReference", STARTER_HADDAD}}), static_cast<int>(INVALID_CHOICE));
    EXPECT_EQ(Saved().ToJson(), before) << "a free crate of its own would give the soldier again and again";
}

} // namespace
} // namespace GameServer
