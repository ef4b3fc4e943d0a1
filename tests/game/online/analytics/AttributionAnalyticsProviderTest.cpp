/*
 * Runs the attribution provider, the receiver of its answers and its link generator against a
 * loopback SDK whose HTTP requests are answered by a script. Calls go out through the provider and
 * are checked as the list of operations the script received. Answers come back through callbacks,
 * which the tests also invoke directly to play failures and unreadable data. Requests and answers
 * need frames to pass, so tests run a few before looking at either. The last test leaves the order
 * of calls to a demonstration component.
 */
#include "game/online/analytics/AttributionAnalyticsProvider.h"

#include "engine/device/Application.h"

#include "game/online/analytics/AnalyticsEventID.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/AnalyticsTestComponent.h"
#include "game/online/analytics/AttributionLinkGenerator.h"
#include "game/online/analytics/AttributionTrackerCallbacks.h"
#include "platform/attribution/LoopbackAttributionSdk.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Halberd {
namespace {

using Testing::ScriptedHttp;

constexpr char SERVICE_URL[] = "http://127.0.0.1:4711/attribution/v1/";
constexpr char ORGANIC[] = R"({"af_status":"Organic","media_source":"organic","orig_cost":"0.0","cost_cents_USD":0})";

class NoDebug final : public IAnalyticsGameDataBroker
{
public:
    bool IsDebugMode() override { return false; }
};

/// The attribution provider, its answers' receiver and its link generator, over the desktop's SDK and a scripted
/// service.
class AttributionAnalyticsProviderTest : public Testing::EngineTest
{
protected:
    AttributionAnalyticsProviderTest()
    {
        // Only "start" and "generateInviteLink" have answers with content. Any other operation
        // succeeds with an empty object, so a new operation needs its own branch if its answer
        // matters.
        http.respond = [](const HttpMessage& request) {
            // Kept as a copy, since the parsed Json is a temporary that ends with this statement.
            const std::string op = Json::Parse(request.body).At("op").AsText();
            if (op == "start") {
                return HttpResponse{.status = 200, .body = ORGANIC};
            }
            if (op == "generateInviteLink") {
                return HttpResponse{.status = 200, .body = R"({"link":"https://invite.example/1"})"};
            }
            return HttpResponse{.status = 200, .body = "{}"};
        };
        // The member initialisers have already run here, so the provider is constructed before
        // this SDK is installed. Its constructor must not depend on it.
        SetGlobal<AttributionSdk>(std::make_unique<LoopbackAttributionSdk>(SERVICE_URL, "installation-1"));
        AttributionAnalyticsProvider::Log().Enable = true;
        AttributionAnalyticsProvider::Process().OnConversionDataReceived =
            [this](bool success, const std::optional<AttributionConversionData>& data) {
                // An answer without data is recorded as the bare flag, such as "false", and one
                // with data as the flag followed by its text.
                conversions.push_back(data ? fmt::format("{} {}", success, data->ToText())
                                           : fmt::format("{}", success));
            };
    }

    /// Each call's operation, with the name of an event.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> calls;
        for (const HttpMessage& message : http.sent) {
            const Json call = Json::Parse(message.body);
            const std::string& op = call.At("op").AsText();
            calls.push_back(op == "sendEvent" ? op + " " + call.At("args").At("name").AsText() : op);
        }
        return calls;
    }

    static AttributionTrackerCallbacks& Receiver() { return *AttributionAnalyticsProvider::Process().callbacks; }

