#include "game/ui/leaderboards/PvpLeaderboardPopup.h"

#include "LeaderboardPopupTest.h"
#include "base/log/Console.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/PvpEvents.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "server/players/Arena.h"

namespace Testing {
namespace {

/// The arena season's leaderboard, opened on the real local server as the arena hub opens it, for a player with so
/// many points of the season.
class PvpLeaderboardPopupTest : public LeaderboardPopupTest
{
protected:
    IPopup& Open(std::optional<int> points)
    {
        Arrange([&](GameServer::Player& player) {
            // The arena starts the player's season as it reads it.
            const GameServer::Arena arena(player);
            player.record.pvp.rankingPoints = points.value_or(0);
            player.record.pvp.isRanked = points.has_value();
        });
        // A season already read is not asked for again.
        Get<PvpModel>().SetState(Tessel::ModelState::INITALIZE);
        Send<PvpEvent>(PvpEvent::PVP_GET_INFO);
        EXPECT_TRUE(RunUntil([&] { return Get<PvpModel>().State() == Tessel::ModelState::READY; }));
        RunSeconds(1);
        Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::PVP);
        Get<PlayerSessionModel>().targetLeaderboardCode = Get<PvpModel>().EliteRank()->leaderboardCode;
        return OpenPopup<PvpLeaderboardPopup>();
    }

    std::vector<std::string> RewardLines(IPopup& popup) { return Lines<LeaderboardRewardLineWidget>(popup, "Name"); }
};

/// The elite's tiers come first under the elite's name, then each rank that gives something, from the highest down;
/// the player's tier stands out, or else the player's rank.
TEST_F(PvpLeaderboardPopupTest, TheRewardsMarkThePlayersEliteTierOrElseTheirRank)
{
    struct Case
    {
        std::optional<int> points;
        std::vector<std::string> lines;
        std::string place;
    };
    const std::vector<Case> cases = {
        {std::nullopt,
         {"GOLD II 1", "GOLD II 2 - 3", "GOLD II 4 - 10", "GOLD II", "GOLD I", "SILVER II", "SILVER I", "BRONZE II",
          "BRONZE I*"},
         "UNRANKED"},
        // Third on the elite's board, behind two of the sample commanders.
        {1100,
         {"GOLD II 1", "GOLD II 2 - 3*", "GOLD II 4 - 10", "GOLD II", "GOLD I", "SILVER II", "SILVER I", "BRONZE II",
          "BRONZE I"},
         "3"},
        // Second on the board of Silver I: a place on another rank's board is no place among the elite.
        {260,
         {"GOLD II 1", "GOLD II 2 - 3", "GOLD II 4 - 10", "GOLD II", "GOLD I", "SILVER II", "SILVER I*", "BRONZE II",
          "BRONZE I"},
         "2"},
    };
    for (const Case& test : cases) {
        IPopup& popup = Open(test.points);
        EXPECT_EQ(RewardLines(popup), test.lines) << test.points.value_or(-1);
        EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), test.place);
        EXPECT_EQ(TextOf(popup, "Root/Side/Score/Value"), std::to_string(test.points.value_or(0)));
        EXPECT_EQ(TextOf(popup, "Root/Feedback"), "THE REWARDS OF EACH PLACE ARE SENT AT THE END");
        EXPECT_TRUE(TextOf(popup, "Root/SubTitle").starts_with("ENDS IN "));
        popup.Close();
        RunSeconds(1);
    }
}

/// An elite player placed beyond the last tier has the elite rank's own line marked.
TEST_F(PvpLeaderboardPopupTest, AnElitePlayerBeyondTheTiersHasTheEliteRanksLineMarked)
{
    Open(1100).Close();
    RunSeconds(1);
    Get<PvpModel>().SetLeaderboardPlace(40);
    Get<PlayerSessionModel>().targetLeaderboardCode = Get<PvpModel>().EliteRank()->leaderboardCode;
    IPopup& popup = OpenPopup<PvpLeaderboardPopup>();
    const std::vector<std::string> lines = RewardLines(popup);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "GOLD II 4 - 10");
    EXPECT_EQ(lines[3], "GOLD II*");
}

