/*
 * Checks the guild war's leaderboard popup: the rewards of the guilds' places, the rewards of the
 * best fighters and the fighters' ranking. The constructor fills GuildModel by hand with the war,
 * the boards and the reward records, so no answer of the server is awaited for them. The popup
 * combines these lists, and the tests rest on their different lengths: a reward line needs both a
 * place on the board and a record for it. Changes to the models must therefore be made before
 * Open.
 */
#include "game/ui/leaderboards/GuildWarLeaderboardPopup.h"

#include "LeaderboardPopupTest.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The war leaderboards of a war battle's choice of opponents, over a group of three guilds in which the player's
/// stands second, with four best fighters of whom the player is the third.
class GuildWarLeaderboardPopupTest : public LeaderboardPopupTest
{
protected:
    GuildWarLeaderboardPopupTest()
    {
        const std::string me = Get<PlayerProgressionModel>().id;

        GuildModel& guilds = Get<GuildModel>();
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->name = "Harbour Rats";
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        // A date far ahead, so that the subtitle has time left to count down.
        guilds.ownGuild->war->endDate = "2036-01-01T00:00:00Z";
        auto boards = New<GuildPvpLeaderboardGroupConfig>();
        // The three records stay blank, since their number alone decides how many places are
        // shown. The guild's own place comes from the separate record below.
        for (int place = 0; place < 3; ++place) {
            boards->guildLeaderboard.push_back(New<GuildPvpWarGuildLeaderboardConfig>());
        }
        boards->ownGuildLeaderboard = New<GuildPvpWarGuildLeaderboardConfig>();
        boards->ownGuildLeaderboard->rank = 2;
        for (const std::string& id : {std::string("rival-1"), std::string("rival-2"), me, std::string("rival-3")}) {
            boards->bonusLeaderboard.push_back(New<GuildPvpWarPlayerLeaderboardConfig>());
            boards->bonusLeaderboard.back()->id = id;
            boards->bonusLeaderboard.back()->username = id == me ? "Commander" : id;
            // The record is already in the list when its size is read, so the points run 300, 200,
            // 100, 0, and the player, added third, has 100.
            boards->bonusLeaderboard.back()->points = 400 - 100 * static_cast<int>(boards->bonusLeaderboard.size());
        }
        // Has to agree with the player's position in the list above, index 2.
        boards->bonusRank = 3;
        guilds.leaderboards = boards;
        auto rewards = New<GuildPvpLeaderboardRewardGroupConfig>();
        // Four records for a group of three guilds: the last, of 60 trophies, must not get a line
        // among the guild rewards. The best fighters are four, so each of them has a record.
        for (const int trophies : {300, 200, 120, 60}) {
            // The third place's record names no loot: its line shows the trophies alone.
            rewards->wars.push_back({.trophyReward = trophies, .rewardReference = trophies == 120 ? 0U : LOOT});
            rewards->bonuses.push_back({.rewardReference = LOOT});
        }
        guilds.rewards = rewards;
        // The mode and the state come last, when the models that the war's screens may read are
        // filled.
        Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::GUILD_PVP);
        States().ChangeState<GuildWarChoiceState>();
    }

    IPopup& Open() { return OpenPopup<GuildWarLeaderboardPopup>(); }

    /// The item ids of a reward line's tiles that show.
    static std::vector<uint32_t> ItemsOf(LeaderboardRewardLineWidget& line)
    {
        std::vector<uint32_t> items;
        // Hidden tiles are left out by default; finding them as well would take Inactive::INCLUDE.
        for (ItemTileWidget* tile : line.Owner().GetComponentsInChildren<ItemTileWidget>()) {
            items.push_back(tile->ItemId());
        }
        return items;
    }

    /// The sample's loot table of a war's first place.
    static constexpr uint32_t LOOT = 641501781;
};

/// As many places as the group has guilds, each led by its season trophies, with the guild's own marked.
TEST_F(GuildWarLeaderboardPopupTest, TheGuildRewardsShowThePlacesOfTheGroupLedByTheirTrophies)
{
    // Three lines although there are four records, because the group has three guilds.
    IPopup& popup = Open();
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(popup, "Name"),
              (std::vector<std::string>{"PLACE 1", "PLACE 2*", "PLACE 3"}));
    EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), "2");
    EXPECT_FALSE(popup.Owner().Find("Root/Side/Score")->IsActiveInHierarchy());
    // The number of items on each line, in the order of the places, kept to compare the lines with
    // loot against the one without.
    std::vector<size_t> sizes;
    for (LeaderboardRewardLineWidget* line : popup.Owner().GetComponentsInChildren<LeaderboardRewardLineWidget>()) {
        const std::vector<uint32_t> items = ItemsOf(*line);
        // An empty list has no front, so a line without tiles ends the test here.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front(), ItemIdHelper::GUILD_SEASON_TROPHY);
        sizes.push_back(items.size());
    }
    ASSERT_EQ(sizes.size(), 3U);
    // The first place shows loot beside its trophies. The third has a reward reference of 0, so
    // the trophies are its single item.
    EXPECT_GT(sizes[0], 1U);
    EXPECT_EQ(sizes[2], 1U);
    EXPECT_TRUE(TextOf(popup, "Root/SubTitle").starts_with("ENDS IN "));
}

// Both tabs give the player's place, 3, but the score at the side appears with the ranking alone.
TEST_F(GuildWarLeaderboardPopupTest, TheBestFightersTabsMarkThePlayerAndOnlyTheRankingShowsTheirPoints)
{
    IPopup& popup = Open();
    SwitchTab(popup, GuildWarLeaderboardPopup::MVP_REWARD_TAB);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(popup, "Name"),
              (std::vector<std::string>{"BEST FIGHTER 1", "BEST FIGHTER 2", "BEST FIGHTER 3*", "BEST FIGHTER 4"}));
    EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), "3");
    EXPECT_FALSE(popup.Owner().Find("Root/Side/Score")->IsActiveInHierarchy());

    SwitchTab(popup, GuildWarLeaderboardPopup::MVP_TAB);
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(popup, "Points").size(), 4U);
    EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), "3");
    // The third fighter's points from the constructor: 400 - 100 * 3.
    EXPECT_EQ(TextOf(popup, "Root/Side/Score/Value"), "100");
    // The find-me button stays hidden here even though the player is on the list.
    EXPECT_FALSE(popup.Owner().Find("Root/Side/FindMe")->IsActiveInHierarchy());
}

/// Fewer reward records than best fighters: the fighters beyond the records have no reward line.
TEST_F(GuildWarLeaderboardPopupTest, BestFightersBeyondTheRewardRecordsHaveNoRewardLine)
{
    // Cut before the popup opens, so that its first drawing already sees two records for four
    // fighters. The player is third and so has no reward line, which is why no star is expected
    // below.
    Get<GuildModel>().rewards->bonuses.resize(2);
    IPopup& popup = Open();
    SwitchTab(popup, GuildWarLeaderboardPopup::MVP_REWARD_TAB);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(popup, "Name"),
              (std::vector<std::string>{"BEST FIGHTER 1", "BEST FIGHTER 2"}));
    SwitchTab(popup, GuildWarLeaderboardPopup::MVP_TAB);
    // The ranking doesn't depend on the reward records and still lists all four fighters.
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(popup, "Points").size(), 4U);
}

} // namespace
} // namespace Testing