    // Declared ahead of the provider so that the scripted HTTP is in place before the provider is
    // built.
    ScriptedHttp& http = ScriptedHttp::Install();
    Ref<AttributionAnalyticsProvider> provider = New<AttributionAnalyticsProvider>("key", "app");
    NoDebug broker;
    std::vector<std::string> conversions;
};

using Calls = std::vector<std::string>;

TEST_F(AttributionAnalyticsProviderTest, SendsOnlyNamedEventsOnceTrackingHasStartedWithTheirValuesAsText)
{
    // Only event ids with an entry in this map are sent. Marketing has none, so its event below is
    // dropped without a request even though tracking has started.
    AttributionAnalyticsProvider::Process().EventNameMap.Set(AnalyticsEventID::VerifiedIAP, "af_purchase");
    // A blank id counts as no player: the calls below hold no setCustomerUserId, which does appear
    // where the id is "player-1".
    provider->Configure("  ", broker);
    const AnalyticsEvent purchase(
        AnalyticsEventID::VerifiedIAP,
        AnalyticsPayload{{"price", 4.99}, {"count", 2}, {"offer", "STARTER"}, {"gift", nullptr}});
    // Skipped means dropped, not queued. The same event is sent again after the start, and only
    // that one sendEvent shows up.
    provider->SendEvent(purchase);
    EXPECT_EQ(console.Take("[WARN][Halberd::AttributionAnalyticsProvider] Sending event is skipped because "
                           "StartTracking() call has not been made."),
              1);

    provider->StartTracking();
    provider->SendEvent(AnalyticsEvent(AnalyticsEventID::Marketing));
    provider->SendEvent(purchase);
    RunFrames(2);
    // setIsDebug is sent although the broker reports no debug mode, and it comes before init.
    EXPECT_EQ(Sent(), (Calls{"setIsDebug", "init", "start", "sendEvent af_purchase"}));
    const Json values = Json::Parse(http.sent.back().body).At("args").At("values");
    // Numbers become text, so 4.99 turns into "4.99" and 2 into "2". The null gift keeps its key
    // with an empty string instead of being left out.
    EXPECT_EQ(values, Json::Parse(R"({"price":"4.99","count":"2","offer":"STARTER","gift":""})"));
    EXPECT_TRUE(provider->IsTrackingEnabled());

    // The start's answer is the install's attribution, which reaches the game.
    EXPECT_EQ(conversions, Calls{"true IsOrganicInstall: true, Campaign: , MediaSource: organic, CostCentsUSD: 0, "
                                 "CostOriginal: 0"});
    EXPECT_TRUE(Receiver().IsOrganicInstall());
    EXPECT_EQ(Receiver().ConversionDataString, ORGANIC);
}

TEST_F(AttributionAnalyticsProviderTest, AnUnreadableConversionLeavesTheLastOneAndDeepLinksReachTheGame)
{
    Receiver().onConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"spring","orig_cost":"1.5",
        "cost_cents_USD":"150"})");
    // This one says Organic, but "free" is not a number, so none of it is taken over. The game is
    // still called with success and the previous data, and IsOrganicInstall() stays false.
    Receiver().onConversionDataSuccess(R"({"af_status":"Organic","orig_cost":"free"})");
    EXPECT_EQ(console.Take("The conversion info cannot be read: The conversion's 'orig_cost' is not a number"), 1);
    // A reported failure differs from unreadable data: the game hears false and gets no data,
    // while the receiver keeps what it last read.
    Receiver().onConversionDataFail("offline");
    EXPECT_EQ(conversions, (Calls{"true IsOrganicInstall: false, Campaign: spring, MediaSource: , CostCentsUSD: 150, "
                                  "CostOriginal: 1.5",
                                  "true IsOrganicInstall: false, Campaign: spring, MediaSource: , CostCentsUSD: 150, "
                                  "CostOriginal: 1.5",
                                  "false"}));
    EXPECT_FALSE(Receiver().IsOrganicInstall());

    std::vector<std::string> links;
    AttributionAnalyticsProvider::Process().OnDeepLinkDataReceived =
        [&](bool success, const std::optional<AttributionDeepLinkData>& data) {
            links.push_back(data ? fmt::format("{} {}", success, data->ToText()) : fmt::format("{}", success));
        };
    Receiver().onAppOpenAttribution(R"({"link":"halberd://squad","deep_link_value":"squad"})");
    // Valid JSON but not an object, so no link can be read from it. The previous link is relayed
    // again, which is why it appears twice below.
    Receiver().onAppOpenAttribution("[1]");
    Receiver().onAppOpenAttributionFailure("no link");
    EXPECT_EQ(console.Take("parsed to nothing"), 0) << "a warning is written only while the logger is enabled";
    const std::string link = "true FullLink: halberd://squad, FallbackUrl: , DeepLinkValue: squad, ShortURL: ";
    EXPECT_EQ(links, (Calls{link, link, "false"}));
}

TEST_F(AttributionAnalyticsProviderTest, AnInvitationLinkAnswersItsCallbackOnce)
{
    provider->Configure("player-1", broker);
    AttributionLinkGenerator& generator = *AttributionAnalyticsProvider::Process().generator;
    std::vector<std::string> answers;
    const auto record = [&](bool success, const std::optional<std::string>& link) {
        answers.push_back(fmt::format("{} {}", success, link.value_or("none")));
    };
    generator.GenerateLink({{"guild", "Tidewatch"}}, record);
    RunFrames(2);
    EXPECT_EQ(Json::Parse(http.sent.back().body).At("args").At("customData").At("guild"), "Tidewatch");

    // The callback is put in place by hand to play a request still waiting for its answer. The
    // first failure uses it up and the second finds nobody to call, so only one "false none" is
    // recorded.
    generator.StoredCallback = record;
    generator.onInviteLinkGeneratedFailure("refused");
    generator.onInviteLinkGeneratedFailure("refused again");
    EXPECT_EQ(answers, (Calls{"true https://invite.example/1", "false none"}));
    // No "start" is in the list: a link can be generated after Configure() alone, without tracking
    // having started.
    EXPECT_EQ(Sent(), (Calls{"setIsDebug", "init", "setCustomerUserId", "generateInviteLink"}));
}

TEST_F(AttributionAnalyticsProviderTest, TheDemonstrationRunsTheLibraryInItsOrder)
{
    SceneObject& object = SceneObject::Create("AnalyticsDemo");
    // Adding the component is all the test does; the component makes the calls itself within the
    // frames that follow.
    AnalyticsTestComponent& demo = object.AddComponent<AnalyticsTestComponent>();
    RunFrames(3);
    EXPECT_EQ(Sent(), (Calls{"setIsDebug", "init", "setCustomerUserId", "start", "sendEvent data.event.name",
                             "sendEvent another.data.event.name"}));
    const Json session = Json::Parse(http.sent.back().body).At("args").At("values");
    EXPECT_EQ(session, Json::Parse(R"({"playerProgress":"3","abTesting":"B","source":"AnalyticsTestComponent"})"));
    // The install is marked as tracked although the list above has no call for it, so this
    // provider sends nothing of its own for an install.
    EXPECT_TRUE(demo.Manager()->isInstallTracked);

    // Its manager is told to store what is unsent at a pause and at the quit.
    AnalyticsManager::Log().Enable = true;
    Global<Application>().NotifyPauseChanged(true);
    Global<Application>().NotifyPauseChanged(false);
    Global<Application>().NotifyQuit();
    RunFrames();
    // Three notifications give two messages: the pause and the quit each ask for a store, and the
    // return from the pause does not.
    EXPECT_EQ(console.Take("Instructing providers to store unsent events to the device memory."), 2);
}

} // namespace
} // namespace Halberd
