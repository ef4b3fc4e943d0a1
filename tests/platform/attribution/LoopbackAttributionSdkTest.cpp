/*
 * Drives LoopbackAttributionSdk against a scripted HTTP service and judges it by what leaves for
 * the service and what reaches the console. The fixture's answer function stands for the service,
 * and a test may replace it midway to make the service fail. Sent() turns the recorded request
 * bodies into a list of operation names, so a test compares one list to check order, omission and
 * repetition together. Callbacks and failure warnings are checked after RunFrames.
 */
#include "platform/attribution/LoopbackAttributionSdk.h"

#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Testing {
namespace {

constexpr char SERVICE_URL[] = "http://127.0.0.1:4711/attribution/v1/";

class LoopbackAttributionSdkTest : public EngineTest
{
protected:
    LoopbackAttributionSdkTest()
    {
        // A success by default. The body matters too: the conversion callback is later expected to
        // be told exactly this "{}".
        http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    }

    /// The operations sent, in order.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> operations;
        for (const HttpMessage& message : http.sent) {
            operations.push_back(Json::Parse(message.body).At("op").AsText());
        }
        return operations;
    }

    // Members are initialised in the order declared, so the scripted HTTP is installed before the
    // sdk is built, and both exist when the constructor's body sets the answer.
    ScriptedHttp& http = ScriptedHttp::Install();
    LoopbackAttributionSdk sdk{SERVICE_URL, "installation-1"};
};

TEST_F(LoopbackAttributionSdkTest, SendsEachCallInOrderAsOneRecord)
{
    sdk.SetMinTimeBetweenSessions(500);
    sdk.Init("key", "app");
    sdk.Start();
    sdk.SetCustomerUserId("kelva");
    sdk.SendEvent("af_kelva_info", {{"kelva_id", "kelva"}});
    RunFrames();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"setMinTimeBetweenSessions", "init", "start", "setCustomerUserId",
                                                "sendEvent"}));
    const Json event = Json::Parse(http.sent.back().body);
    EXPECT_EQ(http.sent.back().url, std::string(SERVICE_URL) + "calls");
    EXPECT_EQ(event.At("installation"), "installation-1");
    EXPECT_EQ(event.At("args").At("name"), "af_kelva_info");
    EXPECT_EQ(event.At("args").At("values").At("kelva_id"), "kelva");
}

TEST_F(LoopbackAttributionSdkTest, WhileStoppedNeitherEventsNorTheCustomerIdLeave)
{
    sdk.Init("key", "app");
    sdk.Start();
    sdk.Stop(true);
    sdk.SetCustomerUserId("kelva");
    sdk.SendEvent("af_iap_shop_visit", {});
    sdk.Stop(false);
    sdk.SendEvent("af_iap_shop_visit", {});
    // Both changes of the stop state are reported themselves. The customer id set in between is
    // not sent later by Stop(false), and of the two events only the second appears.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"init", "start", "stop", "stop", "sendEvent"}));
}

TEST_F(LoopbackAttributionSdkTest, BeforeItsInitialisationItDropsWhatItIsGivenWithAWarning)
{
    sdk.Start();
    sdk.SendEvent("af_iap_shop_visit", {});
    EXPECT_TRUE(http.sent.empty());
    // One warning for Start and one for SendEvent.
    EXPECT_EQ(console.Take("it is not initialised"), 2);
}

TEST_F(LoopbackAttributionSdkTest, ACustomerIdGivenEarlyGoesWithTheInitialisationAndTheStartTellsTheConversion)
{
    std::vector<std::string> told;
    const auto tell = [&](std::string prefix) {
        // The prefix is copied into the callback because it is a parameter that ends with this
        // call, while told outlives the callbacks' use and is captured by reference.
        return Delegate<void(const std::string&)>{
            &sdk, [&told, prefix](const std::string& text) { told.push_back(prefix + text); }};
    };
    sdk.SetCustomerUserId("kelva");
    sdk.Init("key", "app", {.onConversionDataSuccess = tell("conversion "), .onConversionDataFail = tell("failed ")});
    sdk.Start();
    RunFrames(2);
    // The id was set first but is held back until Init, so it follows "init" and still precedes
    // "start".
    EXPECT_EQ(Sent(), (std::vector<std::string>{"init", "setCustomerUserId", "start"}));
    EXPECT_EQ(told, std::vector<std::string>{"conversion {}"});

    std::vector<std::string> links;
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 503}; };
    sdk.GenerateInviteLink({{"guild", "Tidewatch"}}, {&sdk, [&links](bool success, const std::string& text) {
                                                          links.push_back((success ? "link " : "failed ") + text);
                                                      }});
    sdk.Start();
    RunFrames(2);
    EXPECT_EQ(links, std::vector<std::string>{"failed status 503"});
    // The second Start asks for the conversion again, and with the service now answering 503 it
    // ends in the failure callback.
    EXPECT_EQ(told.back(), "failed status 503");
    // One warning for the invite link and one for the second Start.
    EXPECT_EQ(console.Take("did not take a call (status 503)"), 2);
}

TEST_F(LoopbackAttributionSdkTest, AServiceThatFailsIsWorthAWarningOnly)
{
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 500}; };
    sdk.Init("key", "app");
    RunFrames(2);
    EXPECT_TRUE(console.Take("did not take a call (status 500)"));
}

} // namespace
} // namespace Testing
