/*
 * Plays the guild hub against scripted HTTP answers, and checks how often it asks again and when
 * the matchmaking indicator gives way to the summary. The responder reads warState and counts into
 * hubRequests, so a test moves the server's phase by assigning a field and measures the polling by
 * a difference. Both tests request the hub information and wait for ownGuild before they enter
 * GuildHUBState.
 */
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpState.h"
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
            // The dates are worked out anew for each answer, so the matchmaking date is five
            // seconds past however long the test runs, and the battle lasts from one hour ahead to
            // twenty-five.
            const DateTime now = Time::UtcNow();
            const auto date = [](DateTime time) { return time.ToIsoText() + "Z"; };
            const std::string war = fmt::format(
                R"({{"_id": "W", "state": {}, "matchmakingDate": "{}", "battleDate": "{}", "endDate": "{}"}})",
                warState, date(now.AddSeconds(-5)), date(now.AddHours(1)), date(now.AddHours(25)));
            if (message.url.ends_with("guild/pvp")) {
                return {.status = 200,
                        .body = fmt::format(R"({{"response": {{"guildWar": {}, "playerWar": {{}}}}}})", war)};
            }
            // Other requests succeed with an empty response and are not counted.
            if (!message.url.ends_with("guild.hub")) {
                return {.status = 200, .body = R"({"response": {}})"};
            }
            ++hubRequests;
            return {.status = 200,
                    .body =
                        fmt::format(R"({{"response": {{"guild": {{"id": "G", "name": "Harbour Rats", "members": {{}},
                        "war": {}, "warState": {}}}, "playerWar": {{}}}}}})",
                                    war, warState)};
        };
    }

    static bool IsShown(std::string_view path)
    {
        const Scene* screen = Global<Scenes>().Find("GuildHUBScreen");
        SceneObject* found = screen ? screen->Find("GuildHUBScreen/" + std::string(path)) : nullptr;
        // A missing object throws instead of reading as hidden, or a wrong path would satisfy
        // EXPECT_FALSE.
        if (!found) {
            throw std::runtime_error("no " + std::string(path) + " in the guild hub");
        }
        return found->IsActiveInHierarchy();
    }

    int hubRequests = 0;
    int warState = static_cast<int>(GuildPvpState::ENLISTMENT);
};

TEST_F(GuildHubTimelineTest, ALateServerIsAskedAboutOnceASecondInsteadOfByEveryAnswer)
{
    DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
    ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->ownGuild != nullptr; }));
    States().ChangeState<GuildHUBState>();
    RunFrames(2);
    // The requests made while the hub opened are left out of the count.
    const int first = hubRequests;
    RunSeconds(5);
    // One request a second makes about five in five seconds; 3 to 7 allows two either way, while
    // asking again on every answer would go far past 7.
    EXPECT_GE(hubRequests - first, 3) << "the timeline still asks while the phase has not moved on";
    EXPECT_LE(hubRequests - first, 7);
}

TEST_F(GuildHubTimelineTest, TheMatchmakingIndicatorCoversTheSummaryUntilASecondAfterThePhaseMovesOn)
{
    DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
    ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->ownGuild != nullptr; }));
    States().ChangeState<GuildHUBState>();
    RunSeconds(2);
    EXPECT_TRUE(IsShown("Root/OwnGuild/Matchmaking"));
    EXPECT_FALSE(IsShown("Root/OwnGuild/Summary"));

    warState = static_cast<int>(GuildPvpState::MATCHMAKING);
    // The new phase reaches the client only with a later answer, so the delay is timed from the
    // model's change and not from the assignment above.
    ASSERT_TRUE(
        RunUntil([] { return GameAccessor::GetModel<GuildModel>()->OwnWar()->state == GuildPvpState::MATCHMAKING; }));
    // Half a second falls inside the one-second delay; the further second below brings the total
    // to 1.5, past it.
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("Root/OwnGuild/Matchmaking")) << "the indicator waits a second after the new phase";
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Root/OwnGuild/Matchmaking"));
    EXPECT_TRUE(IsShown("Root/OwnGuild/Summary"));
}

} // namespace
} // namespace Testing
