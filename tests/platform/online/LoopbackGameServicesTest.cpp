/*
 * Checks signing in, reporting and loading achievements against a scripted service that chooses
 * its answer by the address asked. Answers reach the callbacks as frames run, so a test makes its
 * calls, runs frames and then compares what the callbacks gathered. To play a refusal or a silent
 * service, a test replaces the answering function that the fixture installed.
 */
#include "platform/online/LoopbackGameServices.h"

#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Testing {
namespace {

constexpr char SERVICE_URL[] = "http://127.0.0.1:4711/platform/v1/";

// Holds an e-mail address and an authorisation code although the fixture asks for the identity
// token alone, so that a test can see them being left out.
constexpr char SIGNED_IN[] = R"({"userId": "P1", "displayName": "Commander P1", "email": "p1@players.example",
    "idToken": "token-1", "authCode": "code-1", "imageUrl": "http://127.0.0.1:4711/platform/v1/players/P1/image.png"})";

class LoopbackGameServicesTest : public EngineTest
{
protected:
    LoopbackGameServicesTest()
    {
        http.respond = [](const HttpMessage& request) {
            if (request.url.ends_with("signin")) {
                return HttpResponse{.status = 200, .body = SIGNED_IN};
            }
            // The question mark matches only an address with a query, as loading the achievements
            // uses. What matches neither test gets the plain success below.
            if (request.url.find("achievements?") != std::string::npos) {
                return HttpResponse{.status = 200, .body = R"([{"id": "ACH_DRILL", "percent": 42.86}])"};
            }
            return HttpResponse{.status = 200, .body = R"({"success": true})"};
        };
        services.Initialize("app", "client", {.idToken = true});
    }

    /// Each outcome of the sign-ins, with its message.
    std::vector<std::string> SignIn()
    {
        // Outcomes pile up over the sign-ins of a test, so the latest is at the back. A success
        // without a message gives "yes " with its trailing space.
        services.Authenticate({&services, [this](bool success, const std::string& message) {
                                   outcomes.push_back((success ? "yes " : "no ") + message);
                               }});
        RunFrames(2);
        return outcomes;
    }

    ScriptedHttp& http = ScriptedHttp::Install();
    LoopbackGameServices services{SERVICE_URL, "installation-1"};
    std::vector<std::string> outcomes;
};

TEST_F(LoopbackGameServicesTest, ASignInHandsOverOnlyWhatWasAskedForAndReportsCarryItsToken)
{
    EXPECT_EQ(SignIn(), (std::vector<std::string>{"yes "}));
    ASSERT_TRUE(services.IsAuthenticated());
    EXPECT_EQ(Json::Parse(http.sent.at(0).body).At("installation"), "installation-1");
    const GameServices::SignedInPlayer& player = services.Player();
    EXPECT_EQ(player.userId, "P1");
    EXPECT_EQ(player.displayName, "Commander P1");
    EXPECT_EQ(player.idToken, "token-1");
    EXPECT_EQ(player.email, "");
    EXPECT_EQ(player.authCode, "");

    std::vector<bool> results;
    // The callbacks write to locals of this test by reference, so the frames that run them have to
    // come before it ends.
    services.ReportProgress("ACH_DRILL", 42.86f, {&services, [&](bool success) { results.push_back(success); }});
    std::vector<GameServices::AchievementProgress> loaded;
    services.LoadAchievements({&services, [&](const std::vector<GameServices::AchievementProgress>& achievements) {
                                   loaded = achievements;
                               }});
    RunFrames(2);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // Request 0 was the sign-in, and the report was made before the loading, so it is request 1.
    const Json report = Json::Parse(http.sent.at(1).body);
    EXPECT_EQ(report.At("userId"), "P1");
    EXPECT_EQ(report.At("idToken"), "token-1");
    // Compared as floats, because 42.86f widened to double is not the double 42.86.
    EXPECT_FLOAT_EQ(static_cast<float>(report.At("percent").AsDouble()), 42.86f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id, "ACH_DRILL");
    EXPECT_FLOAT_EQ(loaded[0].percent, 42.86f);
}

TEST_F(LoopbackGameServicesTest, ARefusalOrNoAnswerFailsTheSignInAndKeepsThePlayerOfTheLastOne)
{
    // Succeeds with the fixture's answers, so that there is a player to be kept when the next one
    // fails.
    SignIn();
    http.respond = [](const HttpMessage&) {
        return HttpResponse{.status = 403, .body = R"({"message": "The player did not sign in"})"};
    };
    EXPECT_EQ(SignIn().back(), "no The player did not sign in");
    EXPECT_FALSE(services.IsAuthenticated());
    // The player outlasts the failure, so a filled Player() does not show that someone is signed
    // in; IsAuthenticated() does.
    EXPECT_EQ(services.Player().userId, "P1");

    http.respond = [](const HttpMessage&) { return HttpResponse{.outcome = HttpOutcome::NO_ANSWER}; };
    // Without an answer there is no message from the service to pass on, so the callback gets a
    // fixed text.
    EXPECT_EQ(SignIn().back(), std::string("no ") + LoopbackGameServices::NO_ANSWER);
}

TEST_F(LoopbackGameServicesTest, WithoutASignInNothingIsReportedAndEveryCallbackStillComes)
{
    std::vector<bool> results;
    services.UnlockAchievement("ACH_DRILL", {&services, [&](bool success) { results.push_back(success); }});
    services.ReportScore("BOARD", 12, {&services, [&](bool success) { results.push_back(success); }});
    bool isLoaded = false;
    services.LoadAchievements({&services, [&](const std::vector<GameServices::AchievementProgress>& achievements) {
                                   isLoaded = achievements.empty();
                               }});
    // No frame has run: without a player the callbacks come within the calls themselves. isLoaded
    // turns true only if the callback came and its list was empty.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(isLoaded);
    EXPECT_TRUE(http.sent.empty());
}

} // namespace
} // namespace Testing
