/*
 * Drives the arena's hub and its leaderboard popups in a game joined to a local server, and checks
 * what they show and where it stands. Open writes the points and the energy into the server's
 * record, then enters the arena's state, so each look of the hub follows from the points chosen.
 * Tests of the elite use 1100 points, above the last rank's 1000, which also puts the player third
 * among the sample commanders. The popups are opened through their static functions, some after
 * the target board's code has been set in the session. The last two tests check plain text
 * functions without a game.
 */
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "game/ui/leaderboards/SoloPvpEliteLeaderboardPopup.h"
#include "game/ui/leaderboards/SoloPvpLeaderboardWidgets.h"
#include "game/ui/leaderboards/SoloPvpRankLeaderboardPopup.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* CONTENT = "PvpHubScreen/Root/Content";
// Begins with a slash because Find adds it straight after CONTENT. The nodes, the segments and the
// best players' board all lie under it.
constexpr const char* LINE = "/Line/Viewport/Content";

/// The arena's hub on the real local server, whose season has six ranks from 0 to 1000 points.
class PvpHub : public ServedGameTest
{
protected:
    // Ends in the hub's state and does not enter the arena: Open does that, once the test has
    // chosen the points.
    PvpHub()
    {
        UseEmptyScenes({"PvpHubScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
        Connect();
        // As the start-up leaves it, with the login's offers.
        Get<StoreModel>().SetState(Tessel::ModelState::READY);
        States().ChangeState<HUBState>();
    }

    /// With those points in the season, ranked once they are not 0.
    void Open(int points, int energy = 5)
    {
        Arrange([&](GameServer::Player& player) {
            player.record.playerLevel = 7;
            player.record.pvp.rankingPoints = points;
            // Follows from the points: 0 leaves the player unranked, while 110 makes them ranked
            // and gives them a place.
            player.record.pvp.isRanked = points > 0;
            player.record.itemIdToQuantity.Set(ItemIdHelper::ARENA_ENERGY, energy);
        });
        // The arena is unlocked before its state is asked for, as a player who reaches it would
        // have it.
        Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::PVP});
        Get<ApplicationStateProxyService>().ChangeState<SoloPVPMainState>();
        ASSERT_TRUE(RunUntil([] { return Find("") && Find("")->IsActiveInHierarchy(); }));
        RunSeconds(1);
    }

    /// The board of the player's own rank, which the hub's leaderboards button opens for a player of the elite, once
    /// its lines have come; null when no popup opens.
    IPopup* OpenEliteBoard()
    {
        // Above the 1000 points of the highest rank, so the player belongs to the elite and has a
        // place on its board.
        Open(1100);
        SoloPvpEliteLeaderboardPopup::Open();
        // A function that returns a value cannot use ASSERT, so a popup that never opens is
        // reported as null and each caller asserts on the result.
        if (!RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; })) {
            return nullptr;
        }
        RunSeconds(1);
        return Game::Instance().popup.CurrentPopup().Get();
    }

    static SceneObject* Find(std::string_view path)
    {
        Scene* scene = Global<Scenes>().Find("PvpHubScreen");
        return scene ? scene->Find(fmt::format("{}{}", CONTENT, path)) : nullptr;
    }

    static std::string TextOf(std::string_view path) { return Find(path)->RequireComponent<CustomText>().GetText(); }
    // A missing object counts as not shown, so an expectation of false also holds when the object
    // was never built. TextOf, in contrast, needs the object to exist.
    static bool IsShown(std::string_view path) { return Find(path) && Find(path)->IsActiveInHierarchy(); }
    // Node("Gold I") gives "/Line/Viewport/Content/NodeGold I", to which the tests add the part of
    // the node that they look at.
    static std::string Node(std::string_view name) { return fmt::format("{}/Node{}", LINE, name); }

    /// The widths of the line's segments, from the left.
    static std::vector<float> SegmentWidths()
    {
        // Each pair is a position and a width, so that sorting the pairs puts the segments from
        // left to right whatever their order among the children. Inactive segments are left out.
        std::vector<std::pair<float, float>> segments;
        for (const Ref<SceneObject>& child : Find(LINE)->Children()) {
            if (child->IsActiveSelf() && child->Name().starts_with("ProgressSegment")) {
                const RectTransform& rect = child->RequireComponent<RectTransform>();
                segments.emplace_back(rect.GetTransform().Position().x, rect.SizeDelta().x);
            }
        }
        std::ranges::sort(segments);
        std::vector<float> widths;
        for (const auto& [x, width] : segments) {
            widths.push_back(width);
        }
        return widths;
    }

    // The button keeps its state as a number, which is turned back into the enum so that tests can
    // compare it by name.
    static ButtonStateEnum DeployState()
    {
        return static_cast<ButtonStateEnum>(
            Find("/Actions/Fight")->RequireComponent<HB_BasicPriceButton>().CurrentStateId().value);
    }
};

