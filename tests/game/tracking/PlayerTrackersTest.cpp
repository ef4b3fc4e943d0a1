/*
 * Checks the player events: the start of the online services, the advertising identifier, time
 * spent in an area of the game, and real-money purchases. Each test starts the services first,
 * since events go out through them, then changes models or flow states and runs frames before
 * reading what was sent. Game time is moved by hand between state changes, so the durations can be
 * worked out from the test.
 */
#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/StoreStates.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class PlayerTrackersTest : public Testing::TrackingTest
{
protected:
    PlayerTrackersTest() { UseEmptyScenes(); }
};

TEST_F(PlayerTrackersTest, OnlyAStartOfTheOnlineServicesThatSucceededIsTold)
{
    StartOnlineServices();
    RunFrames();
    const std::vector<Json> sent = Sent("player.info_supported");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].At("acq_marketing_id_supported").AsBool());
}

TEST_F(PlayerTrackersTest, AFailedStartOfTheOnlineServicesIsNotTold)
{
    StartOnlineServices(false);
    // The failed login writes a line to the console, which is taken here as an expected one.
    console.Take("Login failed");
    // The services are made reachable again before the frames run, so that an empty result speaks
    // for the tracker and not for a connection that is down.
    services->SetReachable(true);
    RunFrames();
    EXPECT_TRUE(Sent("player.info_supported").empty());
}

TEST_F(PlayerTrackersTest, ANewAdvertisingIdentifierIsToldAndAnEmptyOneIsNot)
{
    StartOnlineServices();
    // The empty identifier comes first: if it were told, there would be two events, and the first
    // would not hold the real one.
    Get<ApplicationModel>().advertisingIdChanged.Execute("");
    Get<ApplicationModel>().advertisingIdChanged.Execute("38400000-8cf0-11bd-b23e-10b96e40000d");
    RunFrames();
    const std::vector<Json> sent = Sent("player.info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("acq_marketing_id").AsText(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

// An area is told when the player leaves it, so three reports come from five state changes, and
// the hub entered last is still open. The battle adds its 2.5 seconds to the 1 second in PvP, as
// it is no area of its own.
TEST_F(PlayerTrackersTest, EachAreaLeftIsToldWithItsTimeAndABattleCountsTowardTheAreaItWasEnteredFrom)
{
    StartOnlineServices();
    Get<PvpModel>().currentRank->name = "Silver";
    FrameTime& time = Global<FrameTime>();
    States().ChangeState<HUBState>();
    time.gameTime += 2.5;
    States().ChangeState<SoloPVPMainState>();
    time.gameTime += 1;
    States().ChangeState<BattleState>();
    time.gameTime += 2.5;
    States().ChangeState<StoreState>();
    time.gameTime += 1;
    States().ChangeState<HUBState>();
    RunFrames();

    std::vector<std::string> reports;
    for (const Json& left : Sent("player.mode")) {
        reports.push_back(left.At("playingMode").AsText() + " " + left.At("rank").AsText() + " " +
                          std::to_string(left.At("duration").AsInt64()));
        EXPECT_EQ(left.At("isSuccess").AsInt64(), 1);
    }
    // Halves go to the even number: 2.5 becomes 2, while 1 + 2.5 = 3.5 becomes 4. The rank is
    // filled for PvP alone, so the other texts have two spaces where it would stand.
    EXPECT_EQ(reports, (std::vector<std::string>{"Hub  2", "PvP Silver 4", "Store  1"}));
}

TEST_F(PlayerTrackersTest, ADeliveredPurchaseIsToldWithTheStoresAndTheServersIdsAndItsPromotion)
{
    StartOnlineServices();
    StoreModel& store = Get<StoreModel>();
    store.totalPurchases = 3;
    store.totalStoreVisits = 7;
    auto offer = New<StoreOffer>();
    offer->isRealMoney = true;
    offer->product = New<StoreProduct>();
    offer->product->id = "halberd.gold.crate";
    offer->product->currency_iso = "EUR";
    offer->product->price = 4.99f;
    offer->oldProduct = New<StoreProduct>();
    offer->oldProduct->price = 7.99f;
    IAPModel& iap = Get<IAPModel>();
    iap.NotifyPurchaseSucceeded({.Offer = offer, .OrderId = "GPA.0002", .QorvtransactionId = "TX-9"}, 6);
    // A purchase without an offer has no product to tell and must leave no event.
    iap.NotifyPurchaseSucceeded({}, 6);
    RunFrames();

    const std::vector<Json> sent = Sent("player.iap");
    ASSERT_EQ(sent.size(), 1u);
    const Json& purchase = sent[0];
    // Keys are compared as a list, so their order is part of the check.
    EXPECT_EQ(purchase.AsObject().Keys(),
              (std::vector<std::string>{"storeTransactionID", "meridianTransactionID", "itemID", "promotionType",
                                        "playerProgress", "moneyCurrency", "moneyIAP", "totalPurchases",
                                        "totalStoreVisits"}));
    EXPECT_EQ(purchase.At("storeTransactionID").AsText(), "GPA.0002");
    EXPECT_EQ(purchase.At("meridianTransactionID").AsText(), "TX-9");
    EXPECT_EQ(purchase.At("itemID").AsText(), "halberd.gold.crate");
    // The change from the former price is (4.99 - 7.99) / 7.99, about -37.5 %, more exactly
    // -37.55, which rounds to -38.
    EXPECT_EQ(purchase.At("promotionType").AsText(), "promotion_-38%");
    EXPECT_EQ(purchase.At("playerProgress").AsText(), "6");
    EXPECT_EQ(purchase.At("moneyCurrency").AsText(), "EUR");
    EXPECT_FLOAT_EQ(static_cast<float>(purchase.At("moneyIAP").AsDouble()), 4.99f);
    EXPECT_EQ(purchase.At("totalPurchases").AsInt64(), 3);
    EXPECT_EQ(purchase.At("totalStoreVisits").AsInt64(), 7);

    // Without a former price the promotion is worked out from 100.
    offer->oldProduct = nullptr;
    iap.NotifyPurchaseSucceeded({.Offer = offer}, 6);
    RunFrames();
    // Against 100 the same price gives (4.99 - 100) / 100, about -95 %. Sent still holds the
    // earlier purchase, so the newest one is taken from the back.
    EXPECT_EQ(Sent("player.iap").back().At("promotionType").AsText(), "promotion_-95%");
}

} // namespace
} // namespace Halberd
