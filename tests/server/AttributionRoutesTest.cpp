#include "server/routes/AttributionRoutes.h"

#include "server/Refusals.h"
#include "server/http/Responses.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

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
    EXPECT_TRUE(attribution.Calls().empty());

    const int calls = AttributionRoutes::MOST_CALLS_OF_ONE + 10;
    for (int index = 0; index < calls; ++index) {
        Call(attribution, "A", Json::Members{{"name", std::to_string(index)}});
    }
    std::vector<std::string> names = attribution.EventNames();
    ASSERT_EQ(std::ssize(names), AttributionRoutes::MOST_CALLS_OF_ONE);
    EXPECT_EQ(names.front(), "10");
    EXPECT_EQ(names.back(), std::to_string(calls - 1));

    for (int installation = 0; installation < AttributionRoutes::MOST_CALLS; ++installation) {
        Call(attribution, "other-" + std::to_string(installation), Json::Members{{"name", "other"}});
    }
    names = attribution.EventNames();
    EXPECT_EQ(std::ssize(names), AttributionRoutes::MOST_CALLS);
    EXPECT_EQ(std::ranges::count(names, "other"), AttributionRoutes::MOST_CALLS);
}

} // namespace
} // namespace GameServer