TEST_F(PvpHub, ANewContenderStandsOnTheFirstRankWithEveryOtherAheadAndMayFight)
{
    Open(0);
    EXPECT_EQ(TextOf("/Title/Title"), "ARENA");
    EXPECT_EQ(TextOf("/Side/Standing/Position/Label"), "UNRANKED");
    EXPECT_TRUE(IsShown(Node("Bronze I") + "/Reached"));
    EXPECT_TRUE(IsShown(Node("Bronze I") + "/Reached/Marker"));
    for (const char* rank : {"Bronze II", "Silver I", "Silver II", "Gold I", "Gold II"}) {
        EXPECT_TRUE(IsShown(Node(rank) + "/Unreached")) << rank;
        EXPECT_TRUE(IsShown(Node(rank) + "/Unreached/Reward")) << rank;
    }
    // With 0 points the player stands exactly on the first rank, so there is no place between two
    // ranks to mark.
    EXPECT_FALSE(IsShown(fmt::format("{}/NodeCurrent", LINE)));
    // Six ranks leave five gaps, each 100 wide. The round brackets matter: they make five elements
    // of 100, while braces would make a list of the two numbers 5 and 100.
    EXPECT_EQ(SegmentWidths(), std::vector<float>(5, 100));
    EXPECT_TRUE(IsShown(fmt::format("{}/Board", LINE)));
    // The zero-width space between the name and the number is part of the text. It is not seen,
    // but lets the line break there.
    EXPECT_EQ(TextOf(fmt::format("{}/Board/Players/Top1/Name/Label", LINE)), "MAREN HOLT\u200B#214");
    EXPECT_EQ(TextOf("/Side/Objectives/WinStreak/Progress/Label"), "00/03");
    EXPECT_EQ(DeployState(), ButtonStateEnum::CALL_TO_ACTION);
}

TEST_F(PvpHub, PointsBetweenTwoRanksPlaceThePlayerOnTheSegmentAtLeastAQuarterAlong)
{
    // 110 lies just above Bronze II (100) on the way to Silver I (250).
    Open(110);
    EXPECT_TRUE(IsShown(Node("Bronze II") + "/Reached/Marker"));
    EXPECT_TRUE(IsShown(Node("Bronze II") + "/Reached/Claim")) << "its milestone is not collected";
    EXPECT_TRUE(IsShown(Node("Silver I") + "/Unreached"));
    EXPECT_TRUE(IsShown(fmt::format("{}/NodeCurrent/Current", LINE)));
    EXPECT_EQ(TextOf(fmt::format("{}/NodeCurrent/Current/Points/Value", LINE)), "110");
    // 110 is 10 of the 150 points from 100 to 250, about 7% of the way, which is raised to a
    // quarter. The second segment is thus split into 25 and 75, and the other four stay whole,
    // which makes six.
    EXPECT_EQ(SegmentWidths(), (std::vector<float>{100, 25, 75, 100, 100, 100}));
    EXPECT_EQ(TextOf("/Side/Standing/Position/Label"), "#2");
}

TEST_F(PvpHub, AnEliteContenderSeesTheOneToBeatInPlaceOfTheLeaderboardButton)
{
    Open(1100);
    EXPECT_TRUE(IsShown(Node("Gold II") + "/Reached/Marker"));
    // Past the last rank no segment lies ahead to be split, so the five whole ones remain.
    EXPECT_EQ(SegmentWidths(), std::vector<float>(5, 100));
    EXPECT_TRUE(IsShown(fmt::format("{}/Board/Closest", LINE)));
    EXPECT_FALSE(IsShown(fmt::format("{}/Board/Elite", LINE)));
    EXPECT_EQ(TextOf(fmt::format("{}/Board/Closest/Player/Name/Label", LINE)), "IKE VARGA\u200B#87")
        << "just above the player";
}

