/*
 * Puts the push service to the test twice over: by calls on a PushRoutes object held in a
 * PushService, and over HTTP to a running server through an httplib client. Registering an
 * installation yields a token, and that token is the key to messages, polls and topics, so the
 * tests register first. A poll answers with the messages after a given sequence number, or is held
 * until one comes, its time ends or the service is released. The served tests fill the service to
 * its bounds and look at who is refused, who gives way and what is kept. The last test concerns
 * the token that a player's record keeps.
 */
#include "server/routes/PushRoutes.h"

#include "server/Refusals.h"
#include "server/http/HttpListener.h"
#include "server/http/Responses.h"
#include "server/routes/PushRegistrationRoutes.h"
#include "support/Never.h"
#include "support/Throws.h"
#include "support/game/ServedGameTest.h"

#include <future>
#include <httplib.h>
#include <thread>
#include <variant>

namespace GameServer {
namespace {

// The path carries no leading slash, since PREFIX already ends in one: "register" becomes
// "/push/v1/register".
HttpMessage Post(std::string path, const Json& body)
{
    return {.method = HttpMethod::POST, .url = std::string(PushRoutes::PREFIX) + path, .body = body.ToText()};
}

HttpMessage Get(const std::string& pathAndQuery)
{
    return {.method = HttpMethod::GET, .url = std::string(PushRoutes::PREFIX) + pathAndQuery};
}

/// The push service's routes, and the polls that a listener of their own holds.
struct PushService
{
    // A bound of 1 lets a single held poll fill the service, which is how a test learns through
    // IsFull() that a poll on another thread has begun.
    explicit PushService(size_t mostHeld = HttpListener::MOST_HELD_POLLS) : polls(mostHeld) {}

    HttpResponse Serve(const HttpMessage& request) { return routes.Serve(request, polls); }

    /// Whether a poll holds each place there is.
    bool IsFull() { return !HeldPolls::Hold(polls).IsHeld(); }

    PushRoutes routes;
    HeldPolls polls;
};

std::string Register(PushService& push, std::string installation)
{
    const HttpResponse answer = push.Serve(Post("register", Json::Members{{"installation", std::move(installation)}}));
    return Json::Parse(answer.body).At("token").AsText();
}

// Asks for messages whose sequence number is above `after`. A `wait` of 0 answers at once, even
// with nothing to give; a longer one, in seconds, lets the service hold the request, so such a
// call belongs on a thread of its own.
Json Poll(PushService& push, const std::string& token, int after, int wait)
{
    return Json::Parse(push.Serve(Get(fmt::format("messages?token={}&after={}&wait={}", token, after, wait))).body);
}

TEST(PushRoutesTest, AnInstallationKeepsItsTokenAndGetsOnlyItsOwnMessages)
{
    PushService push;
    const std::string mine = Register(push, "A");
    EXPECT_EQ(Register(push, "A"), mine);
    const std::string theirs = Register(push, "B");
    EXPECT_NE(theirs, mine);

    push.routes.Push(mine, Json::Members{{"Enum_Id", "X"}}, Json::Members{{"title", "T"}, {"body", "B"}});
    // Goes to the other token between the two messages for the first, so a mix-up would show in
    // the count below.
    push.routes.Push(theirs, Json::Members{{"title", "Other"}}, nullptr);
    push.routes.Push(mine, Json::Members{{"title", "Second"}}, nullptr);

    const Json all = Poll(push, mine, 0, 0);
    ASSERT_EQ(all.AsArray().size(), 2u);
    EXPECT_EQ(all.AsArray().at(0).At("data").At("Enum_Id"), "X");
    EXPECT_EQ(all.AsArray().at(0).At("notification").At("body"), "B");
    EXPECT_TRUE(all.AsArray().at(1).At("notification").IsNull());
    const int64_t first = all.AsArray().at(0).At("seq").AsInt64();
    // Naming the first message's number as seen leaves just the second.
    EXPECT_EQ(Poll(push, mine, static_cast<int>(first), 0).AsArray().size(), 1u);
}

TEST(PushRoutesTest, AHeldPollIsAnsweredByTheNextMessageOrByTheServersEnd)
{
    PushService push;
    const std::string token = Register(push, "A");
    // Nothing has been pushed yet, so this poll has to be held. The service is declared before the
    // future, whose destructor waits for the thread, so the thread never outlives what it refers
    // to.
    auto held = std::async(std::launch::async, [&] { return Poll(push, token, 0, PushRoutes::MAX_HOLD_SECONDS); });
    // Still unanswered after a tenth of a second, the poll is held and was not given an empty list
    // at once.
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    push.routes.Push(token, Json::Members{{"title", "Now"}}, nullptr);
    EXPECT_EQ(held.get().AsArray().size(), 1u);

    // A poll of another service, held as long and from before, shows that the released one did not wait for its hold.
    PushService other(1);
    const std::string otherToken = Register(other, "B");
    auto stillHeld =
        std::async(std::launch::async, [&] { return Poll(other, otherToken, 0, PushRoutes::MAX_HOLD_SECONDS); });
    // The release proves something only if the other poll began its hold first, so wait until it
    // takes the single place.
    while (!other.IsFull()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Message 1 was delivered above. Asking from 0 again would return it at once and hold nothing.
    auto released = std::async(std::launch::async, [&] { return Poll(push, token, 1, PushRoutes::MAX_HOLD_SECONDS); });
    EXPECT_EQ(released.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    push.routes.Release();
    ASSERT_EQ(released.wait_for(Testing::NEVER), std::future_status::ready);
    EXPECT_TRUE(released.get().AsArray().empty());
    // A wait of zero just asks for the state. This poll began earlier with the same hold, so the
    // released one cannot have ended by running out of time.
    EXPECT_EQ(stillHeld.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The future of std::async waits for its thread when destroyed; without this release the test
    // would sit out the rest of the hold.
    other.routes.Release();
}

TEST(PushRoutesTest, AnUnknownTokenOrAMalformedRequestIsRefused)
{
    PushService push;
    const std::string token = Register(push, "A");
    // With no listener between, a refusal reaches the caller as an exception, not as a status.
    EXPECT_THROW(push.Serve(Get("messages?token=forged&after=0&wait=0")), RequestError);
    EXPECT_THROW(push.routes.Push("forged", Json::Members(), nullptr), RequestError);
    EXPECT_THROW(push.Serve(Post("register", Json::Members())), RequestError);
    // Written by hand because Post() takes a Json value and could not send a body that breaks off.
    EXPECT_THROW(push.Serve({.method = HttpMethod::POST, .url = "/push/v1/register", .body = "{"}), RequestError);
    EXPECT_THROW(push.Serve(Get("nothing")), RequestError);

    // Two subscriptions and one withdrawal: "news" comes and goes, and "war" stays.
    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "news"}, {"subscribe", true}}));
    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "war"}, {"subscribe", true}}));
    push.Serve(Post("topics", Json::Members{{"token", token}, {"topic", "news"}, {"subscribe", false}}));
    EXPECT_EQ(push.routes.Topics(token), std::vector<std::string>{"war"});
}

