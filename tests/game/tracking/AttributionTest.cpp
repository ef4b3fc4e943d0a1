/*
 * Checks that game signals and commands reach the attribution SDK as the right calls, and that the
 * answer to the iOS tracking request ends up in the game's models. The fixture's constructor puts
 * a recording SDK in place of the real one; tests then fire a signal or execute a command and
 * compare the text that was recorded. Store visits, levels and purchases are reported after the
 * init command has run, so those tests go through StartTracking, which also empties the record.
 * Consent and the saved counts live in the global Preferences, and the player's age comes from
 * creationDateTime. The iOS tests add a fake permission that holds a request until the test
 * answers it.
 */
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/online/AttributionSdk.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "game/tracking/attribution/AppTrackingTransparency.h"
#include "game/tracking/attribution/AttributionEvents.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// The attribution SDK's calls, as text: "start", "stop true", "event af_iap_shop_visit".
class RecordingSdk final : public AttributionSdk
{
public:
    void SetMinTimeBetweenSessions(int seconds) override { calls.push_back("minTime " + std::to_string(seconds)); }
    void SetIsDebug(bool isDebug) override { calls.push_back(isDebug ? "debug true" : "debug false"); }
    // Both overloads leave the same "init" entry and drop their arguments, so a test cannot tell
    // them apart and the callbacks passed in are not run.
    void Init(const std::string&, const std::string&) override { calls.push_back("init"); }
    void Init(const std::string&, const std::string&, Callbacks) override { calls.push_back("init"); }
    void Start() override { calls.push_back("start"); }
    void Stop(bool isStopped) override { calls.push_back(isStopped ? "stop true" : "stop false"); }
    void SetCustomerUserId(const std::string& userId) override { calls.push_back("customer " + userId); }

    // The names of all events pile up in calls, but lastValues is overwritten each time. When one
    // action sends several events, the values left are those of the last.
    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) override
    {
        calls.push_back("event " + name);
        lastValues = values;
    }

    // Calls back before it returns, so the caller's handler runs inside its own call and no frame
    // has to pass.
    void GenerateInviteLink(const OrderedMap<std::string, std::string>&, InviteLinkAnswer answer) override
    {
        calls.push_back("invite");
        answer(false, "not here");
    }

    // Picks out the calls that begin with "event " and cuts off those six characters, so "event
    // af_purchase" gives "af_purchase". The order of sending is kept, which lets tests compare
    // whole lists.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const std::string& call : calls) {
            if (call.starts_with("event ")) {
                events.push_back(call.substr(6));
            }
        }
        return events;
    }

    std::vector<std::string> calls;
    OrderedMap<std::string, std::string> lastValues;
};

using Names = std::vector<std::string>;

/// iOS's permission, whose answer the test gives when it likes.
class FakeIosPermission final : public IosTrackingPermission
{
public:
    AppTrackingTransparencyStatus GetStatus() const override { return status; }
    // Worked out from the status, so it stays true after a request has been made and turns false
    // once Answer stores another value.
    bool PermissionNeverRequested() const override { return status == AppTrackingTransparencyStatus::NotDetermined; }

    // Holds the callback instead of running it, which lets a test look at the state between
    // request and answer. A second request replaces the callback of the first.
    void RequestAuthorization(Delegate<void(AppTrackingTransparencyStatus)> answered) override
    {
        ++requests;
        pending = std::move(answered);
    }

    // Needs an earlier RequestAuthorization, since it runs the callback stored there. The status
    // is set first so that code called back already reads the new answer through GetStatus.
    void Answer(AppTrackingTransparencyStatus answer)
    {
        status = answer;
        pending(answer);
    }

    AppTrackingTransparencyStatus status = AppTrackingTransparencyStatus::NotDetermined;
    Delegate<void(AppTrackingTransparencyStatus)> pending;
    int requests = 0;
};

class AttributionTest : public Testing::GameTest
{
protected:
    // Gives every test the recorder, both consents and a player created three hours ago, whom the
    // tests expect to count as being on the first day. A test that needs something else changes it
    // in its body.
    AttributionTest()
    {
        SetGlobal<AttributionSdk>(std::make_unique<RecordingSdk>());
        Consent(true, true);
        player.creationDateTime = Time::LocalNow().AddHours(-3);
    }

    // The cast is unchecked and rests on the constructor having installed a RecordingSdk.
    static RecordingSdk& Sdk() { return static_cast<RecordingSdk&>(Global<AttributionSdk>()); }