/// The ranks' lines name them in the player's language, as the elite's tiers and the other boards do.
TEST_F(PvpLeaderboardPopupTest, TheRewardsNameTheRanksInThePlayersLanguage)
{
    Get<LocalizationModel>().SetCulture(CultureHelper::FR_FR);
    Get<LocalizationModel>().AddContent(ReadSampleTexts(CultureHelper::FR_FR));
    IPopup& popup = Open(std::nullopt);
    EXPECT_EQ(RewardLines(popup), (std::vector<std::string>{"OR II 1", "OR II 2 - 3", "OR II 4 - 10", "OR II", "OR I",
                                                            "ARGENT II", "ARGENT I", "BRONZE II", "BRONZE I*"}));
}

TEST_F(PvpLeaderboardPopupTest, TheEliteTabListsTheElitesPlayersWithTheViewersOwnLine)
{
    IPopup& unranked = Open(std::nullopt);
    SwitchTab(unranked, PvpLeaderboardPopup::ELITE_TAB);
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(unranked, "Player/Name"),
              (std::vector<std::string>{"Maren Holt", "Ike Varga", "Sunniva Lark"}));
    EXPECT_TRUE(unranked.Owner().Find("Root/Feedback")->IsActiveSelf());
    EXPECT_FALSE(unranked.Owner().Find("Root/Side/FindMe")->IsActiveSelf());
    EXPECT_FALSE(unranked.Owner().Find("Root/NoResult")->IsActiveSelf());
    unranked.Close();
    RunSeconds(1);
    EXPECT_EQ(Get<PlayerSessionModel>().targetLeaderboardCode, "") << "closing forgets the board";

    IPopup& elite = Open(1100);
    SwitchTab(elite, PvpLeaderboardPopup::ELITE_TAB);
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(elite, "Player/Name"),
              (std::vector<std::string>{"Maren Holt", "Ike Varga", Get<PlayerModel>().username + "*", "Sunniva Lark"}));
    EXPECT_FALSE(elite.Owner().Find("Root/Feedback")->IsActiveSelf());
    EXPECT_TRUE(elite.Owner().Find("Root/Side/FindMe")->IsActiveSelf());
}

/// The tab draws at once from what the board held, before the answer to its request.
TEST_F(PvpLeaderboardPopupTest, AnEmptyBoardShowsItsTextAndNoLine)
{
    IPopup& popup = Open(std::nullopt);
    SwitchTab(popup, PvpLeaderboardPopup::ELITE_TAB);
    SwitchTab(popup, PvpLeaderboardPopup::REWARD_TAB);
    Get<LeaderboardModel>().entries.clear();
    popup.Owner().Find("Root/Tabs")->RequireComponent<TabPanelWidget>().SwitchTab(PvpLeaderboardPopup::ELITE_TAB);
    EXPECT_TRUE(popup.Owner().Find("Root/NoResult")->IsActiveSelf());
    EXPECT_TRUE(Lines<LeaderboardRankLineWidget>(popup, "Player/Name").empty());
}