/// An installation's token, or the status of the refusal.
using Registration = std::variant<std::string, int>;

/// Installations speak to the push service through the server's socket.
class PushServedTest : public Testing::ServedGameTest
{
protected:
    httplib::Result Post(const std::string& path, const Json& body)
    {
        return _client.Post(std::string(PushRoutes::PREFIX) + path, body.ToText(), "application/json");
    }

    // Gives the token on success, otherwise the status, with 0 when no answer came at all.
    // Comparing two Registrations checks both which kind they are and the value.
    Registration Register(const std::string& installation)
    {
        const httplib::Result answer = Post("register", Json::Members{{"installation", installation}});
        if (!answer || answer->status != HttpCodes::OK) {
            return answer ? answer->status : 0;
        }
        return Json::Parse(answer->body).At("token").AsText();
    }

    int Subscribe(const std::string& token, const std::string& topic)
    {
        const httplib::Result answer =
            Post("topics", Json::Members{{"token", token}, {"topic", topic}, {"subscribe", true}});
        return answer ? answer->status : 0;
    }

    /// The messages waiting for the token.
    Json Messages(const std::string& token)
    {
        // Gives a null Json when the poll is refused or unanswered. A served poll with no messages
        // is an empty array, so IsArray() tells the two apart.
        const httplib::Result answer =
            _client.Get(fmt::format("{}messages?token={}&after=0&wait=0", PushRoutes::PREFIX, token));
        return answer && answer->status == HttpCodes::OK ? Json::Parse(answer->body) : Json();
    }

private:
    // httplib::Client takes scheme, host and port without a path, so the last character of the
    // server's address is cut off.
    httplib::Client _client{Server().Url().substr(0, Server().Url().size() - 1)};
};

/// Past the bound of installations that have all polled a new one is refused; those registered keep their tokens,
/// and still reach them.
TEST_F(PushServedTest, InstallationsAreBoundedAndThoseRegisteredKeepTheirTokens)
{
    // One byte over the longest name allowed. This refusal must use up no place, or the loop below
    // would fail at its last step.
    EXPECT_EQ(Register(std::string(PushRoutes::MAX_INSTALLATION_BYTES + 1, 'i')), Registration(BAD_REQUEST));
    std::vector<std::string> tokens;
    for (int installation = 0; installation < PushRoutes::MAX_INSTALLATIONS; ++installation) {
        const auto token = Register(fmt::format("installation-{}", installation));
        ASSERT_TRUE(std::holds_alternative<std::string>(token)) << installation;
        tokens.push_back(std::get<std::string>(token));
        // The poll is what protects an installation from giving way. Without it the newcomer below
        // would be let in at the cost of an older one.
        ASSERT_TRUE(Messages(tokens.back()).IsArray()) << installation;
    }
    EXPECT_EQ(Register("newcomer"), Registration(TOO_MANY_REQUESTS));
    // A known name asks for no new place, so it is answered even when the service is full.
    EXPECT_EQ(Register("installation-0"), Registration(tokens.front()));

    Server().Push().Push(tokens.back(), Json::Members{{"title", "Still here"}}, nullptr);
    // Messages() asks from 0 each time, and reading does not remove a message, so the next poll
    // sees it again.
    ASSERT_TRUE(Messages(tokens.back()).IsArray());
    EXPECT_EQ(Messages(tokens.back()).AsArray().size(), 1u);
    Connect();
}

