/*
 * Checks the leaderboard popups of a player event and of a guild event: the reward brackets, the
 * ranking, the side panel and the notice under the tabs. Open carries most tests: it writes level
 * and points into the server's record of the player, asks for the events, selects one, then opens
 * the popup. One test goes through those steps by hand, because it has to change the received
 * event before the popup reads it. A test that opens more than one popup closes each and runs a
 * second before the next, since OpenPopup waits merely for some popup to be current and an old one
 * would satisfy it.
 */
#include "game/ui/leaderboards/EventLeaderboardPopup.h"

#include "LeaderboardPopupTest.h"
#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/leaderboards/GuildEventLeaderboardPopup.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "server/Rules.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The leaderboards of the sample's events, opened on the real local server as the event's mission screen opens them.
class EventLeaderboardPopupTest : public LeaderboardPopupTest
{
protected:
    // The base constructor has run by now, so the configuration is loaded and the server connected
    // before the hub state is entered.
    EventLeaderboardPopupTest() { States().ChangeState<HUBState>(); }

    /// With those points of the event, and at the level of its missions.
    template <class Popup>
    IPopup& Open(const GameServer::EventRule& event, int points)
    {
        // The edit goes to the server's record, not to the client's models, so it has to come
        // before the request below. The points are set even when they are 0, which wipes what an
        // earlier Open of the same test left.
        Arrange([&](GameServer::Player& player) {
            player.record.playerLevel = event.levelRequired;
            player.record.itemIdToQuantity.Set(event.pointItemId, points);
        });
        // As the event list asks for the events before the player enters one.
        Send<EventEvent>(EventEvent::EVENT_INFO, true);
        EXPECT_TRUE(RunUntil([&] { return Get<EventModel>().idToEventConfig.Contains(event.eventId); }));
        // On a second Open in one test the map may already hold the event and the wait above ends
        // at once; this second leaves time for the new answer.
        RunSeconds(1);
        // The popup's Open takes no argument, so the event must be selected beforehand.
        GameAccessor::Execute(SelectEventCommand{.eventId = event.eventId});
        return OpenPopup<Popup>();
    }
};

// With no points the side says "UNRANKED" and no bracket has a star; with 120 points the place is
// 7, which falls within 2 - 10, so that bracket alone is marked.
TEST_F(EventLeaderboardPopupTest, TheRewardTabNamesEachBracketAndMarksThePlayersPlace)
{
    IPopup& unranked = Open<EventLeaderboardPopup>(SampleEvent("HARBOUR_RAID"), 0);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(unranked, "Name"),
              (std::vector<std::string>{"PLACE 1", "PLACE 2 - 10", "PLACE 11+"}));
    EXPECT_EQ(TextOf(unranked, "Root/Side/PositionValue"), "UNRANKED");
    EXPECT_EQ(TextOf(unranked, "Root/Side/Score/Value"), "0");
    EXPECT_TRUE(TextOf(unranked, "Root/SubTitle").starts_with("ENDS IN "));
    unranked.Close();
    RunSeconds(1);

    // 120 raid points come after six of the sample commanders.
    IPopup& ranked = Open<EventLeaderboardPopup>(SampleEvent("HARBOUR_RAID"), 120);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(ranked, "Name"),
              (std::vector<std::string>{"PLACE 1", "PLACE 2 - 10*", "PLACE 11+"}));
    EXPECT_EQ(TextOf(ranked, "Root/Side/PositionValue"), "7");
    EXPECT_EQ(TextOf(ranked, "Root/Side/Score/Value"), "120");
}

