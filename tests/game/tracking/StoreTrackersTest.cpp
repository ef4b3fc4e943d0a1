/*
 * Checks what is told about the store and its offers: leaving a tab, viewing and buying an offer,
 * and closing adverts and contextual offers, as well as the order of the whole tracker catalogue.
 * The tests put offers into the models, then raise the signals that the flow and the popup manager
 * would raise. Since the trackers combine the current model data with the last state or popup, the
 * order of these calls decides what is told. Expected values are wrapped in Json, which checks
 * their type along with the value.
 */
#include "game/tracking/events/StoreTrackers.h"

#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/tracking/TrackerCatalogue.h"
#include "game/tracking/events/ContextOfferExitTracker.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

// An offer in gold whose reference comes back as text in the events' sale ids, such as 21 as "21".
// An old price of 0 stands for none, and then no promotion is told.
Ref<StoreOffer> Offer(uint32_t reference, uint32_t price, uint32_t oldPrice = 0)
{
    const auto offer = New<StoreOffer>();
    offer->reference = reference;
    offer->identifier = "OFFER_" + std::to_string(reference);
    offer->currencyType = ItemIdHelper::GOLD;
    offer->price = price;
    offer->oldPrice = oldPrice;
    return offer;
}

class StoreTrackersTest : public Testing::TrackingTest
{
protected:
    StoreTrackersTest()
    {
        // The popups' canvas holds the views that the popup manager shows its popups with.
        UseEmptyScenesWithPopups();
        StartOnlineServices();
    }

    /// As the popup manager makes one of the game's popups the current one, on an inactive object that nothing shows;
    /// the popup lives until the test ends.
    static IPopup& ShowPopup(std::string_view className)
    {
        SceneObject& owner = SceneObject::Create(std::string(className));
        owner.SetActive(false);
        // The popup is created by its class name through the type registry, so the tests need no
        // header for it, but the name has to be a registered one. The cast holds for classes that
        // are both a component and an IPopup.
        auto& popup =
            static_cast<IPopup&>(owner.AddComponent(Global<TypeRegistry>().At(className).Create<Component>()));
        GameAccessor::Popup().currentPopupChanged.Raise(&popup);
        return popup;
    }

    // Events leave during frames, so reading without running some first could miss the latest. The
    // result holds the events of that name from the whole test, not just the new ones.
    std::vector<Json> SentNow(std::string_view name)
    {
        RunFrames();
        return Sent(name);
    }

    // Initialised before the constructor's body runs, so the model has to be available once the
    // base fixture is built.
    StoreModel& store = Get<StoreModel>();
};

// Choosing a tab and moving on to an offer's content are both exits from the store, told with
// "change_tab" and with the name of the next state. The second also tells what the tab listed: two
// offers, with their references joined as "11,12".
TEST_F(StoreTrackersTest, LeavingTheStoreForAnOfferOrAnotherTabTellsWhereFromAndWhatItListed)
{
    store.offersByCategory.Set("101", {Offer(11, 60), Offer(12, 90)});
    store.SetCurrentStoreOffer(store.offersByCategory.At("101")[0]);
    // The tab and its offers are in the model before the store is entered, since the exit event
    // takes its tab, count and sales from there.
    store.ModifyCurrentCategory("101", false);
    // The state before the store becomes its attribution, which is why the hub is entered first.
    States().ChangeState<HUBState>();
    States().ChangeState<StoreState>();
    store.storeCategorySelected.Execute("101");
    States().ChangeState<StoreContentState>();

    const std::vector<Json> sent = SentNow(StoreExitTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].At("store_exit"), Json("change_tab"));
    EXPECT_EQ(sent[1].At("store"), Json("store"));
    EXPECT_EQ(sent[1].At("store_tab"), Json("101"));
    EXPECT_EQ(sent[1].At("store_attribution"), Json("HUBState"));
    EXPECT_EQ(sent[1].At("store_offers_count"), Json(2));
    EXPECT_EQ(sent[1].At("store_sales_received"), Json("11,12"));
    EXPECT_EQ(sent[1].At("store_exit"), Json("StoreContentState"));
}

