/*
 * Runs the guild chat end to end against a local server. The fixture puts the player into a guild;
 * handing the guild's data to GuildModel and raising its update makes the chat connect, after
 * which what is said on the server shows up in the ChatModel's channels. Connecting and polling
 * take frames, so tests wait with RunUntil before they look. Several tests end the chat in
 * different ways and then count the live Bucket and MessageManager instances, since a read loop
 * left behind would keep its bucket alive.
 */
#include "game/online/chat/ChatService.h"

#include "framework/game/Game.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/online/chat/MessageManager.h"
#include "server/GuildActions.h"
#include "server/Rules.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

constexpr const char* IRON_TIDE = "IRON_TIDE";
constexpr const char* MARROW = "sample-IRON_TIDE-1";
constexpr const char* DESSA = "sample-IRON_TIDE-3";

bool Holds(const std::vector<Message>& messages, std::string_view from, std::string_view text)
{
    return std::ranges::any_of(messages,
                               [&](const Message& entry) { return entry.from == from && entry.message == text; });
}

/// The guild chat against the local server's chat service, in Iron Tide.
class ChatServiceTest : public Testing::ServedGameTest
{
protected:
    ChatServiceTest()
    {
        UseEmptyScenes();
        Connect();
        FinishStartup();
        // EXPECT is used because a constructor cannot hold an ASSERT, which returns from the
        // function it stands in.
        EXPECT_EQ(Perform(RouteHelper::GUILD_APPLY, {{RouteHelper::GUILD_ID, IRON_TIDE}}), NO_CODE);
    }

    /// As the guild hub's answer does.
    void ReceiveOwnGuild()
    {
        auto hub = New<NetworkGuildHubResponseModel>();
        ASSERT_EQ(Perform(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub), NO_CODE);
        GuildModel& guilds = Get<GuildModel>();
        // The guild is stored before the update is raised, so that listeners find it in the model.
        guilds.ownGuild = hub->guild;
        guilds.ownGuildUpdated.Execute();
    }

    void OpenGuildHub()
    {
        States().SetState<GuildHUBState>();
        RunFrames(2);
    }

    void AwaitConnection()
    {
        // A failed ASSERT leaves only this helper, so the calling test still runs on after a
        // timeout.
        ASSERT_TRUE(RunUntil([&] { return Get<ChatModel>().IsConnected(); }));
    }

    const std::string& Me() { return Get<PlayerProgressionModel>().id; }
    ChatModel& Chat() { return Get<ChatModel>(); }

    // Acts as other members on the server itself, so the result can reach the client only through
    // the chat's own polling.
    void Act(FunctionRef<void(GameServer::GuildActions&)> act) { Server().ActInGuilds(act); }
};

TEST_F(ChatServiceTest, TheChatConnectsOnTheGuildsDataAndFillsItsChannels)
{
    OpenGuildHub();
    ReceiveOwnGuild();
    AwaitConnection();
    // System entries use the sender field for their kind and the text for the player concerned,
    // here the one who just joined.
    EXPECT_TRUE(RunUntil([&] { return Holds(Chat().LogMessages(), "SYSTEM_JOIN", Me()); }));

    Act([](GameServer::GuildActions& guilds) { guilds.Say(MARROW, "Welcome aboard"); });
    EXPECT_TRUE(RunUntil([&] { return Holds(Chat().MemberMessages(), MARROW, "Welcome aboard"); }));
    EXPECT_EQ(Chat().MemberMessages().back().fromName, "Marrow #1001");

    // Once both buckets have answered, the first client of the guild posts its message of the day.
    EXPECT_TRUE(RunUntil([&] { return Holds(Chat().MOTDMessages(), "SYSTEM_MOTD", "Muster at dawn"); }));

    const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.At(3);
    // One request for tokens is seen twice: as an entry in the token channel and as a new
    // soldierReference on the member.
    Act([&](GameServer::GuildActions& guilds) { guilds.AskForTokens(DESSA, soldierId, 1); });
    EXPECT_TRUE(RunUntil([&] { return Holds(Chat().TokenMessages(), "SYSTEM_REQUEST", DESSA); }));
    EXPECT_TRUE(RunUntil([&] { return Get<GuildModel>().ownGuild->members.At(DESSA)->soldierReference == soldierId; }))
        << "the shared document's change reaches the guild's members";
}