// Repeats the steps of Open without using it: the reward id has to be replaced after the event's
// configuration has arrived and before the popup draws its lines.
TEST_F(EventLeaderboardPopupTest, ABracketWhoseLootTableTheGameLacksStillHasItsLineWithoutRewards)
{
    const GameServer::EventRule& raid = SampleEvent("HARBOUR_RAID");
    Arrange([&](GameServer::Player& player) { player.record.playerLevel = raid.levelRequired; });
    Send<EventEvent>(EventEvent::EVENT_INFO, true);
    EXPECT_TRUE(RunUntil([&] { return Get<EventModel>().idToEventConfig.Contains(raid.eventId); }));
    RunSeconds(1);
    constexpr uint32_t UNKNOWN_TABLE = 12345;
    // Only the first bracket loses its table. The second keeps its own and serves as the
    // comparison at the end of the test.
    Get<EventModel>().idToEventConfig.At(raid.eventId)->eventLeaderboardRewardConfigs[0].rewardId = UNKNOWN_TABLE;
    GameAccessor::Execute(SelectEventCommand{.eventId = raid.eventId});
    EventLeaderboardPopup::Open();
    // An assertion, not an expectation, because the popup is dereferenced just below and a null
    // would crash the whole run.
    ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
    RunSeconds(1);

    IPopup& popup = *Game::Instance().popup.CurrentPopup();
    const std::vector<LeaderboardRewardLineWidget*> lines =
        popup.Owner().GetComponentsInChildren<LeaderboardRewardLineWidget>();
    ASSERT_EQ(lines.size(), 3u);
    // Counts a tile only if it and all its parents are active, so a tile that is switched off or
    // stands under a hidden parent adds nothing.
    const auto shownRewards = [](LeaderboardRewardLineWidget& line) {
        int shown = 0;
        for (ItemTileWidget* tile : line.Owner().GetComponentsInChildren<ItemTileWidget>()) {
            shown += tile->Owner().IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(shownRewards(*lines[0]), 0);
    // Without this check the zero above would also pass if no line ever showed a reward.
    EXPECT_GT(shownRewards(*lines[1]), 0);
}

TEST_F(EventLeaderboardPopupTest, TheRankingListsThePlayerAmongTheSamplesAndAsksOncePerDrawing)
{
    IPopup& popup = Open<EventLeaderboardPopup>(SampleEvent("HARBOUR_RAID"), 120);
    int answers = 0;
    // Bound after the popup has opened and before the tab is switched, so the count starts with
    // the request that the ranking tab makes.
    Get<EventModel>().leaderboardEntriesUpdated.Bind({&popup, [&] { ++answers; }});
    SwitchTab(popup, EventLeaderboardPopup::LEADERBOARD_TAB);
    // SwitchTab has already run one second; five more give a second request, if the redraw made
    // one, time to be answered and counted.
    RunSeconds(5);
    EXPECT_EQ(answers, 1) << "the answer redraws the list without asking again";

    const std::vector<std::string> lines = Lines<LeaderboardRankLineWidget>(popup, "Player/Name");
    // Index 6 is read below, so the size is asserted first. Six commanders stand before the player
    // and two after: 6 + 1 + 2 = 9 lines, and place 7 is index 6.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), "Maren Holt");
    EXPECT_EQ(lines[6], Get<PlayerModel>().username + "*");
    EXPECT_FALSE(popup.Owner().Find("Root/Feedback")->IsActiveSelf());
    EXPECT_TRUE(popup.Owner().Find("Root/Side/FindMe")->IsActiveSelf());
}

/// A player outside the ranking is told to score as the commanders of the last rank do: in every language the slot
/// holds that rank's name as the arena's screens write it in that language, beside the word for a rank, and is never
/// read as a number of commanders.
TEST_F(EventLeaderboardPopupTest, TheNoteOfAnUnrankedPlayerNamesTheLastRankInEveryLanguage)
{
    // The fragments below are all translations of this one name. If the sample's highest rank
    // changes, the test stops here instead of failing once for each language.
    ASSERT_EQ(Get<PvpModel>().EliteRank()->name, "Gold II");
    // Each fragment covers the rank's name and the words next to it, so the rest of the sentence
    // may be reworded freely. They are compared character by character: the Japanese name ends in
    // the single sign Ⅱ without a space, while the others have a space and two letters.
    const struct
    {
        const CultureInfoEx& culture;
        std::string around;
    } CASES[] = {
        {CultureHelper::EN_US, "AS GOLD II COMMANDERS DO"},
        {CultureHelper::FR_FR, "COMME LES COMMANDANTS OR II"},
        {CultureHelper::ES_ES, "COMO LOS COMANDANTES ORO II"},
        {CultureHelper::DE_DE, "WIE DIE KOMMANDANTEN IM RANG GOLD II"},
        {CultureHelper::IT_IT, "DI GRADO ORO II"},
        {CultureHelper::PT_BR, "NA PATENTE OURO II"},
        {CultureHelper::JA_JP, "ゴールドⅡランクの指揮官たち"},
        {CultureHelper::ZH_TW, "與黃金 II段位的指揮官"},
        {CultureHelper::ZH_CN, "与黄金 II段位的指挥官"},
        {CultureHelper::KO_KR, "골드 II 계급 지휘관들처럼"},
        {CultureHelper::RU_RU, "КАК КОМАНДИРЫ В ЗВАНИИ ЗОЛОТО II"},
    };
    for (const auto& [culture, around] : CASES) {
        SCOPED_TRACE(culture.name);
        // The texts are changed before the popup opens, so that it is drawn in this language from
        // the start.
        UseSampleTexts(culture);
        IPopup& popup = Open<EventLeaderboardPopup>(SampleEvent("HARBOUR_RAID"), 0);
        SwitchTab(popup, EventLeaderboardPopup::LEADERBOARD_TAB);
        EXPECT_TRUE(popup.Owner().Find("Root/Feedback")->IsActiveSelf());
        EXPECT_THAT(TextOf(popup, "Root/Feedback"), testing::HasSubstr(around));
        popup.Close();
        RunSeconds(1);
    }
}

// The player is given no guild here. The sample's guilds are still ranked, but no line has a star,
// and the side stays unranked both on the rewards and on the ranking.
TEST_F(EventLeaderboardPopupTest, AGuildEventsLeaderboardWithoutAGuildShowsAnUnrankedSideOnEveryTab)
{
    IPopup& popup = Open<GuildEventLeaderboardPopup>(SampleEvent("GUILD_MUSTER"), 0);
    EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), "UNRANKED");
    // The icon expected on the side when there is no guild to take one from.
    const Ref<Sprite> defaultIcon = AssetBundlesHelper::LoadSpriteOrFallback("UI/GuildIcons/Avatars/GuildIconGP_05");
    EXPECT_EQ(popup.Owner().Find("Root/Side/Guild/Icon")->RequireComponent<Image>().GetSprite(), defaultIcon);
    EXPECT_FALSE(popup.Owner().Find("Root/Tabs/Bar/Guild")->IsActiveSelf());

    SwitchTab(popup, GuildEventLeaderboardPopup::LEADERBOARD_TAB);
    EXPECT_EQ(Lines<LeaderboardRankLineWidget>(popup, "Guild/Name"),
              (std::vector<std::string>{"Gull Watch", "Iron Tide", "Lamplighters"}));
    EXPECT_EQ(TextOf(popup, "Root/Side/PositionValue"), "UNRANKED");
    SwitchTab(popup, GuildEventLeaderboardPopup::REWARD_TAB);
    EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(popup, "Name"), (std::vector<std::string>{"PLACE 1 - 3", "PLACE 4+"}));
}