/// A flood of installations that never poll gives way, the oldest first, to a newcomer, and takes nothing from one
/// that polls: its token, topics and messages stay.
TEST_F(PushServedTest, InstallationsThatNeverPolledGiveWayToANewcomer)
{
    const std::string honest = std::get<std::string>(Register("honest"));
    // Has to come before the flood: an installation that has not polled yet could be pushed out
    // like the rest.
    ASSERT_TRUE(Messages(honest).IsArray());
    ASSERT_EQ(Subscribe(honest, "guild"), HttpCodes::OK);
    std::vector<std::string> flood;
    // The honest one holds a place too, so at most MAX_INSTALLATIONS - 1 of the flood fit beside
    // it, and the earliest are pushed out before the loop ends.
    for (int installation = 0; installation < PushRoutes::MAX_INSTALLATIONS + 100; ++installation) {
        const auto token = Register(fmt::format("flood-{}", installation));
        ASSERT_TRUE(std::holds_alternative<std::string>(token)) << installation;
        flood.push_back(std::get<std::string>(token));
    }
    const auto newcomer = Register("newcomer");
    ASSERT_TRUE(std::holds_alternative<std::string>(newcomer));
    EXPECT_TRUE(Messages(std::get<std::string>(newcomer)).IsArray());

    EXPECT_EQ(Register("honest"), Registration(honest));
    EXPECT_EQ(Server().Push().Topics(honest), std::vector<std::string>{"guild"});
    Server().Push().Push(honest, Json::Members{{"title", "Still here"}}, nullptr);
    EXPECT_EQ(Messages(honest).AsArray().size(), 1u);
    // The oldest of the flood lost its token, so its poll is refused and gives null, while the
    // latest is still served.
    EXPECT_TRUE(Messages(flood.front()).IsNull());
    EXPECT_TRUE(Messages(flood.back()).IsArray());
    Connect();
}

/// Past a token's bound of topics a new subscription is refused, and those made before stay.
TEST_F(PushServedTest, ATokensTopicsAreBoundedAndThoseSubscribedStay)
{
    const std::string token = std::get<std::string>(Register("installation"));
    // One byte over the longest topic allowed; the refusal leaves the token's full allowance for
    // the loop below.
    EXPECT_EQ(Subscribe(token, std::string(PushRoutes::MAX_TOPIC_BYTES + 1, 't')), BAD_REQUEST);
    std::vector<std::string> topics;
    for (int topic = 0; topic < PushRoutes::MAX_TOPICS_OF_ONE; ++topic) {
        topics.push_back(fmt::format("topic-{}", topic));
        ASSERT_EQ(Subscribe(token, topics.back()), HttpCodes::OK) << topic;
    }
    EXPECT_EQ(Subscribe(token, "one-more"), TOO_MANY_REQUESTS);
    // One subscribed already is subscribed again.
    EXPECT_EQ(Subscribe(token, topics.front()), HttpCodes::OK);
    // Topics come back in the order of their latest subscription. Subscribing to topic-0 again
    // moved it to the end, and turning the expected list by one place does the same: 0, 1, 2
    // becomes 1, 2, 0.
    std::ranges::rotate(topics, topics.begin() + 1);
    EXPECT_EQ(Server().Push().Topics(token), topics);

    // The bound is counted for each token by itself: the topic just refused to the full one is
    // open to another.
    const std::string other = std::get<std::string>(Register("other"));
    EXPECT_EQ(Subscribe(other, "one-more"), HttpCodes::OK);
}

class PushRegistrationTest : public Testing::ServedGameTest
{
};

// A later token replaces the earlier one, and a refused token, empty or one byte too long, leaves
// the kept one as it was.
TEST_F(PushRegistrationTest, ThePlayersLastTokenIsKept)
{
    Connect();
    EXPECT_EQ(Perform("meridian.register", {{"token", "first"}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
    EXPECT_EQ(Perform("meridian.register", {{"token", "second"}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
    EXPECT_EQ(Saved().pushToken, "second");
    EXPECT_NE(Perform("meridian.register", {{"token", ""}, {"kelvaId", "kelva"}, {"lang", "en_US"}}), NO_CODE);
    const std::string tooLong(PushRegistrationRoutes::MAX_TOKEN_BYTES + 1, 't');
    EXPECT_EQ(Perform("meridian.register", {{"token", tooLong}, {"kelvaId", "kelva"}, {"lang", "en_US"}}),
              static_cast<int>(RuleCode::INVALID_CHOICE));
    EXPECT_EQ(Saved().pushToken, "second");
}

} // namespace
} // namespace GameServer
