/*
 * Checks how the attribution routes bound the calls they keep, first on a bare AttributionRoutes
 * object and then through the running server's socket. A call names its installation and an event;
 * EventNames gives the kept events, oldest first. One bound holds for each installation and
 * another for all together, and the tests fill them to see which calls are dropped.
 */
#include "server/routes/AttributionRoutes.h"

#include "server/Refusals.h"
#include "server/http/Responses.h"

#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

namespace GameServer {
namespace {

// Hands the request straight to the routes, without a socket, so a refusal arrives as a thrown
// RequestError rather than as a status.
HttpResponse Call(AttributionRoutes& attribution, const std::string& installation, const Json& args)
{
    const Json body = Json::Members{{"installation", installation}, {"op", "sendEvent"}, {"args", args}};
    return attribution.Post(
        {.method = HttpMethod::POST, .url = std::string(AttributionRoutes::PREFIX) + "calls", .body = body.ToText()});
}

TEST(AttributionRoutesTest, TheCallsKeptAreBoundedByInstallationAndInAllTheOldestGoingFirst)
{
    AttributionRoutes attribution;
    try {
        Call(attribution, "A", Json::Members{{"name", std::string(60'000, 'x')}});
        ADD_FAILURE() << "a call larger than an SDK's was taken";
    } catch (const RequestError& refusal) {
        EXPECT_EQ(refusal.status, PAYLOAD_TOO_LARGE);
    }
    EXPECT_THROW(Call(attribution, "A\nB", Json::Members{{"name", "x"}}), RequestError);
    // Neither the oversized call nor the one with a line break in its installation's name left
    // anything behind.
    EXPECT_TRUE(attribution.Calls().empty());

    // Ten calls too many, named from "0" upwards: "0" to "9" are dropped and "10" is the oldest
    // left.
    const int calls = AttributionRoutes::MOST_CALLS_OF_ONE + 10;
    for (int index = 0; index < calls; ++index) {
        Call(attribution, "A", Json::Members{{"name", std::to_string(index)}});
    }
    std::vector<std::string> names = attribution.EventNames();
    ASSERT_EQ(std::ssize(names), AttributionRoutes::MOST_CALLS_OF_ONE);
    EXPECT_EQ(names.front(), "10");
    EXPECT_EQ(names.back(), std::to_string(calls - 1));

    // One call from each of as many installations as the total bound allows. Together they push
    // out everything that "A" still had.
    for (int installation = 0; installation < AttributionRoutes::MOST_CALLS; ++installation) {
        Call(attribution, "other-" + std::to_string(installation), Json::Members{{"name", "other"}});
    }
    names = attribution.EventNames();
    EXPECT_EQ(std::ssize(names), AttributionRoutes::MOST_CALLS);
    EXPECT_EQ(std::ranges::count(names, "other"), AttributionRoutes::MOST_CALLS);
}

class AttributionServedTest : public Testing::ServedGameTest
{
protected:
    void Send(const std::string& installation, const std::string& name)
    {
        const Json body =
            Json::Members{{"installation", installation}, {"op", "sendEvent"}, {"args", Json::Members{{"name", name}}}};
        const httplib::Result answer =
            _client.Post(std::string(AttributionRoutes::PREFIX) + "calls", body.ToText(), "application/json");
        // A failed ASSERT leaves only Send; the test that called it goes on.
        ASSERT_TRUE(answer && answer->status == HttpCodes::OK);
    }

private:
    // httplib's client takes scheme, host and port without a path, so the last character of the
    // server's URL is cut off.
    httplib::Client _client{Server().Url().substr(0, Server().Url().size() - 1)};
};

/// A flood of installations that fills every bound takes no call of one that sends a few: the flood's installations
/// give way to each other.
TEST_F(AttributionServedTest, AFloodForgetsItsOwnCallsAndNotThoseOfAnInstallationThatSendsAFew)
{
    constexpr int FLOODERS = 4;
    const auto flood = [&] {
        for (int call = 0; call < AttributionRoutes::MOST_CALLS; ++call) {
            Send(fmt::format("flood-{}", call % FLOODERS), "flood");
        }
    };
    flood();
    Send("honest", "first");
    Send("honest", "second");
    // This second flood alone is as long as the total bound. If the oldest call overall went
    // first, both "honest" calls would be lost here.
    flood();
    Send("newcomer", "late");

    const std::vector<std::string> names = Server().Attribution().EventNames();
    EXPECT_EQ(std::ssize(names), AttributionRoutes::MOST_CALLS);
    EXPECT_EQ(std::ranges::count(names, "first"), 1);
    EXPECT_EQ(std::ranges::count(names, "second"), 1);
    EXPECT_EQ(std::ranges::count(names, "late"), 1);
    Connect();
}

} // namespace
} // namespace GameServer