// Leaving the offer's content for the purchase state must not tell a view without a purchase. The
// event waits for the purchase signal, so there is a single one, marked as bought.
TEST_F(StoreTrackersTest, AnOfferLeftForItsPurchaseIsToldOnceAsBought)
{
    const Ref<StoreOffer> offer = Offer(21, 60);
    store.SetCurrentStoreOffer(offer);
    // The transaction id comes from the model, not from the signal, so it has to be set before the
    // purchase is announced.
    store.currentTransactionId = "T-7";
    States().ChangeState<HUBState>();
    States().ChangeState<StoreContentState>();
    States().ChangeState<OfferPurchasedState>();
    store.offerPurchased.Execute(*offer, {});

    const std::vector<Json> sent = SentNow(StoreOfferViewTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("store_offer_purchase"), Json(true));
    EXPECT_EQ(sent[0].At("eco_sale_id"), Json("21"));
    EXPECT_EQ(sent[0].At("eco_transaction_id"), Json("T-7"));
    EXPECT_EQ(sent[0].At("store_attribution_screen"), Json("HUBState"));
}

// No offer view or state change comes before it: the purchase signal alone makes the event. The
// offer's type turns the store's name into "gacha", and the sequence is read from the model and
// told as text.
TEST_F(StoreTrackersTest, AGachaPurchaseIsToldWithItsSequence)
{
    const Ref<StoreOffer> gacha = Offer(2001, 60);
    gacha->type = StoreOfferTypeEnum::GACHA;
    store.gachaSequence = 77;
    store.offerPurchased.Execute(*gacha, {});

    const std::vector<Json> sent = SentNow(StoreOfferViewTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("store"), Json("gacha"));
    EXPECT_EQ(sent[0].At("store_offer_gacha_seq"), Json("77"));
}

// The change is (price - old price) / old price: 80 against 100 gives -20 % and 120 gives +20 %,
// with the plus sign written out. An old price of 0 cannot be divided by and leaves the text
// empty.
TEST_F(StoreTrackersTest, APromotionIsToldAsTheSignedChangeFromTheOldPrice)
{
    const struct
    {
        uint32_t price;
        uint32_t oldPrice;
        const char* promotion;
    } cases[] = {{80, 100, "promotion_-20%"}, {120, 100, "promotion_+20%"}, {60, 0, ""}};
    for (const auto& test : cases) {
        store.offerPurchased.Execute(*Offer(31, test.price, test.oldPrice), {});
    }
    const std::vector<Json> sent = SentNow(UnrealOfferPurchaseTracker::EVENT_NAME);
    // The loop below uses one index for both lists, so a different count has to end the test here.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(sent[index].At("promotionType"), Json(cases[index].promotion));
        EXPECT_EQ(sent[index].At("moneyIAP"), Json(cases[index].price));
    }
}

// The flag alone keeps the purchase out of this event. Purchases with real money are told as
// player.iap, from the notification of IAPModel.
TEST_F(StoreTrackersTest, ARealMoneyPurchaseIsNoSecondaryStorePurchase)
{
    const Ref<StoreOffer> offer = Offer(41, 5);
    offer->isRealMoney = true;
    store.offerPurchased.Execute(*offer, {});
    EXPECT_TRUE(SentNow(UnrealOfferPurchaseTracker::EVENT_NAME).empty());
}

// The exit is told when the popup has finished hiding, and the offers come from the model's
// current advert rather than from the popup. Both prompts' references are told, and "exit" says
// that neither offer was taken.
TEST_F(StoreTrackersTest, ADoubleAdvertClosedWithoutATakenOfferTellsBothOffersAndExit)
{
    const auto advert = New<PromptOffer>();
    for (const uint32_t reference : {51u, 52u}) {
        AdHocPrompt prompt;
        prompt.SetOffer(Offer(reference, 60));
        advert->prompts.push_back(prompt);
    }
    IPopup& popup = ShowPopup("DoublePromptPopup");

    // Hidden while no advert is current: a warning, and nothing to tell.
    popup.hideEnded.Raise(popup);
    EXPECT_EQ(console.Take("SendPromptOfferExitEvent: current prompt offer is NULL"), 1);

    Get<PromptModel>().currentOffer = advert;
    popup.hideEnded.Raise(popup);
    const std::vector<Json> sent = SentNow(PromptOfferExitTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("prompt_sale_id"), Json("51"));
    EXPECT_EQ(sent[0].At("prompt_sale_id_2"), Json("52"));
    EXPECT_EQ(sent[0].At("prompt_offer_exit"), Json("exit"));
}

