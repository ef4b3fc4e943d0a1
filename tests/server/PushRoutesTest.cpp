#include "server/routes/PushRoutes.h"

#include "server/Refusals.h"
#include "support/Throws.h"
#include "support/game/ServedGameTest.h"

#include <future>

namespace GameServer {
namespace {

HttpMessage Post(std::string path, const Json& body)
{
    return {.method = HttpMethod::POST, .url = std::string(PushRoutes::PREFIX) + path, .body = body.ToText()};
}

HttpMessage Get(const std::string& pathAndQuery)
{
    return {.method = HttpMethod::GET, .url = std::string(PushRoutes::PREFIX) + pathAndQuery};
}

std::string Register(PushRoutes& push, std::string installation)
{
    const HttpResponse answer = push.Serve(Post("register", Json::Members{{"installation", std::move(installation)}}));
    return Json::Parse(answer.body).At("token").AsText();
}

Json Poll(PushRoutes& push, const std::string& token, int after, int wait)
{
    return Json::Parse(push.Serve(Get(fmt::format("messages?token={}&after={}&wait={}", token, after, wait))).body);
}

TEST(PushRoutesTest, AnInstallationKeepsItsTokenAndGetsOnlyItsOwnMessages)
{
    PushRoutes push;
    const std::string mine = Register(push, "A");
    EXPECT_EQ(Register(push, "A"), mine);
    const std::string theirs = Register(push, "B");
    EXPECT_NE(theirs, mine);

    push.Push(mine, Json::Members{{"Enum_Id", "X"}}, Json::Members{{"title", "T"}, {"body", "B"}});
    push.Push(theirs, Json::Members{{"title", "Other"}}, nullptr);
    push.Push(mine, Json::Members{{"title", "Second"}}, nullptr);

    const Json all = Poll(push, mine, 0, 0);
    ASSERT_EQ(all.AsArray().size(), 2u);
    EXPECT_EQ(all.AsArray().at(0).At("data").At("Enum_Id"), "X");
    EXPECT_EQ(all.AsArray().at(0).At("notification").At("body"), "B");
    EXPECT_TRUE(all.AsArray().at(1).At("notification").IsNull());
    const int64_t first = all.AsArray().at(0).At("seq").AsInt64();
    EXPECT_EQ(Poll(push, mine, static_cast<int>(first), 0).AsArray().size(), 1u);
}

TEST(PushRoutesTest, AHeldPollIsAnsweredByTheNextMessageOrByTheServersEnd)
{
    PushRoutes push;
    const std::string token = Register(push, "A");
    auto held = std::async(std::launch::async, [&] { return Poll(push, token, 0, PushRoutes::MAX_HOLD_SECONDS); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    push.Push(token, Json::Members{{"title", "Now"}}, nullptr);
    EXPECT_EQ(held.get().AsArray().size(), 1u);

    auto released = std::async(std::launch::async, [&] { return Poll(push, token, 1, PushRoutes::MAX_HOLD_SECONDS); });
    EXPECT_EQ(released.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    push.Release();
    ASSERT_EQ(released.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(released.get().AsArray().empty());
}

TEST(PushRoutesTest, AnUnknownTokenOrAMalformedRequestIsRefused)
{
    PushRoutes push;
    const std::string token = Register(push, "A");
    EXPECT_THROW(push.Serve(Get("messages?token=forged&after=0&wait=0")), RequestError);
    EXPECT_THROW(push.Push("forged", Json::Members(), nullptr), RequestError);
    EXPECT_THROW(push.Serve(Post("register", Json::Members())), RequestError);
    EXPECT_THROW(push.Serve({.method = HttpMethod::POST, .url = "/push/v1/register", .body = "{"}), RequestError);
    EXPECT_THROW(push.Serve(Get("nothing")), RequestError);

    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "news"}, {"subscribe", true}}));
    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "war"}, {"subscribe", true}}));
    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "news"}, {"subscribe", false}}));
    EXPECT_EQ(push.Topics(token), std::vector<std::string>{"war"});
}

class PushRegistrationTest : public Testing::ServedGameTest
{
};

TEST_F(PushRegistrationTest, ThePlayersLastTokenIsKept)
{
    Connect();
    EXPECT_EQ(Perform("meridian.register", {{"token", "first"}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
    EXPECT_EQ(Perform("meridian.register", {{"token", "second"}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
    EXPECT_EQ(Saved().pushToken, "second");
    EXPECT_NE(Perform("meridian.register", {{"token", ""}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
}

} // namespace
} // namespace GameServer