TEST_F(ChatServiceTest, ConnectionsWhileOneStartsAndALeaveLeaveNoReadLoopBehind)
{
    OpenGuildHub();
    // The reset may come before the first connection or after it, which it then replaces.
    int connections = 0;
    // Counts the balance of connections: connecting once gives 1, and connecting, being reset and
    // connecting again gives 1 - 1 + 1 = 1. A second connection on top of the first would give 2.
    Chat().chatConnectionChanged.Bind({&Chat(), [&](bool isConnected) { connections += isConnected ? 1 : -1; }});
    ReceiveOwnGuild();
    // No frame runs between the update, the reset and the second update, so all three meet a chat
    // that may still be starting.
    GameAccessor::Dispatch(ResetChatConnectionCommand{});
    Get<GuildModel>().ownGuildUpdated.Execute();
    AwaitConnection();
    // Leaves time for a surplus connection to show itself before the balance is checked.
    RunFrames(10);
    EXPECT_EQ(connections, 1);
    ASSERT_TRUE(RunUntil([&] { return Holds(Chat().LogMessages(), "SYSTEM_JOIN", Me()); }));

    ASSERT_EQ(Perform(RouteHelper::GUILD_LEAVE), NO_CODE);
    // The server has already let the player go; this notice is what ends the chat on the client,
    // and it does so at once, without a frame.
    Get<GuildModel>().onGuildLeave.Execute();
    EXPECT_FALSE(Chat().IsConnected());
    RunFrames(10);
    // A bucket can outlive the disconnection while its read loop winds down, so the count is
    // awaited rather than read once.
    EXPECT_TRUE(RunUntil([&] { return InstanceCounter<Bucket>::Count() == 0; }, 10))
        << InstanceCounter<Bucket>::Count() << " buckets still read";
    EXPECT_EQ(InstanceCounter<MessageManager>::Count(), 0) << "no manager outlives its connection";
    EXPECT_TRUE(Chat().LogMessages().empty()) << "no refused poll reports an error";
}

TEST_F(ChatServiceTest, LeavingWhileTheChatStartsKeepsItFromConnecting)
{
    OpenGuildHub();
    ReceiveOwnGuild();
    // Raised before any frame has run since the update, so the connection is cancelled while it
    // starts. The frames that follow would let a start that was not cancelled finish.
    Get<GuildModel>().onGuildLeave.Execute();
    RunFrames(20);
    EXPECT_FALSE(Chat().IsConnected());
}

TEST_F(ChatServiceTest, AResetOfTheGameStopsTheSessionThatTheModelNoLongerKnows)
{
    OpenGuildHub();
    ReceiveOwnGuild();
    AwaitConnection();
    // Proves that there are buckets to stop; without it the later count of zero could pass for a
    // chat that never read anything.
    ASSERT_EQ(InstanceCounter<Bucket>::Count(), 4);
    // After this the model no longer says that it is connected, so the services' reset has to stop
    // the session without relying on the model.
    Chat().Reset();
    Vantor::Game::Instance().services.Reset();
    EXPECT_TRUE(RunUntil([&] { return InstanceCounter<Bucket>::Count() == 0; }, 10))
        << InstanceCounter<Bucket>::Count() << " buckets still read";
    EXPECT_EQ(InstanceCounter<MessageManager>::Count(), 0) << "no manager outlives its connection";
}

/// A player put out of the guild learns of it from an answer that has no guild for them, which raises no update of the
/// own guild: the chat ends then, or it would poll for ever with a token that opens nothing.
TEST_F(ChatServiceTest, AnAnswerWithoutTheOwnGuildEndsTheChat)
{
    const std::pair<const char*, std::function<void()>> answers[] = {
        {"the guild hub's", [&] { Get<GuildModel>().guildHubInfoUpdated.Execute(); }},
        {"the hub's, before the hub's screen", [&] { States().SetState<HUBState>(); }},
    };
    // The second round connects again after the first has ended the chat, so it also shows that an
    // ended chat can be restarted.
    for (const auto& [answer, learn] : answers) {
        SCOPED_TRACE(answer);
        OpenGuildHub();
        ReceiveOwnGuild();
        AwaitConnection();
        Get<GuildModel>().ownGuild = nullptr;
        learn();
        EXPECT_FALSE(Chat().IsConnected());
        EXPECT_TRUE(RunUntil([&] { return InstanceCounter<Bucket>::Count() == 0; }, 10))
            << InstanceCounter<Bucket>::Count() << " buckets still read";
    }
}

TEST_F(ChatServiceTest, AGuildWithoutAClusterReportsItsErrorInTheLog)
{
    // Fetches a real guild first. The leave then cancels the chat that this update started, but
    // the guild stays in the model, ready for its cluster to be emptied.
    ReceiveOwnGuild();
    Get<GuildModel>().onGuildLeave.Execute();
    Get<GuildModel>().ownGuild->chat->cluster.clear();
    Get<GuildModel>().ownGuildUpdated.Execute();
    // The error is there as soon as the update returns, without a frame. ASSERT guards the index
    // below against an empty log.
    ASSERT_EQ(Chat().LogMessages().size(), 1);
    EXPECT_THAT(Chat().LogMessages()[0].message, testing::EndsWith("Contact server guys. (3)"));
    EXPECT_FALSE(Chat().IsConnected());
    EXPECT_EQ(console.Take("Contact server guys. (3)"), 1);
}

} // namespace
} // namespace Halberd
