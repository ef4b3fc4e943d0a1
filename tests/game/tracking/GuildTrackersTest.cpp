#include "game/tracking/events/GuildTrackers.h"

#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/online/chat/ChatModel.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class GuildTrackersTest : public Testing::TrackingTest
{
protected:
    GuildTrackersTest()
    {
        UseEmptyScenes();
        StartOnlineServices();
        const auto guild = New<GuildConfig>();
        guild->id = "IRON_TIDE";
        guild->country = "FR";
        Get<GuildModel>().ownGuild = guild;
    }

    std::vector<Json> Updates()
    {
        RunFrames();
        return Sent(GuildActionTracker::EVENT_NAME);
    }
};

TEST_F(GuildTrackersTest, ChatsRequestsAndDonationsAreToldWithTheirTargetAndSoldier)
{
    GuildModel& guilds = Get<GuildModel>();
    Get<ChatModel>().NotifyChatMessageSent();
    guilds.requested.Execute(77);
    guilds.donated.Execute("sample-IRON_TIDE-3", 88, 1);
    const std::vector<Json> sent = Updates();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "chat", "guild_action_count": 1,
                                       "guild_region": "FR", "guild_action_info": "none"})"));
    EXPECT_EQ(sent[1], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "request", "guild_action_count": 0,
                                       "guild_region": "FR", "guild_action_info": "77"})"));
    EXPECT_EQ(sent[2], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "donate", "guild_action_count": 1,
                                       "guild_region": "FR", "guild_target_player_id": "sample-IRON_TIDE-3",
                                       "guild_action_info": "88"})"));
}

TEST_F(GuildTrackersTest, ALeaveNamesNoGuildAndAnApplicationNamesItsOwn)
{
    GuildModel& guilds = Get<GuildModel>();
    guilds.ownGuild = nullptr;
    guilds.onGuildLeave.Execute();
    GuildConfig closed;
    closed.state = GuildStatus::INVITE_ONLY;
    closed.country = "GB";
    guilds.guildApplicationUpdated.Execute(false, "GULL_WATCH", &closed);
    const std::vector<Json> sent = Updates();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "none", "guild_action": "leave", "guild_action_count": 0,
                                       "guild_region": "", "guild_action_info": "none"})"));
    EXPECT_EQ(sent[1], Json::Parse(R"({"guild_id": "GULL_WATCH", "guild_action": "apply_cancel",
                                       "guild_action_count": 0, "guild_region": "GB",
                                       "guild_action_info": "invit_only"})"));
}

TEST_F(GuildTrackersTest, OnlyAFoundingThatTheServerTookIsTold)
{
    GuildModel& guilds = Get<GuildModel>();
    guilds.ownGuild->name = "Harbour Rats";
    guilds.ownGuild->icon = "GP_03";
    guilds.guildCreationProcessDone.Execute(false);
    guilds.guildCreationProcessDone.Execute(true);
    RunFrames();
    const std::vector<Json> sent = Sent(GuildCreateTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_name": "Harbour Rats", "guild_create": true,
                                       "guild_desc": false, "guild_motd": false, "guild_icon": "GP_03",
                                       "guild_restriction": 0, "guild_region": "FR"})"));
}

} // namespace
} // namespace Halberd
