#include "engine/loop/Time.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "support/engine/ScriptedHttp.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

/// The guild hub of a guild whose enlistment has reached its matchmaking date, against a server that still answers
/// the enlistment, as a late one does.
class GuildHubTimelineTest : public GameTest
{
protected:
    GuildHubTimelineTest()
    {
        UseEmptyScenes({"GuildHUBScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        http.respond = [this](const Engine::HttpMessage& message) -> Engine::HttpResponse {
            const DateTime now = Time::UtcNow();
            const auto date = [](DateTime time) { return time.ToIsoText() + "Z"; };
            const std::string war = fmt::format(
                R"({{"_id": "W", "state": 0, "matchmakingDate": "{}", "battleDate": "{}", "endDate": "{}"}})",
                date(now.AddSeconds(-5)), date(now.AddHours(1)), date(now.AddHours(25)));
            if (message.url.ends_with("guild/pvp")) {
                return {.status = 200,
                        .body = fmt::format(R"({{"response": {{"guildWar": {}, "playerWar": {{}}}}}})", war)};
            }
            if (!message.url.ends_with("guild.hub")) {
                return {.status = 200, .body = R"({"response": {}})"};
            }
            ++hubRequests;
            return {.status = 200,
                    .body =
                        fmt::format(R"({{"response": {{"guild": {{"id": "G", "name": "Harbour Rats", "members": {{}},
                        "war": {}, "warState": 0}}, "playerWar": {{}}}}}})",
                                    war)};
        };
    }

    int hubRequests = 0;
};

TEST_F(GuildHubTimelineTest, ALateServerIsAskedAboutOnceASecondInsteadOfByEveryAnswer)
{
    DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
    ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->ownGuild != nullptr; }));
    States().ChangeState<GuildHUBState>();
    RunFrames(2);
    const int first = hubRequests;
    RunSeconds(5);
    EXPECT_GE(hubRequests - first, 3) << "the timeline still asks while the phase has not moved on";
    EXPECT_LE(hubRequests - first, 7);
}

} // namespace
} // namespace Testing