/// The elite's answer may come after the tab has been drawn: the tab draws it again, but not the answer of another
/// board, nor of the guilds' board of the same code, nor while the rewards show.
TEST_F(PvpLeaderboardPopupTest, TheEliteTabDrawsTheElitesAnswerWhenItComes)
{
    IPopup& popup = Open(std::nullopt);
    SwitchTab(popup, PvpLeaderboardPopup::ELITE_TAB);
    const std::string eliteCode = Get<PvpModel>().EliteRank()->leaderboardCode;
    struct Answer
    {
        std::string_view what;
        std::string code;
        LeaderboardTypeEnum type;
        int tabShown;
        bool isDrawn;
    };
    const Answer answers[] = {
        {"another board's", "EV_HARBOUR_RAID", LeaderboardTypeEnum::PLAYER, PvpLeaderboardPopup::ELITE_TAB, false},
        {"the guilds' board", eliteCode, LeaderboardTypeEnum::GUILD, PvpLeaderboardPopup::ELITE_TAB, false},
        {"behind the rewards", eliteCode, LeaderboardTypeEnum::PLAYER, PvpLeaderboardPopup::REWARD_TAB, false},
        {"the elite's", eliteCode, LeaderboardTypeEnum::PLAYER, PvpLeaderboardPopup::ELITE_TAB, true},
    };
    LeaderboardModel& board = Get<LeaderboardModel>();
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.what);
        SwitchTab(popup, answer.tabShown);
        auto entry = New<LeaderboardEntry>();
        entry->username = std::string(answer.what);
        entry->position = 1;
        board.entries = {entry};
        board.entriesCode = answer.code;
        board.entriesType = answer.type;
        Get<EventModel>().leaderboardEntriesUpdated.Execute();
        RunFrames(2);
        // Hidden lines count too: a list drawn behind the rewards is drawn all the same.
        bool isDrawn = false;
        for (LeaderboardRankLineWidget* line :
             popup.Owner().GetComponentsInChildren<LeaderboardRankLineWidget>(Inactive::INCLUDE)) {
            isDrawn =
                isDrawn || line->Owner().Find("Player/Name")->RequireComponent<CustomText>().GetText() == answer.what;
        }
        EXPECT_EQ(isDrawn, answer.isDrawn);
    }
}

TEST_F(PvpLeaderboardPopupTest, ATabThePopupLacksIsToldToTheConsoleAndTheShownTabStays)
{
    IPopup& popup = Open(std::nullopt);
    SwitchTab(popup, PvpLeaderboardPopup::ELITE_TAB);
    const std::vector<std::string> shown = Lines<LeaderboardRankLineWidget>(popup, "Player/Name");
    const ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    popup.Owner().Find("Root/Tabs")->RequireComponent<TabPanelWidget>().onTabSwitched.Execute(7);
    RunSeconds(1);
    const std::vector<LogLine> lines = console.Lines();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const LogLine& line) { return line.text == "LEADERBOARD TAB 7 NOT IMPLEMENTED YET"; }));
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(popup, "Player/Name"), shown);
}

/// "ELITE LEADERBOARD" has to shrink to fit its tab: "REWARDS" and "GUILD" beside it stand at its size, not their own.
TEST_F(PvpLeaderboardPopupTest, TheTabsTitlesStandAtTheSizeOfTheLongest)
{
    IPopup& popup = Open(std::nullopt);
    auto title = [&](std::string_view tab) -> CustomText& {
        return popup.Owner().Find(fmt::format("Root/Tabs/Bar/{}/Title", tab))->RequireComponent<CustomText>();
    };
    const int shared = title("Board").GetLayout().FontSize();
    EXPECT_LT(shared, title("Rewards").FittedFontSize()) << "the shortest would stand larger on its own";
    for (const std::string_view tab : {"Rewards", "Guild"}) {
        EXPECT_EQ(title(tab).GetLayout().FontSize(), shared) << tab;
    }
}

/// "NON CLASSIFICATO" once ran from edge to edge of the card, where "SIN CLASIFICAR" kept the margin that the points
/// under it keep: in every language the word for no place shrinks to stand inside that margin.
TEST_F(PvpLeaderboardPopupTest, AnUnrankedPlaceKeepsTheCardsMarginInEveryLanguage)
{
    constexpr float MARGIN = 16;
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        IPopup& popup = Open(std::nullopt);
        const float card = popup.Owner().Find("Root/Side")->RequireComponent<RectTransform>().LocalRect().width;
        CustomText& place = popup.Owner().Find("Root/Side/PositionValue")->RequireComponent<CustomText>();
        const TextLayout& layout = place.GetLayout();
        EXPECT_EQ(place.GetText(), "NO_RANK"_key.ToUpper());
        EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE);
        ASSERT_EQ(layout.Lines().size(), 1u);
        EXPECT_LE(layout.Lines()[0].box.width, card - 2 * MARGIN) << place.GetText();
        popup.Close();
        RunSeconds(1);
    }
}

} // namespace
} // namespace Testing
