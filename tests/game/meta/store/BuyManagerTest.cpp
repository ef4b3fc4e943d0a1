/*
 * Tests what a player is offered when a purchase falls short. A buy context goes into
 * ProcessNewPurchase, a shortage of attempts becomes a priced contextual offer, and after some
 * frames the tests read that offer back from ContextualOffersModel. The fixture first fills in the
 * event, mission and constant that the prices come from. The last two tests go around
 * ProcessNewPurchase: one sets server offers on the model itself, the other dispatches purchase
 * commands against a canned HTTP answer.
 */
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/meta/store/BuyManagerService.h"
#include "game/meta/store/StoreCommands.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

constexpr uint32_t EVENT = 31;
constexpr uint32_t MISSION = 41;
// The digits at the end are the event's id, so this key has to change together with EVENT.
constexpr char LOCK_KEY[] = "RA1_QMVR_Event_Attempt_Refresh31";

/// An event whose attempts come back five at a time, being prepared, and a campaign mission of three attempts.
class BuyManager : public GameTest
{
protected:
    BuyManager()
    {
        UseEmptyScenesWithPopups();
        LogIn();
        // An offer of event attempts takes its amount from startEnergy and its total from
        // energyPrice, which is why the refresh test expects 10 attempts for 50.
        auto event = New<EventConfig>();
        event->eventId = EVENT;
        event->refreshEnergy = 5;
        event->startEnergy = 10;
        event->energyPrice = Price(ItemIdHelper::GOLD, 50);
        Get<EventModel>().idToEventConfig.Set(EVENT, event);
        Get<TeamDeploymentModel>().SetBattleContext(
            New<BattleContext>(GameMode::EVENT, MISSION, std::nullopt, std::nullopt, EVENT));
        auto mission = New<MissionConfig>();
        mission->attempts = 3;
        Get<CampaignsConfigModel>().missionsById.Set(MISSION, mission);
        // The half makes the rounding visible: three attempts at 7.5 come to 22.5, and the offer
        // has to cost 22.
        Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::TOKEN_TO_HC_MOD, 7.5f);
    }

    // The price is one unit of the item and the last argument is 0, so the context is always
    // short. A context with 2 there covers the price and gets no offer.
    static AttemptBuyContext Attempts(uint32_t itemId, int missionId, int eventId)
    {
        return AttemptBuyContext(missionId, eventId, Price(itemId, 1), 0);
    }

    /// The one offer of the contextual offer that the model now holds.
    StoreOffer& ShownOffer() const
    {
        // Call this only once the model holds an offer. EXPECT_TRUE records a failure but does not
        // return, so the line after it dereferences the offer either way.
        const Ref<ContextualOffer>& offer = Get<ContextualOffersModel>().Offer();
        EXPECT_TRUE(offer && offer->offers.size() == 1);
        return *offer->offers.at(0);
    }

    BuyManagerService& buyManager = Get<BuyManagerService>();
};

TEST_F(BuyManager, ABoughtEventRefreshLocksTheOfferForOneRefill)
{
    Preferences& preferences = Global<Preferences>();
    // Bought 4 seconds ago, the refresh is still inside its lock of 5 seconds. The offer therefore
    // shows a quantity of 0 and restocks at boughtAt plus 5 seconds, while its amount and price
    // stay filled in.
    const DateTime boughtAt = Time::LocalNow().AddSeconds(-4);
    preferences.SetString(LOCK_KEY, boughtAt.ToText());
    buyManager.ProcessNewPurchase(Attempts(ItemIdHelper::EVENT_ATTEMPT_REFRESH, AttemptBuyContext::NO_ID, EVENT));
    RunFrames();
    EXPECT_EQ(ShownOffer().quantity, 0u);
    EXPECT_EQ(ShownOffer().stockRefresh, boughtAt.AddSeconds(5).ToText());
    EXPECT_EQ(ShownOffer().amount, 10u);
    EXPECT_EQ(ShownOffer().totalPrice, 50);
    EXPECT_EQ(Get<ContextualOffersModel>().itemId, ItemIdHelper::EVENT_ATTEMPT_REFRESH);

    // At 6 seconds the lock has run out. The new offer carries no restock time, and the outdated
    // key is gone from the preferences afterwards.
    preferences.SetString(LOCK_KEY, Time::LocalNow().AddSeconds(-6).ToText());
    buyManager.ProcessNewPurchase(Attempts(ItemIdHelper::EVENT_ATTEMPT_REFRESH, AttemptBuyContext::NO_ID, EVENT));
    RunFrames();
    EXPECT_TRUE(ShownOffer().stockRefresh.empty());
    EXPECT_FALSE(preferences.HasKey(LOCK_KEY));
}