    // Changes the saved settings alone. The SDK hears of it when a command is executed afterwards,
    // as UpdateGdprSettingsCommand is in the first test.
    static void Consent(bool personalOffers, bool targetedAdvertising)
    {
        Global<Preferences>().SetInt(PrefHelper::GDPR_ANALYTICS, personalOffers ? 1 : 0);
        Global<Preferences>().SetInt(PrefHelper::GDPR_MARKETING, targetedAdvertising ? 1 : 0);
    }

    void StartTracking()
    {
        GameAccessor::Execute(InitThirdPartyTrackingCommand{});
        RunFrames();
        // Drops the calls made by the start itself, so later checks see what the test caused. The
        // recorded lastValues are not cleared.
        Sdk().calls.clear();
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    StoreModel& store = Get<StoreModel>();
};

TEST_F(AttributionTest, TheSdkStartsOnceAndStopsWhileEitherConsentIsRefused)
{
    Consent(true, false);
    // Executed twice on purpose: the list below has one init and one start for the two commands,
    // while the stop state appears twice.
    GameAccessor::Execute(InitThirdPartyTrackingCommand{});
    GameAccessor::Execute(InitThirdPartyTrackingCommand{});
    EXPECT_EQ(Sdk().calls, (Names{"minTime 500", "init", "start", "stop true", "stop true"}));

    Consent(true, true);
    Sdk().calls.clear();
    // With both consents back, the SDK is resumed by "stop false" alone; no second init or start
    // may show up.
    GameAccessor::Execute(UpdateGdprSettingsCommand{});
    EXPECT_EQ(Sdk().calls, Names{"stop false"});
}

TEST_F(AttributionTest, OnlyVisitsOfTheStoreAfterTheStartAreCountedAndTheFirstIsToldApart)
{
    // Opened before the start, the store must leave no call and no saved key; otherwise the next
    // visit would not pass for the first.
    store.storeOpened.Execute();
    EXPECT_TRUE(Sdk().calls.empty());
    EXPECT_FALSE(Global<Preferences>().HasKey(PrefHelper::IAP_SHOP_VISIT_COUNT));

    StartTracking();
    store.storeOpened.Execute();
    store.storeOpened.Execute();
    // The first visit sends two events, the special one and then the ordinary one; the second
    // visit sends the ordinary one alone.
    EXPECT_EQ(Sdk().Events(), (Names{"af_first_iap_shop_visit", "af_iap_shop_visit", "af_iap_shop_visit"}));
    // Two visits leave 1: the saved count runs one behind the number of visits.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::IAP_SHOP_VISIT_COUNT), 1);
}

TEST_F(AttributionTest, AVisitorCountedByCategoryIsNoFirstVisitorAndTheOldCountsGo)
{
    store.categories.Set("101", "BUNDLES");
    store.categories.Set("102", "CURRENCY");
    // The old key is the present one followed by an underscore and a category id, here 102, which
    // is among the categories set above.
    const std::string legacy = std::string(PrefHelper::IAP_SHOP_VISIT_COUNT) + "_102";
    Global<Preferences>().SetInt(legacy, 2);
    StartTracking();
    store.storeOpened.Execute();
    EXPECT_EQ(Sdk().Events(), Names{"af_iap_shop_visit"});
    EXPECT_FALSE(Global<Preferences>().HasKey(legacy));
}

TEST_F(AttributionTest, LevelsAreToldAtEachFifthAndOnTheFirstDayAtTheFifthAndSeventh)
{
    // Others who hear of a new level read the configuration.
    ASSERT_TRUE(LoadConfiguration());
    StartTracking();
    // Level 5 meets both rules and sends two events, 6 meets neither, 7 has the first-day event
    // alone, and 10 has the multiple-of-five event without a first-day one.
    const std::vector<std::pair<int, Names>> cases = {
        {5, {"af_player_level_5", "af_lvl-5_day0"}},
        {6, {}},
        {7, {"af_lvl-7_day0"}},
        {10, {"af_player_level_10"}},
    };
    for (const auto& [level, expected] : cases) {
        Sdk().calls.clear();
        player.playerLevelChanged.Execute(level);
        EXPECT_EQ(Sdk().Events(), expected) << "level " << level;
    }
    // Moved after tracking has started, yet level 5 now loses its day0 event, so the player's age
    // is judged when the level is told and not at the start.
    player.creationDateTime = Time::LocalNow().AddDays(-2);
    Sdk().calls.clear();
    player.playerLevelChanged.Execute(5);
    EXPECT_EQ(Sdk().Events(), Names{"af_player_level_5"});
}

TEST_F(AttributionTest, EachKnownCohortIsToldByItsFamilyAndLevel)
{
    OrderedMap<std::string, std::string>& names = Get<SegmentationConfigModel>().cohortNameById;
    names.Set("c1", "monet_3");
    names.Set("c2", "winback");
    names.Set("c3", "vip_2");
    names.Set("c4", "engage_x");
    // The list mixes the cases: c1 is well formed, c2 has no level, "missing" has no name in the
    // configuration, vip_2 has a family for which no event is expected, and engage_x has a level
    // that is not a number.
    Get<SegmentationModel>().cohorts = {"c1", "c2", "missing", "c3", "c4"};
    GameAccessor::Execute(ProcessSegmentationCommand{});
    // The events go out without StartTracking here. A level that cannot be read becomes 0, so
    // engage_x is told as af_seg_engage_0.
    EXPECT_EQ(Sdk().Events(), (Names{"af_seg_monet_3", "af_seg_engage_0"}));
    EXPECT_TRUE(console.Take("Cohort winback is not named as a cohort and its level (e.g: cohort_level)"));
    EXPECT_TRUE(console.Take("unknown segmentation cohort Id missing"));
}

TEST_F(AttributionTest, EventsAreNamedByTheirClassesAndReportTheirMarkedFields)
{
    // The name follows the class: without Attribution and Event, PlayerLevel becomes player_level,
    // with af_ in front and the level 10 behind.
    EXPECT_EQ(AttributionPlayerLevelEvent(10).GetEventName(), "af_player_level_10");
    const Ref<AttributionWinbackEvent> winback = New<AttributionWinbackEvent>();
    winback->segmentationLevel = 4;
    EXPECT_EQ(winback->GetEventName(), "af_seg_winback_4");
    EXPECT_TRUE(New<AttributionGuildUnlockedEvent>()->GetAttributes().IsEmpty());

    const Ref<AttributionTutorialCompletionEvent> tutorial = New<AttributionTutorialCompletionEvent>();
    tutorial->Success = "true";
    tutorial->ContentId = "12";
    const OrderedMap<std::string, Json> attributes = tutorial->GetAttributes();
    // Content was not set but its key is still reported, with an empty value, so a field left
    // alone does not drop out of the attributes.
    EXPECT_EQ(attributes.Keys(), (Names{"af_success", "af_content_id", "af_content"}));
    EXPECT_EQ(attributes.At("af_content"), "");
    EXPECT_EQ(tutorial->GetEventName(), "af_tutorial_completion");
}

/// A real-money offer whose product has the tier and pack name given.
Ref<StoreOffer> RealMoneyOffer(std::string packName, std::string tier)
{
    auto offer = New<StoreOffer>();
    offer->isRealMoney = true;
    offer->packName = std::move(packName);
    offer->product = New<StoreProduct>();
    // Read from the offer because the packName parameter has already been moved from.
    offer->product->id = offer->packName;
    offer->product->type = "inapp";
    offer->product->itemtype = "consumable";
    offer->product->tier = std::move(tier);
    offer->product->currency_iso = "EUR";
    // A float, which the purchase test expects to be sent as "0.99" and not with the extra digits
    // it shows when widened to a double.
    offer->product->price = 0.99f;
    return offer;
}

TEST_F(AttributionTest, EachPurchaseIsToldAndTheFirstTwoAndTheStarterPacksApart)
{
    StartTracking();
    IAPModel& iap = Get<IAPModel>();
    // Clears the record before each purchase, so the names returned belong to that purchase alone.
    const auto buy = [&](const Ref<StoreOffer>& offer) {
        Sdk().calls.clear();
        iap.NotifyPurchaseSucceeded({.Offer = offer, .OrderId = "GPA.1", .QorvtransactionId = "TX-1"}, 3);
        return Sdk().Events();
    };
    const Ref<StoreOffer> gold = RealMoneyOffer("gold.crate", "12");
    EXPECT_EQ(buy(gold), (Names{"af_first_purchase", "af_purchase"}));
    // These are the values of af_purchase, the last of the two events sent. Values and keys are
    // compared in order, so the two lists pair up by position.
    EXPECT_EQ(Sdk().lastValues.Values(),
              (Names{"0.99", "inapp", "gold.crate", "consumable", "0.99", "1", "EUR", "GPA.1", "TX-1"}));
    EXPECT_EQ(Sdk().lastValues.Keys(),
              (Names{"af_revenue", "af_content_type", "af_content_id", "af_content", "af_price", "af_quantity",
                     "af_currency", "af_order_id", "af_qorvana_transaction_id"}));
    // "STARTER" in capitals is recognised as well as "starter" below. Tier 16 makes it large, tier
    // 15 further down makes it small, and the _D0 event is there because the player is still on
    // the first day.
    EXPECT_EQ(buy(RealMoneyOffer("Big STARTER offer", "16")),
              (Names{"af_second_purchase", "af_purchase", "af_purchase_starterpack-large",
                     "af_purchase_starterpack-large_D0"}));
    EXPECT_EQ(buy(gold), Names{"af_purchase"});

    player.creationDateTime = Time::LocalNow().AddDays(-2);
    EXPECT_EQ(buy(RealMoneyOffer("starter.small", "15")), (Names{"af_purchase", "af_purchase_starterpack-small"}));
    // A tier that is not a number does not stop the report; the pack is told as small.
    EXPECT_EQ(buy(RealMoneyOffer("starter.odd", "tier one")), (Names{"af_purchase", "af_purchase_starterpack-small"}));
    // Five purchases leave 4, since the first one stores 0.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::PURCHASE_COUNT), 4);
}

TEST_F(AttributionTest, APurchaseBeforeTheStartIsNeitherToldNorKeptForLater)
{
    Get<IAPModel>().NotifyPurchaseSucceeded({.Offer = RealMoneyOffer("gold", "1")}, 1);
    StartTracking();
    EXPECT_TRUE(Sdk().Events().empty());
    // The purchase flow counts it all the same.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::PURCHASE_COUNT, -1), 0);
}

TEST_F(AttributionTest, AwayFromIosTrackingIsAuthorisedAndARequestIsAnsweredAtOnce)
{
    std::vector<AppTrackingTransparencyStatus> answers;
    AppTrackingTransparency::RequestFinished().Add(Delegate<void(AppTrackingTransparencyStatus)>::Unowned(
        [&](AppTrackingTransparencyStatus status) { answers.push_back(status); }));
    const Ref<AppTrackingTransparency> permission = New<AppTrackingTransparency>();
    EXPECT_EQ(permission->GetStatus(), AppTrackingTransparencyStatus::Authorized);
    EXPECT_FALSE(permission->PermissionNeverRequested());
    // A listener added through one instance hears a request made through another.
    New<AppTrackingTransparency>()->RequestAuthorization();
    // No frame is run between the request and this check, so the answer has to arrive within the
    // call.
    EXPECT_EQ(answers, std::vector{AppTrackingTransparencyStatus::Authorized});
}

class IosAttributionTest : public AttributionTest
{
protected:
    // Makes the game take itself for a build running on an iOS device and installs the fake
    // permission, before the test body executes any command.
    IosAttributionTest()
    {
        SharedSymbols& symbols = Global<SharedSymbols>();
        symbols.IS_TARGETING_IOS = true;
        symbols.IS_TARGETING_ANDROID = false;
        symbols.IS_ON_IOS_DEVICE = true;
        symbols.IS_ON_DEVICE = true;
        SetGlobal<IosTrackingPermission>(std::make_unique<FakeIosPermission>());
    }