/// A name of the entry's length with no blank to break at, joined to its number, reads whole on the best players'
/// board, and its number, a word of its own, whole on the line under it.
TEST_F(PvpHub, ABestPlayersNameAndItsNumberEachStayWhole)
{
    const std::string name = "司马上官欧阳诸葛东方西门南宫长孙";
    // The long name is given to the player and not to a sample commander, so the label to read is
    // the one at the player's own place.
    Arrange([&](GameServer::Player& player) {
        player.record.username = name;
        player.record.hashtag = 87;
    });
    // 1300 points put the player second, where 1100 would give the third place, so their name is
    // under Top2.
    Open(1300);
    const std::string label = fmt::format("{}/Board/Players/Top2/Name/Label", LINE);
    const TextLayout& layout = Find(label)->RequireComponent<CustomText>().GetLayout();
    // Asserted and not merely expected, because the second line is indexed below.
    ASSERT_EQ(layout.Lines().size(), 2) << TextOf(label);
    EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE);
    // The index of the second line's first character, which must be the number's "#". An index
    // into the laid-out characters is not a place in the string: 16 ideographs are 48 bytes in
    // UTF-8. The character's source offset is therefore what is compared with rfind.
    const int second = layout.Lines()[1].first;
    EXPECT_EQ(layout.Characters()[second].source.offset, static_cast<int>(TextOf(label).rfind('#')));
}

TEST_F(PvpHub, WithoutEnoughEnergyTheFightButtonAsksForMore)
{
    // The second argument leaves the player no arena energy; with the default of 5 the same button
    // invites to fight.
    Open(0, 0);
    EXPECT_EQ(DeployState(), ButtonStateEnum::LOCK_NOT_ENOUGH);
}

TEST_F(PvpHub, TheEliteLeaderboardOpensOnThePlayersOwnPlaceAmongTheSampleCommanders)
{
    IPopup* opened = OpenEliteBoard();
    ASSERT_TRUE(opened);
    IPopup& popup = *opened;
    // Makes sure that the popup in front is the elite's board before its paths are used.
    ASSERT_TRUE(Cast<SoloPvpEliteLeaderboardPopup>(&popup));

    std::vector<std::string> lines;
    for (SoloPvpLeaderboardLineWidget* line : popup.Owner().GetComponentsInChildren<SoloPvpLeaderboardLineWidget>()) {
        const std::string name = line->Owner().Find("Names/Name")->RequireComponent<CustomText>().GetText();
        // A line with no name is one that holds no commander, and is left out.
        if (!name.empty()) {
            lines.push_back(line->Owner().Find("Position")->RequireComponent<CustomText>().GetText() + " " + name);
        }
    }
    // The lines are sorted as text to make the check independent of their order among the
    // children. This serves while the places have one digit: "#10" would come before "#2".
    std::ranges::sort(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"#1 Maren Holt\u200B#214", "#2 Ike Varga\u200B#87",
                                               "#3 Commander\u200B#1", "#4 Sunniva Lark\u200B#402"}));
    // The player's own row, apart from the list, must give the same place as the list does.
    EXPECT_EQ(popup.Owner().Find("Root/Player/Active/Position")->RequireComponent<CustomText>().GetText(), "#3");
    EXPECT_FALSE(popup.Owner().Find("Root/NoPlayers")->IsActiveInHierarchy());
}

/// A commander's name stands in the middle of its line, as the place and the points do: over the guild, or alone for a
/// commander of no guild, whose name once stood at the line's top above an empty guild line.
TEST_F(PvpHub, AnEliteLinesNameStandsInItsMiddleWithTheGuildOrAlone)
{
    IPopup* opened = OpenEliteBoard();
    ASSERT_TRUE(opened);
    IPopup& popup = *opened;
    int alone = 0;
    int withGuild = 0;
    for (SoloPvpLeaderboardLineWidget* line : popup.Owner().GetComponentsInChildren<SoloPvpLeaderboardLineWidget>()) {
        const SceneObject& name = *line->Owner().Find("Names/Name");
        const SceneObject& guild = *line->Owner().Find("Names/Guild");
        if (name.RequireComponent<CustomText>().GetText().empty()) {
            continue;
        }
        const Transform& frame = line->Owner().transform;
        // The middle and the boxes below are all measured in the line's own space, so that the
        // heights can be compared as they are.
        const float middle = line->Owner().RequireComponent<RectTransform>().BoundsIn(frame).Center().y;
        const Rect nameBox = name.RequireComponent<RectTransform>().BoundsIn(frame);
        if (guild.RequireComponent<CustomText>().GetText().empty()) {
            ++alone;
            // An empty guild text is not enough: its object must be inactive too, so that the name
            // alone is centred.
            EXPECT_FALSE(guild.IsActiveInHierarchy());
            EXPECT_NEAR(nameBox.Center().y, middle, 1) << name.RequireComponent<CustomText>().GetText();
        } else {
            ++withGuild;
            const Rect guildBox = guild.RequireComponent<RectTransform>().BoundsIn(frame);
            // With a guild it is the pair that is centred: a name 12 above the middle and a guild
            // 12 below it average to 0. Neither has to be in the middle by itself.
            EXPECT_NEAR((nameBox.Center().y + guildBox.Center().y) / 2, middle, 2)
                << name.RequireComponent<CustomText>().GetText();
            EXPECT_FALSE(nameBox.Overlaps(guildBox));
        }
    }
    // The two counts make sure that both cases were really met, since either branch could
    // otherwise go unused and the test still pass.
    EXPECT_EQ(alone, 1) << "the player, of no guild";
    EXPECT_EQ(withGuild, 3);
}

