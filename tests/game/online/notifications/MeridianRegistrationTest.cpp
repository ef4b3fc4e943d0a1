/*
 * Registers a push token with a scripted back end and checks the address that is built and the
 * text handed to the callback. The fixture sets one host per environment, and Register makes the
 * call, runs a few frames and returns both results. The token may be missing, and then neither a
 * request nor a callback follows.
 */
#include "game/online/notifications/MeridianRegistration.h"

#include "game/data/application/DeploymentSettings.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Halberd {
namespace {

using Testing::ScriptedHttp;
using Environment = MeridianRegistration::Environment;

/// The push token's registration against a scripted back end.
class MeridianRegistrationTest : public Testing::EngineTest
{
protected:
    MeridianRegistrationTest()
    {
        Global<DeploymentSettings>().meridianProductionHost = "prod.example";
        Global<DeploymentSettings>().meridianDevelopmentHost = "dev.example";
    }

    /// The address registered, and what the callback got.
    std::pair<std::string, std::vector<std::string>>
    Register(std::optional<std::string> token, Environment env,
             std::optional<MeridianRegistration::OptionalParameters> parameters = {})
    {
        // Collecting the answers in a list shows how often the callback ran as well as what it
        // got.
        std::vector<std::string> answers;
        MeridianRegistration::RegisterNotificationToken(
            token, "device-1", "780", env, [&](std::string answer) { answers.push_back(answer); },
            std::move(parameters));
        // Runs a fixed number of frames instead of waiting for an answer, because a missing token
        // never brings one.
        RunFrames(3);
        return {http.sent.empty() ? "" : http.sent.back().url, answers};
    }

    ScriptedHttp& http = ScriptedHttp::Install();
};

TEST_F(MeridianRegistrationTest, TheAddressCarriesTheDeviceTheProductTheDetailsThatAreSetAndTheTokenLast)
{
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = R"({"device":{}})"}; };
    // The base address without an argument is that of the production host.
    EXPECT_EQ(MeridianRegistration::baseUrl(), "https://prod.example/profile/?action=register");
    const auto [url, answers] = Register("token-1", Environment::Prod);
    EXPECT_EQ(url, "https://prod.example/profile/?action=register&deviceuid=device-1&productid=780&gcm_regid=token-1");
    EXPECT_EQ(answers, std::vector<std::string>{R"({"device":{}})"});
    EXPECT_EQ(*FindHeader(http.sent.back().headers, "Content-Type"), "text/string");
    EXPECT_TRUE(http.sent.back().body.empty());

    MeridianRegistration::OptionalParameters lang;
    // Only a detail that is set adds a field, and it goes between the product and the token.
    lang.Lang = "fr";
    EXPECT_EQ(
        Register("token-1", Environment::Dev, lang).first,
        "https://dev.example/profile/?action=register&deviceuid=device-1&productid=780&lang=fr&gcm_regid=token-1");

    // A value cannot add a field of its own.
    MeridianRegistration::OptionalParameters details;
    details.Name = "Ada & co";
    details.Email = "ada@example.com";
    details.OsModel = "x";
    // The fields follow an order of their own, not that of the assignments: the model was set last
    // but comes first.
    EXPECT_EQ(details.getUrlParts(), "&os_model=x&name=Ada%20%26%20co&email=ada%40example.com");
    // The token's "&" and "=" become %26 and %3D, so it stays one value.
    EXPECT_EQ(Register("a&gcm_regid=b", Environment::Prod).first,
              "https://prod.example/profile/?action=register&deviceuid=device-1&productid=780"
              "&gcm_regid=a%26gcm_regid%3Db");
}

TEST_F(MeridianRegistrationTest, ARefusalReachesTheCallbackAsItsBodyAndAMissingTokenSendsNothing)
{
    // A refusal is not turned into an error of its own: the callback gets the body as it would on
    // success.
    http.Answer(R"({"error":"unknown_product"})", 403);
    EXPECT_EQ(Register("token-1", Environment::Prod).second,
              std::vector<std::string>{R"({"error":"unknown_product"})"});

    // Forgets the first request, so that the empty list speaks for the second call alone.
    http.sent.clear();
    const auto [url, answers] = Register(std::nullopt, Environment::Prod);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace Halberd