    static FakeIosPermission& Permission() { return static_cast<FakeIosPermission&>(Global<IosTrackingPermission>()); }

    TrackingModel& tracking = Get<TrackingModel>();
};

TEST_F(IosAttributionTest, ThePlayersAnswerToTheSystemsRequestIsTheConfirmedStatus)
{
    int popupsStarted = 0;
    tracking.iosAttPopupStarted.Bind({&tracking, [&] { ++popupsStarted; }});
    GameAccessor::Execute(ConfirmAttStatusCommand{});
    EXPECT_EQ(Permission().requests, 1);
    EXPECT_EQ(popupsStarted, 1);
    // The request is still open at this point, so the status must not count as confirmed until
    // Answer is called.
    EXPECT_FALSE(tracking.isAttStatusConfirmed);

    Permission().Answer(AppTrackingTransparencyStatus::Denied);
    EXPECT_TRUE(tracking.isAttStatusConfirmed);
    EXPECT_EQ(Get<ApplicationModel>().iOSAttStatus, AppTrackingTransparencyStatus::Denied);
    EXPECT_TRUE(console.Take("Status = Denied"));

    // Answered once, the system is not asked again.
    tracking.isAttStatusConfirmed = false;
    GameAccessor::Execute(ConfirmAttStatusCommand{});
    EXPECT_EQ(Permission().requests, 1);
    EXPECT_TRUE(tracking.isAttStatusConfirmed);
}

TEST_F(IosAttributionTest, WithoutMarketingConsentTheSystemIsNotAskedAndTrackingIsRestricted)
{
    // The second argument is the marketing consent. Without it the command settles the status at
    // once as Restricted, and the permission's request count stays at 0.
    Consent(true, false);
    GameAccessor::Execute(ConfirmAttStatusCommand{});
    EXPECT_EQ(Permission().requests, 0);
    EXPECT_TRUE(tracking.isAttStatusConfirmed);
    EXPECT_EQ(Get<ApplicationModel>().iOSAttStatus, AppTrackingTransparencyStatus::Restricted);
}

} // namespace
} // namespace Halberd