/// A line's portrait was the profile's one made small with its badges at full size: the rank's icon covered half the
/// face and the level its lower half. They now stand at the face's corner and below it, inside the line.
TEST_F(PvpHub, AnEliteLinesRankAndLevelLeaveThePortraitsFaceInSight)
{
    IPopup* opened = OpenEliteBoard();
    ASSERT_TRUE(opened);
    IPopup& popup = *opened;
    int looked = 0;
    for (SoloPvpLeaderboardLineWidget* line : popup.Owner().GetComponentsInChildren<SoloPvpLeaderboardLineWidget>()) {
        if (!line->Owner().IsActiveInHierarchy()) {
            continue;
        }
        ++looked;
        const Transform& frame = line->Owner().transform;
        const auto boxOf = [&](const char* path) {
            return line->Owner().Find(path)->RequireComponent<RectTransform>().BoundsIn(frame);
        };
        const Rect face = boxOf("Portrait/Frame/Portrait");
        for (const char* badge : {"Portrait/Rank", "Portrait/Level"}) {
            const Rect box = boxOf(badge);
            // The shared width is the smaller right edge less the larger left edge: a face from 0
            // to 80 and a badge from 60 to 100 share 20. It is held at 0 for boxes that lie apart,
            // as two negative lengths would otherwise multiply into a false area.
            const float across = std::max(0.0f, std::min(box.XMax(), face.XMax()) - std::max(box.x, face.x));
            const float down = std::max(0.0f, std::min(box.YMax(), face.YMax()) - std::max(box.y, face.y));
            EXPECT_FALSE(box.Contains(face.Center())) << badge << " over the face's middle";
            // Bounds the covered area as well as the middle. On a face of 80 by 80 a badge may
            // cover at most 1600 of the 6400, so a shared corner of 20 by 20 passes.
            EXPECT_LE(across * down, face.Size().x * face.Size().y / 4) << badge << " over a quarter of the face";
        }
        const Rect lineBox = line->Owner().RequireComponent<RectTransform>().BoundsIn(frame);
        // Compares the bottom edges, with half a unit allowed for inexact layout arithmetic.
        EXPECT_GE(boxOf("Portrait/Level").y, lineBox.y - 0.5f) << "the level hangs inside the line";
    }
    // Hidden lines are skipped, so this guards against a pass in which no line was looked at.
    EXPECT_GT(looked, 0);
}

TEST_F(PvpHub, TheRewardsOfTheOwnRankMarkTheEliteTierThatHoldsThePlayersPlace)
{
    Open(1100);
    // Set before the popup opens, because it tells which rank's board is wanted: here the one that
    // the player holds.
    Get<PlayerSessionModel>().targetLeaderboardCode = Get<PvpModel>().currentRank->leaderboardCode;
    SoloPvpRankLeaderboardPopup::Open();
    ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
    RunSeconds(1);
    IPopup& popup = *Game::Instance().popup.CurrentPopup();
    // Shows the first tab, where the reward lines read below are, and two frames run before they
    // are collected.
    popup.Owner().Find("Root/Tabs")->RequireComponent<TabPanelWidget>().SwitchTab(0);
    RunFrames(2);

    const Ref<Sprite> accent = GameAccessor::Assets().Load<Sprite>("UI/Skins/SlateAccent");
    std::vector<std::string> names;
    std::vector<std::string> marked;
    // The names are kept in the order found and not sorted, so the order of the tiers and ranks is
    // part of the check.
    for (LeaderboardRewardLineWidget* line : popup.Owner().GetComponentsInChildren<LeaderboardRewardLineWidget>()) {
        const std::string name = line->Owner().Find("Name")->RequireComponent<CustomText>().GetText();
        names.push_back(name);
        // The line for the player's place is known by its background, the accent sprite, so the
        // mark is checked by comparing sprites.
        if (line->Owner().RequireComponent<Image>().GetSprite() == accent) {
            marked.push_back(name);
        }
    }
    // The three elite tiers, then every rank but the first, from the highest.
    EXPECT_EQ(names, (std::vector<std::string>{"GOLD II 1", "GOLD II 2 - 3", "GOLD II 4 - 10", "GOLD II", "GOLD I",
                                               "SILVER II", "SILVER I", "BRONZE II"}));
    EXPECT_EQ(marked, std::vector<std::string>{"GOLD II 2 - 3"}) << "the player is third";
}

