/*
 * Checks the guild season's leaderboard popup for a guild led by the player: which reward line is
 * marked, how the board lists the guild, and which late answers redraw it. Open saves the guild in
 * the server's store with the trophies wanted, asks for the guild's information and opens the
 * popup once the client's GuildModel shows that count. The last test skips the server for its
 * answers and writes them into the shared LeaderboardModel, then raises the signal that the popup
 * listens to.
 */
#include "game/ui/leaderboards/GuildSeasonLeaderboardPopup.h"

#include "LeaderboardPopupTest.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The guild season's leaderboard of a guild that the player leads, opened on the real local server from the guild
/// hub.
class GuildSeasonLeaderboardPopupTest : public LeaderboardPopupTest
{
protected:
    GuildSeasonLeaderboardPopupTest() { States().ChangeState<GuildHUBState>(); }

    /// The player's guild, with so many trophies this season.
    IPopup& Open(int trophies)
    {
        const std::string me = Get<PlayerProgressionModel>().id;
        const DateTime now = DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds());
        Server().EditGuilds([&](GameServer::GuildStore& guilds) {
            GameServer::GuildRecord guild{.id = "HARBOUR_RATS", .name = "Harbour Rats", .icon = "GP_03"};
            guild.members.Add(me, {.username = "Commander", .rank = GameServer::GuildRank::LEADER});
            // The season's id is worked out from the present time, so that the trophies belong to
            // the season now running.
            guild.season = {.seasonId = GameServer::GuildWarClock::SeasonIdAt(now), .trophies = trophies};
            guilds.Save(guild);
        });
        DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
        // Waits for the trophies themselves and not just for a guild. When Open(1600) follows
        // Open(0), the client still holds the guild with 0, and a wait for any guild would end too
        // early. The checks before the comparison cover a guild or season that has not arrived.
        EXPECT_TRUE(RunUntil([&] {
            const Ref<GuildConfig>& guild = GameAccessor::GetModel<GuildModel>()->ownGuild;
            return guild && guild->season && guild->season->trophies == trophies;
        }));
        return OpenPopup<GuildSeasonLeaderboardPopup>();
    }
};

/// The brackets of places come first under the highest rank's name, then every rank from the highest down; the guild's
/// own bracket stands out, or else the rank that its trophies reach.
TEST_F(GuildSeasonLeaderboardPopupTest, TheRewardsMarkTheGuildsBracketOrElseItsRank)
{
    // No trophies means no place, so the star falls on "BRONZE I", the rank that 0 reaches.
    IPopup& unplaced = Open(0);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(unplaced, "Name"),
              (std::vector<std::string>{"GOLD I 1", "GOLD I 2 - 10", "GOLD I", "BRONZE I*"}));
    EXPECT_EQ(TextOf(unplaced, "Root/Side/PositionValue"), "UNRANKED");
    EXPECT_TRUE(TextOf(unplaced, "Root/SubTitle").starts_with("ENDS IN "));
    unplaced.Close();
    RunSeconds(1);

    // With 1600 trophies the guild is first and its bracket of places takes the star. The plain
    // "GOLD I" line stays unmarked: there is one star at most, and a bracket goes before a rank.
    IPopup& first = Open(1600);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(first, "Name"),
              (std::vector<std::string>{"GOLD I 1*", "GOLD I 2 - 10", "GOLD I", "BRONZE I"}));
    EXPECT_EQ(TextOf(first, "Root/Side/PositionValue"), "1");
    EXPECT_EQ(TextOf(first, "Root/Side/Score/Value"), "1600");
}

TEST_F(GuildSeasonLeaderboardPopupTest, TheBoardListsTheGuildsWithTheOwnMarked)
{
    IPopup& popup = Open(300);
    popup.Owner().Find("Root/Tabs")->RequireComponent<TabPanelWidget>().SwitchTab(1);
    RunSeconds(1);
    const std::vector<std::string> lines = Lines<LeaderboardRankLineWidget>(popup, "Guild/Name");
    // Calling front on an empty list is undefined, so the test must stop here if nothing was
    // drawn.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Harbour Rats*");
    EXPECT_TRUE(popup.Owner().Find("Root/Side/FindMe")->IsActiveInHierarchy());
}

/// The board's answer may come after the tab has been drawn: the tab draws it again, but not another board's.
TEST_F(GuildSeasonLeaderboardPopupTest, TheBoardTabDrawsTheSeasonsAnswerWhenItComes)
{
    IPopup& popup = Open(300);
    SwitchTab(popup, GuildSeasonLeaderboardPopup::LEADERBOARD_TAB);
    LeaderboardModel& board = Get<LeaderboardModel>();
    // Puts an answer with a single entry into the model as if the server had sent it. The code and
    // type must be set before the signal is raised, because they tell whose board the entries
    // belong to; the two frames leave time for a redraw.
    const auto answerOf = [&](const std::string& code, const std::string& name) {
        auto entry = New<LeaderboardEntry>();
        entry->name = name;
        entry->position = 1;
        board.entries = {entry};
        board.entriesCode = code;
        board.entriesType = LeaderboardTypeEnum::GUILD;
        Get<EventModel>().leaderboardEntriesUpdated.Execute();
        RunFrames(2);
    };
    // The type is the guilds' in both answers, so the code alone tells them apart. This one is an
    // event's, and the list must keep the lines it had.
    answerOf("EV_GUILD_MUSTER", "Muster board");
    EXPECT_NE(Lines<LeaderboardRankLineWidget>(popup, "Guild/Name").front(), "Muster board");
    // With the season's own code the list is replaced as a whole: one entry gives one line,
    // starred as the player's guild.
    answerOf(Get<GuildModel>().seasonInfo->leaderboardCode, "Harbour Rats");
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(popup, "Guild/Name"), (std::vector<std::string>{"Harbour Rats*"}));
}

} // namespace
} // namespace Testing