TEST_F(BuyManager, ACampaignRefreshCostsThePriceOfEachAttemptRoundedDown)
{
    buyManager.ProcessNewPurchase(Attempts(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, MISSION, AttemptBuyContext::NO_ID));
    RunFrames();
    const StoreOffer& first = ShownOffer();
    EXPECT_EQ(first.totalPrice, 22);
    EXPECT_EQ(first.currencyType, ItemIdHelper::GOLD);
    EXPECT_EQ(first.attemptKind, AttemptRefreshKind::CAMPAIGN);
    // Addresses are compared here: the store has to point at the very offer the model holds, not
    // at an equal copy.
    EXPECT_EQ(Get<StoreModel>().CurrentContextualStoreOffer().Get(), &first);
    // The popup may need several frames to open. The assertion also keeps the next line from
    // dereferencing a null popup.
    ASSERT_TRUE(RunUntil([] { return GameAccessor::Popup().CurrentPopup() != nullptr; }));
    EXPECT_EQ(GameAccessor::Popup().CurrentPopup()->TypeName(), "StoreCurrencyPopup");

    // Copied by value, because the second purchase replaces the offer that first refers to. The
    // same request made twice still has to yield a new reference.
    const uint32_t firstReference = first.reference;
    buyManager.ProcessNewPurchase(Attempts(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, MISSION, AttemptBuyContext::NO_ID));
    RunFrames();
    EXPECT_NE(ShownOffer().reference, firstReference);
    console.Take();
}

TEST_F(BuyManager, EnoughOrAPlainContextBuildsNoAttemptOffer)
{
    // Three contexts that must leave the model empty: a plain one without attempt data, one whose
    // 2 attempts cover the price of 1, and one for mission 999, which has no configuration to
    // price it from.
    buyManager.ProcessNewPurchase(DefaultBuyContext(Price(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1), 0));
    buyManager.ProcessNewPurchase(
        AttemptBuyContext(MISSION, AttemptBuyContext::NO_ID, Price(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1), 2));
    buyManager.ProcessNewPurchase(Attempts(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 999, AttemptBuyContext::NO_ID));
    RunFrames();
    EXPECT_FALSE(Get<ContextualOffersModel>().Offer());
}

TEST_F(BuyManager, SeveralServerOffersOpenTheirListAndNoneShowsOnlyTheMessage)
{
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    ContextualOffersModel& model = Get<ContextualOffersModel>();
    auto several = New<ContextualOffer>();
    // Two offers are enough to call for the list popup, where the single offer of the campaign
    // test opens StoreCurrencyPopup.
    several->offers = {New<StoreOffer>(), New<StoreOffer>()};
    model.amount = 3;
    model.SetOffer(several);
    RunFrames(2);
    ASSERT_TRUE(GameAccessor::Popup().CurrentPopup());
    EXPECT_EQ(GameAccessor::Popup().CurrentPopup()->TypeName(), "ContextualOffersPopup");
    // The sample texts loaded above supply the sentence, and the model's amount of 3 fills in its
    // number.
    EXPECT_EQ(model.Description(), "YOU NEED 3 MORE");

    model.message = BuyMessage{.text = "Not enough"};
    // A contextual offer without entries has nothing to list. The message is already cleared when
    // SetOffer returns, as no frame runs before the check.
    model.SetOffer(New<ContextualOffer>());
    EXPECT_FALSE(model.message);
}

TEST_F(BuyManager, TwoTapsOnAnOfferInOneFrameBuyItOnce)
{
    auto offer = New<StoreOffer>();
    offer->reference = 77;
    http.Answer(R"({"softException": true, "code": 12})");
    // Both commands are dispatched before any frame runs, so the second arrives while the first
    // purchase is still open and must not send a request of its own.
    GameAccessor::Dispatch(PurchaseUnrealOfferCommand(offer));
    GameAccessor::Dispatch(PurchaseUnrealOfferCommand(offer));
    // A null offer is reported on the console and sends nothing, so the count of requests below
    // stays at 1.
    GameAccessor::Dispatch(PurchaseUnrealOfferCommand(nullptr));
    EXPECT_EQ(console.Take("Cannot purchase null offer."), 1);
    RunSeconds(1);
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(http.sent[0].url.ends_with("offer.purchase"));
}

} // namespace
} // namespace Testing