/// Coming back to the rewards from the ranking, either board shows the blue notice without the find-me button, the
/// brackets, and the portrait of the side it ranks.
TEST_F(EventLeaderboardPopupTest, BothBoardsDrawTheirRewardTabAlikeBesideTheirOwnSide)
{
    // What differs between the two boards: whose portrait stands at the side, whose stays hidden,
    // and how many brackets the sample's event has.
    struct Case
    {
        std::string_view event;
        bool ranksGuilds;
        std::string_view portrait;
        std::string_view otherPortrait;
        size_t brackets;
    };
    const Case cases[] = {
        {"HARBOUR_RAID", false, "Player", "Guild", 3},
        {"GUILD_MUSTER", true, "Guild", "Player", 2},
    };
    for (const Case& board : cases) {
        SCOPED_TRACE(board.event);
        const GameServer::EventRule& event = SampleEvent(board.event);
        // Both calls return IPopup&, so the choice yields a reference to the opened popup itself
        // and no copy.
        IPopup& popup =
            board.ranksGuilds ? Open<GuildEventLeaderboardPopup>(event, 120) : Open<EventLeaderboardPopup>(event, 120);
        // The way through the ranking matters: for a ranked player that tab hides the notice and
        // shows the find-me button, so the rewards must set both back. The player popup's tab
        // numbers are used for both boards, which requires the guild popup to number these two
        // tabs alike.
        SwitchTab(popup, EventLeaderboardPopup::LEADERBOARD_TAB);
        SwitchTab(popup, EventLeaderboardPopup::REWARD_TAB);

        EXPECT_TRUE(popup.Owner().Find("Root/Feedback")->IsActiveSelf());
        EXPECT_EQ(TextOf(popup, "Root/Feedback"), "THE REWARDS OF EACH PLACE ARE SENT AT THE END");
        EXPECT_EQ(popup.Owner().Find("Root/Feedback")->RequireComponent<CustomText>().GetColor(),
                  CustomColorHelper::CLEAR_BLUE);
        EXPECT_FALSE(popup.Owner().Find("Root/Side/FindMe")->IsActiveSelf());
        EXPECT_EQ(Lines<LeaderboardRewardLineWidget>(popup, "Name").size(), board.brackets);
        EXPECT_TRUE(popup.Owner().Find("Root/Side/" + std::string(board.portrait))->IsActiveSelf());
        EXPECT_FALSE(popup.Owner().Find("Root/Side/" + std::string(board.otherPortrait))->IsActiveSelf());
        popup.Close();
        RunSeconds(1);
    }
}

} // namespace
} // namespace Testing