// Whether an offer was converted is judged from the popup that follows: the purchase popup coming
// directly after the contextual one counts as a purchase. The closing signal after that is told as
// a second event with "exit".
TEST_F(StoreTrackersTest, AContextualOfferIsConvertedOnlyWhenThePurchaseComesStraightAfterIt)
{
    const auto contextual = New<ContextualOffer>();
    contextual->offers = {Offer(61, 60), Offer(62, 90)};
    Get<ContextualOffersModel>().SetOffer(contextual);
    // Offers, amount and current store offer are set before a popup shows, because the event reads
    // them from the models. The amount is told as a number, the two references as text.
    Get<ContextualOffersModel>().amount = 2000;
    store.SetCurrentStoreOffer(contextual->offers[0]);

    ShowPopup("ContextualOffersPopup");
    ShowPopup("CurrencyPurchasedPopup");
    // A tile's tap closes the contextual popup first, which reports an exit.
    Get<ContextualOffersModel>().offerPopupClosed.Execute();

    const std::vector<Json> sent = SentNow(ContextOfferExitTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].At("context_exit"), Json("converted"));
    EXPECT_EQ(sent[0].At("context_sale_1"), Json("61"));
    EXPECT_EQ(sent[0].At("context_sale_2"), Json("62"));
    EXPECT_EQ(sent[0].At("eco_amount"), Json(2000));
    EXPECT_EQ(sent[1].At("context_exit"), Json("exit"));
}

// The list fixes both the set and the order of the trackers, so one that is added, removed or
// moved in the catalogue needs the same change here.
TEST_F(StoreTrackersTest, TheCatalogueMakesItsTrackersInItsOrder)
{
    std::vector<std::string> names;
    for (const Ref<Tracker>& tracker : TrackerCatalogue::CreateTrackers()) {
        names.push_back(tracker->Name());
        // This set is made for the test alone, so each tracker is disposed as soon as its name is
        // noted.
        tracker->DisposeEvent();
    }
    // Names need not be unique: "player.authentication" and "game.crash" stand twice, each pair
    // being two trackers with the same event. The comparison is therefore by position, and a set
    // of names would hide a lost twin.
    const std::vector<std::string> expected = {"mobile.start",
                                               "APPLICATION_STARTING_EVENT",
                                               "mobile.stop",
                                               "DAILY_ACTIVITIES",
                                               "DAILY_REWARD",
                                               "player.iap",
                                               "player.authentication",
                                               "player.authentication",
                                               "game.crash",
                                               "game.crash",
                                               "MOTD_EXIT",
                                               "notification.send",
                                               "notification.open",
                                               "INTRO_VIDEO",
                                               "EXTERNAL_URL",
                                               "SETTING_UPDATE",
                                               "NETWORK_STATE",
                                               "NEW_SOLDIER_POPUP",
                                               "LOADING_KPI",
                                               "ECO_ITEM",
                                               "STORE_EXIT",
                                               "STORE_OFFER_VIEW",
                                               "LOADING_SCENE",
                                               "SOLDIER_STATE_UPDATE",
                                               "game.cs",
                                               "player.info_supported",
                                               "player.info",
                                               "PLAYER_ECO_STATE_UPDATE",
                                               "UI_SCENE",
                                               "GUILD_CREATE",
                                               "GUILD_UPDATE",
                                               "GUILD_PVP_ENLISTMENT",
                                               "GUILD_PVP_WAR_START",
                                               "ORDER_UPDATE",
                                               "PLAYER_STATE_UPDATE",
                                               "INBOX_MESSAGE",
                                               "player.mode",
                                               "player.contentDownload",
                                               "game.consentpopup_display",
                                               "game.consentpopup",
                                               "CONTEXT_OFFER_EXIT",
                                               "player.iap.secondaryStore",
                                               "PROMPT_OFFER_EXIT",
                                               "LOADING_BATTLE",
                                               "BATTLE_CINEMATIC",
                                               "BATTLE_PERFORMANCE",
                                               "BATTLE_SIM",
                                               "BATTLE_PVP_START",
                                               "BATTLE_PVP_END",
                                               "BATTLE_PVE_START",
                                               "BATTLE_PVE_END",
                                               "LOADING_GAME",
                                               "TUTORIAL_INFO",
                                               "player.debug",
                                               "LOADING_SERVER_CALL",
                                               "NAME_REGISTRATION",
                                               "player.attpopup"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace Halberd
