/*
 * Checks which soft errors float a text over the button that caused them, and which ids and URL
 * parts leaderboard requests get. Each event in the table is handed an error code and a session; a
 * handler on the game's dispatcher catches the text, if one comes.
 */
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/helpers/network/LeaderboardUrlParts.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::ThrownMessage;

class EventsTest : public Testing::EngineTest
{
};

TEST_F(EventsTest, ASoftErrorFloatsOverItsButtonUnlessItNeedsThePopup)
{
    using Reference = GuildReferenceNetworkEvent;
    const Handle<SceneObject> button = &SceneObject::Create("Button");
    const auto create =
        New<CreateGuildNetworkEvent>(CreateGuildNetworkEvent::CREATE_GUILD, "", "", "", 0, "", "", button);
    const struct
    {
        Ref<NetworkEvent> event;
        int code;
        // Depends on the request, the code and the button together: 102 floats for
        // GET_MEMBERS_SCORE but not for LEAVE_GUILD, and 108 floats for CANCEL_GUILD_APPLY with a
        // button but not without one.
        bool floats;
    } cases[] = {
        {New<GuildNetworkEvent>(GuildNetworkEvent::LEAVE_GUILD, button), 102, false},
        {New<GuildNetworkEvent>(GuildNetworkEvent::GET_MEMBERS_SCORE, button), 102, true},
        {New<Reference>(Reference::APPLY_TO_GUILD, "g", button), 108, false},
        {New<Reference>(Reference::CANCEL_GUILD_APPLY, "g", button), 108, true},
        {New<Reference>(Reference::CANCEL_GUILD_APPLY, "g"), 108, false},
        {create, 101, true},
        {create, 102, false},
    };

    const auto session = New<PlayerSessionModel>();
    session->softErrorDescription = "NO";
    std::string floated;
    const auto onFloat = [&](const AnyCommand& command) { floated = command.As<DisplayFloatingTextCommand>().text; };
    Game::Instance().dispatcher.BindHandler(TypeOf<DisplayFloatingTextCommand>(), CommandHandler::Unowned(onFloat));
    for (const auto& [event, code, floats] : cases) {
        event->OnSoftErrorCatched(code, *session);
        // Gives a command that waits for a frame the time to arrive, before the check decides that
        // none came.
        RunFrames();
        // The exchange empties floated, so a text from one row can't pass for the next row's.
        EXPECT_EQ(std::exchange(floated, {}), floats ? "NO" : "")
            << Tessel::EventIdProvider::GetEventNameFrom(event->id);
    }
}

TEST_F(EventsTest, ALeaderboardRequestChoosesItsIdOrIsRefused)
{
    using Get = GetLeaderboardEvent;
    EXPECT_EQ(Get::Create({})->id, int(Get::GET_SPVP_LEADERBOARD));
    EXPECT_EQ(Get::Create({.group = "g"})->id, int(Get::GET_SPVP_LEADERBOARD_FILTERED_BY_GUILD));
    // A group changes the id of the default leaderboard to the one filtered by guild, but has no
    // such effect for the GUILD type.
    EXPECT_EQ(Get::Create({.type = LeaderboardTypeEnum::GUILD, .group = "g"})->id, int(Get::GET_GPVP_LEADERBOARD));

    // The cast brings in a value that Create refuses, and the message prints it as a number.
    EXPECT_EQ(ThrownMessage([] { Get::Create({.type = LeaderboardTypeEnum(2)}); }),
              "Leaderboard type 2 isn't supported");
    EXPECT_EQ(ThrownMessage([] { GetLeaderboardStatsEvent::Create({.gameMode = GameMode::CAMPAIGN}); }),
              "Leaderboard stats game mode CAMPAIGN is not supported");
    EXPECT_EQ(ThrownMessage([] { ToNetworkRequestUrlPart(LeaderboardEntriesSortEnum::None); }),
              "Leaderboard area type None is not supported");
    EXPECT_EQ(ThrownMessage([] { ToTopFirstRankRequestUrlPart(LeaderboardTypeEnum::GUILD); }),
              "Leaderboard type GUILD is not supported");
}

} // namespace
} // namespace Halberd