// After the day's first win, in Chinese: the objectives' names, which fill their line's height, stand clear of their
// progress below them, "今日首胜" of "已完成" and "连胜" of "01/03".
TEST_F(PvpHub, TheObjectivesNamesStandClearOfTheirProgressInChinese)
{
    // The result is not used. The call is made so that the check exists before the hub is drawn,
    // and its messages are counted further down.
    Global<TextOverlapCheck>();
    Arrange([](GameServer::Player& player) {
        // Uses the server's own day and not the machine's, so that the win counts as today's on
        // the clock that the server goes by.
        player.record.pvp.firstWinDay = player.now.Date();
        player.record.pvp.winsInARow = 1;
    });
    for (const CultureInfoEx& culture : {CultureHelper::ZH_CN, CultureHelper::ZH_TW}) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        Open(50);
        RunSeconds(1);
        // This word is written the same in simplified and traditional characters, so one
        // expectation serves both languages. It also shows that the win arranged above was taken
        // as today's.
        EXPECT_EQ(TextOf("/Side/Objectives/FirstWin/Progress/Label"), "已完成");
        EXPECT_EQ(console.Take("Text drawn over another:"), 0);
        // Leaves the arena so that Open enters it anew in the second language and not with the
        // screen already standing.
        Get<ApplicationStateProxyService>().ChangeState<HUBState>();
        RunSeconds(1);
    }
}

TEST_F(PvpHub, TheRankBoardsNameTheirRankInThePlayersLanguage)
{
    Open(1100);
    Get<PlayerSessionModel>().targetLeaderboardCode = Get<PvpModel>().currentRank->leaderboardCode;
    const struct
    {
        // Held by reference, so a culture put in this table must outlive it, as the ones of
        // CultureHelper do.
        const CultureInfoEx& culture;
        std::string title;
        std::string fraction;
    } CASES[] = {
        {CultureHelper::EN_US, "GOLD II LEADERBOARD", "COMMANDERS RANKED GOLD II"},
        {CultureHelper::RU_RU, "РЕЙТИНГ: ЗОЛОТО II", "КОМАНДИРЫ В ЗВАНИИ ЗОЛОТО II"},
        {CultureHelper::JA_JP, "ゴールドⅡランキング", "ゴールドⅡランクの指揮官"},
    };
    for (const auto& [culture, title, fraction] : CASES) {
        SCOPED_TRACE(culture.name);
        // The language changes before the popup is opened, so its title and its caption are built
        // from the new texts.
        UseSampleTexts(culture);
        SoloPvpRankLeaderboardPopup::Open();
        ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(1);
        IPopup& popup = *Game::Instance().popup.CurrentPopup();
        EXPECT_EQ(popup.Owner().Find("Root/Title")->RequireComponent<CustomText>().GetText(), title);
        EXPECT_EQ(popup.Owner().Find("Root/Stats/FractionTitle")->RequireComponent<CustomText>().GetText(), fraction);
        // The popup has to be gone before the next pass, whose wait ends as soon as any popup is
        // current and would otherwise be met by this one.
        popup.Close();
        RunSeconds(1);
    }
}

/// The boards of a rank and of the elite tell, over their lists, the time left and the share of the arena's commanders
/// that the rank holds: "12%" once ran out of its row, which was lower than its figures.
// The Portuguese "GASTE SUAS CHAVES" once took three lines from the crate card's top edge to its bottom one.
TEST_F(PvpHub, TheCratesNameKeepsClearOfItsCardsEdgesInEveryLanguage)
{
    constexpr float LEAST_MARGIN = 5;
    Open(1100);
    CustomText& name = Find("/Crate/Name")->RequireComponent<CustomText>();
    // Taken in the name's own space, the one in which the layout gives the boxes of its lines, so
    // that the two can be subtracted. The hub stays open throughout, so the card is measured once.
    const Rect card = RectTransform::Of(*Find("/Crate")).BoundsIn(name.Owner().transform);
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        UseSampleTexts(culture);
        // The text is set again from its key in each language, which spares leaving and opening
        // the hub. Two frames then pass before the layout is read.
        name.SetText("ARENA_HUB_STORE_LINK_HEADER"_key.Get());
        RunFrames(2);
        const TextLayout& layout = name.GetLayout();
        SCOPED_TRACE(fmt::format("{}: {}", culture.name, name.SeenText()));
        EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE);
        ASSERT_FALSE(layout.Lines().empty());
        // The first line's top is measured from the card's top edge, and the last line's bottom
        // from its lower edge. With a card from -60 to 60 and lines from 50 down to -50 both
        // margins are 10.
        EXPECT_GE(card.YMax() - layout.Lines().front().box.YMax(), LEAST_MARGIN);
        EXPECT_GE(layout.Lines().back().box.y - card.y, LEAST_MARGIN);
    }
}

TEST_F(PvpHub, TheRankBoardsTimeAndShareReadWholeInEveryLanguage)
{
    Open(1100);
    const PvpModel& pvp = Get<PvpModel>();
    const std::string_view stats[] = {"Time", "FractionTitle", "Fraction"};
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        UseSampleTexts(culture);
        for (const bool isElite : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", culture.name, isElite ? "the elite" : "a rank"));
            // The code is set before the popup is opened and has to suit it: the elite rank's for
            // one board, the player's current rank's for the other.
            Get<PlayerSessionModel>().targetLeaderboardCode =
                isElite ? pvp.EliteRank()->leaderboardCode : pvp.currentRank->leaderboardCode;
            if (isElite) {
                SoloPvpEliteLeaderboardPopup::Open();
            } else {
                SoloPvpRankLeaderboardPopup::Open();
            }
            ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
            RunSeconds(1);
            IPopup& popup = *Game::Instance().popup.CurrentPopup();
            SceneObject& row = *popup.Owner().Find("Root/Stats");
            const auto text = [&](std::string_view name) -> CustomText& {
                return row.Find(name)->RequireComponent<CustomText>();
            };
            // The share is written with two digits and then with three, 100 being the longest that
            // a percentage can take.
            for (const uint32_t share : {12u, 100u}) {
                // The time and the caption are passed back as they already read, so that only the
                // share changes and all three are laid out together with it.
                row.RequireComponent<LeaderboardStatsWidget>().Populate(text("Time").GetText(),
                                                                        text("FractionTitle").GetText(), share);
                RunFrames(2);
                for (const std::string_view name : stats) {
                    EXPECT_EQ(text(name).GetLayout().GetFault(), TextLayout::Fault::NONE)
                        << name << ": " << text(name).GetText();
                }
            }
            // Closed in each pass, so that the next wait for a current popup is met by the new
            // board.
            popup.Close();
            RunSeconds(1);
        }
    }
}

TEST(LeaderboardRewardLines, NameThePlacesTheyCover)
{
    using Line = LeaderboardRewardLineWidget;
    // Two zeros mean that the line covers the rank as a whole, so no places are added. Equal ends
    // give a single place, different ends a range, and OPEN_END a plus sign in place of an upper
    // end.
    EXPECT_EQ(Line::LineName("GOLD II", 0, 0), "GOLD II");
    EXPECT_EQ(Line::LineName("GOLD II", 1, 1), "GOLD II 1");
    EXPECT_EQ(Line::LineName("GOLD II", 11, 50), "GOLD II 11 - 50");
    EXPECT_EQ(Line::LineName("GOLD II", 11, Line::OPEN_END), "GOLD II 11+");
}

TEST(LeaderboardPoints, AreWrittenInGroupsOfThreeDigits)
{
    // The digits are grouped from the right, so the first group may be shorter: 1234567 becomes 1,
    // 234 and 567. Below 1000 no blank is added, and 0 is still written as a digit.
    EXPECT_EQ(LeaderboardUserInfoWidget::FormatPoints(1234567), "1 234 567");
    EXPECT_EQ(LeaderboardUserInfoWidget::FormatPoints(999), "999");
    EXPECT_EQ(LeaderboardUserInfoWidget::FormatPoints(0), "0");
}

} // namespace
} // namespace Testing
