/*
 * Opens the mission choice screen through the game's own commands and state machine, taps its
 * buttons, and reads the result back from scene objects looked up by path. Tests first put
 * progress, configuration or global switches in place, then enter the state, let frames or seconds
 * run, and compare texts, colours, button states and screen rectangles. Most of them share one
 * fixture that runs against a local server with sample texts; the chapter's cinematic has a
 * fixture derived from it, and a last one without a server takes pictures. Progress has to be
 * written to the models before the screen is entered, and time has to pass after a tap, because
 * the screen animates what it shows.
 */
#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/campaigns/AbstractMissionChoiceView.h"
#include "game/ui/campaigns/ChapterButton.h"
#include "game/ui/campaigns/MissionTileWidget.h"
#include "game/ui/campaigns/PVEMissionChoiceView.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// Serves as the name of the scene to look for. The paths below begin with the same word because
// the scene's root object carries it too.
constexpr const char* SCREEN = "MissionChoiceScreen";

// Finds an object inside the screen's scene, so the scene must already be loaded, which
// EnterChapter waits for. The path is written into the failure message, so a renamed object in the
// scene can be told from a wrong value.
SceneObject& Object(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

std::string TextOf(std::string_view path)
{
    return Object(path).RequireComponent<CustomText>().GetText();
}

// The button keeps its state as a plain id, which is cast back to the enum so that a test can
// compare it with a named state.
ButtonStateEnum StateOf(std::string_view path)
{
    return static_cast<ButtonStateEnum>(Object(path).RequireComponent<HB_TitlePriceButton>().CurrentStateId().value);
}

/// Which of a mission's objectives show lit, in the order won, nobody lost, in time. A lit icon's tween ends near the
/// amber of the colour table.
std::vector<bool> LitObjectives(const MissionObjectiveWidget& objectives)
{
    // The colour is copied from the table the widgets draw on, so a changed amber needs no change
    // here.
    const Color amber = CustomColorHelper::SUN_YELLOW;
    std::vector<bool> lit;
    for (MissionObjectiveIconWidget* icon : objectives.Owner().GetComponentsInChildren<MissionObjectiveIconWidget>()) {
        // The colour sits on the child named "Icon", not on the object that carries the widget.
        const Color shown = icon->Owner().Find("Icon")->RequireComponent<Image>().GetColor();
        // The tolerance of 0.01 applies to each channel by itself, and alpha is left out. A green
        // of 0.795 against an amber of 0.80 counts as lit; 0.78 does not.
        lit.push_back(std::abs(shown.r - amber.r) < 0.01f && std::abs(shown.g - amber.g) < 0.01f &&
                      std::abs(shown.b - amber.b) < 0.01f);
    }
    return lit;
}

/// Opens the screen of the first chapter on one of its missions, over a served or a drawing game.
template <class Game>
class MissionChoiceTest : public Game
{
protected:
    // Takes a position in the chapter's list of missions, not a mission id; a position past the
    // end throws from at(). Whatever the screen should show on opening has to be in the models
    // before this call. The ASSERT inside returns from this helper alone, so the calling test
    // would carry on.
    void EnterChapter(int missionIndex)
    {
        const CampaignsConfigModel& campaigns = Game::template Get<CampaignsConfigModel>();
        const ChapterConfig& chapter = *campaigns.chaptersById.Values().front();
        // The mission is selected before the state changes, so the screen opens on it.
        GameAccessor::Execute(SelectMissionCommand{.missionId = chapter.missionsIds.at(missionIndex)});
        // The word "template" is needed because Game is a template parameter: without it the
        // compiler would read the "<" as a comparison.
        Game::States().template ChangeState<PVEMissionChoiceState>();
        // The scene is not there at once after the change of state, so frames run until it can be
        // found.
        ASSERT_TRUE(Game::RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        // Half a second lets the opening tweens settle. Tests that read the colour of lit icons
        // straight after this call depend on it.
        Game::RunSeconds(0.5);
    }
};

/// The screen of the first chapter, for a new player of the real local server.
class MissionChoiceScreen : public MissionChoiceTest<ServedGameTest>
{
protected:
    // Configuration and texts are in place before the connection is made, and the roster is filled
    // after it. EXPECT is used because ASSERT returns from the function, which a constructor does
    // not allow.
    MissionChoiceScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
        // The level-up screen grants what the first level opens; this screen comes after it.
        Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
    }

    // Gives tests the view itself, for what cannot be read from the scene's objects, such as the
    // order of the enemies.
    PVEMissionChoiceView& View() { return Object("MissionChoiceScreen").RequireComponent<PVEMissionChoiceView>(); }

    // The scrolled content holds the "Briefing" tile beside tiles named "MissionTile_0",
    // "MissionTile_1" and so on, numbered from zero in the order of the chapter's missions.
    static constexpr const char* TILES = "MissionChoiceScreen/Root/List/Scroll/Viewport/Content";

    // Goes through the tile's own widget to reach its objectives, so it does not depend on where
    // they sit below the tile.
    static MissionObjectiveWidget& TileObjectives(int index)
    {
        return Object(fmt::format("{}/MissionTile_{}", TILES, index))
            .RequireComponent<MissionTileWidget>()
            .missionObjectiveWidget();
    }
    // The panel about the selected mission. It is hidden while the briefing is open, so its parts
    // count as shown only when a mission is selected.
    static constexpr const char* DETAILS = "MissionChoiceScreen/Root/Mission";
};

TEST_F(MissionChoiceScreen, ListsTheChapterAndDetailsTheSelectedMission)
{
    EnterChapter(0);
    EXPECT_TRUE(Object("MissionChoiceScreen/Root").IsActiveInHierarchy());
    EXPECT_TRUE(Object(fmt::format("{}/Briefing", TILES)).IsActiveInHierarchy());

    // Every mission of the sample costs energy, so each has its tile, named after chapter and place.
    const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    // std::ssize gives a signed size, which compares with the int index without a sign warning.
    for (int index = 0; index < std::ssize(chapter.missionsIds); ++index) {
        const std::string tile = fmt::format("{}/MissionTile_{}", TILES, index);
        EXPECT_TRUE(Object(tile).IsActiveInHierarchy()) << tile;
        // The cast back to char matters: 'A' + index is an int, which would be formatted as a
        // number. For index 2 the sum is 67, the cast makes it 'C', and the expected name is
        // "01-C".
        EXPECT_EQ(TextOf(tile + "/Name"), fmt::format("01-{}", static_cast<char>('A' + index)));
    }
    EXPECT_EQ(TextOf(fmt::format("{}/Name", DETAILS)), "01-A");
    EXPECT_FALSE(TextOf(fmt::format("{}/Arena", DETAILS)).empty());
    // Only the end of the title is compared, so this test does not depend on how many enemies the
    // first mission has.
    EXPECT_TRUE(TextOf(fmt::format("{}/EnemiesTitle", DETAILS)).ends_with("ENEMIES"));

    // A new player can fight the first mission, and may not clear it before all three stars are won.
    EXPECT_EQ(StateOf(fmt::format("{}/Buttons/Fight", DETAILS)), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(StateOf(fmt::format("{}/Buttons/Simulate", DETAILS)), ButtonStateEnum::LOCK);
    EXPECT_TRUE(Object(fmt::format("{}/Buttons", DETAILS)).IsActiveInHierarchy());
    EXPECT_FALSE(Object(fmt::format("{}/Locked", DETAILS)).IsActiveInHierarchy());
}

TEST_F(MissionChoiceScreen, AMissionTileLightsTheObjectivesDoneAndALockedOneShowsNone)
{
    // Objectives are stored as bits, the lowest for the win, the next for losing nobody, the third
    // for the time. The value 0b101 therefore reads, from the lowest bit up, as lit, unlit, lit.
    const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    // Won and in time, but a soldier was lost.
    Get<PlayerProgressionModel>().missionIdToObjectives.Set(chapter.missionsIds.at(0), 0b101);
    EnterChapter(0);

    MissionObjectiveWidget& first = TileObjectives(0);
    ASSERT_TRUE(first.Owner().IsActiveInHierarchy());
    EXPECT_EQ(LitObjectives(first), (std::vector<bool>{true, false, true}));
    // The third mission is still locked, since the second has not been won. Its objectives are
    // hidden as a whole rather than shown unlit.
    EXPECT_FALSE(TileObjectives(2).Owner().IsActiveInHierarchy());
}

TEST_F(MissionChoiceScreen, TheSelectedMissionShowsItsObjectivesRewardsAndBattleTechs)
{
    const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    const uint32_t missionId = chapter.missionsIds.at(0);
    // Only the lowest bit is set, so the mission counts as won while its other two objectives stay
    // open.
    Get<PlayerProgressionModel>().missionIdToObjectives.Set(missionId, 0b001);
    const BattlesConfigModel& battles = Get<BattlesConfigModel>();
    // Keys().front() is taken just below and needs at least one tech in the configuration.
    ASSERT_FALSE(battles.battleTechById.Keys().empty());
    const int battleId = Get<CampaignsConfigModel>().missionsById.At(missionId)->battleId;
    // The battle is given exactly one tech, so that the first icon must show and the second must
    // not. The model reference is const, but the battle its map points to can still be changed.
    // This has to happen before the screen opens on the mission.
    battles.battlesById.At(battleId)->battleTechIds = {battles.battleTechById.Keys().front()};
    EnterChapter(0);

    auto& objectives = Object(fmt::format("{}/Objectives", DETAILS)).RequireComponent<MissionObjectiveBigWidget>();
    ASSERT_TRUE(objectives.Owner().IsActiveInHierarchy());
    EXPECT_EQ(LitObjectives(objectives), (std::vector<bool>{true, false, false}));

    // Won once, the mission no longer shows its first-win bonus; it still has rewards to show.
    int rewards = 0;
    // The search may also return tiles that are switched off, so each one is counted by whether it
    // is active in the hierarchy.
    for (ItemTileWidget* tile : Object(fmt::format("{}/Rewards", DETAILS)).GetComponentsInChildren<ItemTileWidget>()) {
        rewards += tile->Owner().IsActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_GT(rewards, 0);

    SceneObject& techs = Object(fmt::format("{}/BattleTechs", DETAILS));
    EXPECT_TRUE(techs.IsActiveInHierarchy());
    // An active object whose canvas is disabled draws nothing, so both are checked.
    EXPECT_TRUE(techs.RequireComponent<Canvas>().IsEnabled());
    // IsActiveSelf asks about the icon's own switch; that its parents are on was settled just
    // above.
    EXPECT_TRUE(techs.Find("Icons/Tech1")->IsActiveSelf());
    EXPECT_FALSE(techs.Find("Icons/Tech2")->IsActiveSelf());
}

TEST_F(MissionChoiceScreen, BackFromAWonMissionItsTileLightsTheNewObjectivesInTurn)
{
    const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    const uint32_t won = chapter.missionsIds.at(0);
    // The steps of EnterChapter are repeated here without its half second, which would let the
    // animation run before the unlit start could be seen.
    GameAccessor::Execute(SelectMissionCommand{.missionId = won});
    Get<PlayerProgressionModel>().missionIdToObjectives.Set(won, 0b011);
    // The flag asks for the animation and the id below names the mission it is for, so both are
    // set before the state is entered.
    Get<PlayerProgressionModel>().playMissionProgressionAnimation = true;
    Get<PlayerSessionModel>().previousMissionCompletedId = won;
    States().ChangeState<PVEMissionChoiceState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
    // Two frames are enough for the tiles to be filled and too few for the first icon to light.
    RunFrames(2);

    MissionObjectiveWidget& objectives = TileObjectives(0);
    EXPECT_EQ(LitObjectives(objectives), (std::vector<bool>{false, false, false}));
    RunSeconds(1.5);
    // After the animation the icons match the stored 0b011: won and nobody lost, but not in time.
    EXPECT_EQ(LitObjectives(objectives), (std::vector<bool>{true, true, false}));
}

TEST_F(MissionChoiceScreen, ALockedMissionShowsWhyInPlaceOfItsButtons)
{
    EnterChapter(0);
    // The third mission is locked because the second has not been won, yet its tile can still be
    // tapped and its details read.
    Tap(Object(fmt::format("{}/MissionTile_2", TILES)));
    // The name is revealed letter by letter.
    RunSeconds(1);

    EXPECT_EQ(TextOf(fmt::format("{}/Name", DETAILS)), "01-C");
    // Buttons and Locked exclude each other; the first test checks the opposite pair for a mission
    // that is open.
    EXPECT_FALSE(Object(fmt::format("{}/Buttons", DETAILS)).IsActiveInHierarchy());
    EXPECT_TRUE(Object(fmt::format("{}/Locked", DETAILS)).IsActiveInHierarchy());
    EXPECT_EQ(TextOf(fmt::format("{}/Locked/Text", DETAILS)), "COMPLETE THE PREVIOUS MISSION");
}

TEST_F(MissionChoiceScreen, EveryEnemyOfAMissionOfManyWavesHasItsPortrait)
{
    EnterChapter(0);
    // The fifth mission sends eight soldiers in three waves.
    Tap(Object(fmt::format("{}/MissionTile_4", TILES)));
    RunSeconds(1);
    // The title counts the soldiers of all waves together, not those of the first wave.
    EXPECT_EQ(TextOf(fmt::format("{}/EnemiesTitle", DETAILS)), "8 ENEMIES");
    int shown = 0;
    // The panel has ten places, Enemy0 to Enemy9. With eight soldiers two places must stay without
    // a portrait, so the loop visits all ten instead of stopping at the eighth.
    for (int index = 0; index < 10; ++index) {
        shown += Object(fmt::format("{}/Enemies/Enemy{}/Portrait", DETAILS, index)).IsActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 8);
}

TEST_F(MissionChoiceScreen, TheEnemiesFillTheirRoomBesideTheObjectivesAFewLargerThanMany)
{
    EnterChapter(0);
    // Both areas are measured once, with the first mission selected, and serve for the second
    // measurement as well. Every rectangle here comes from ScreenBounds(nullptr), so they can be
    // compared directly.
    const Rect room =
        Object(fmt::format("{}/Enemies", DETAILS)).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    const Rect objectives =
        Object(fmt::format("{}/Objectives", DETAILS)).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    // The portrait tells whether a place is in use, but the rectangle kept is that of the whole
    // place around it.
    const auto shownTiles = [&] {
        std::vector<Rect> tiles;
        for (int index = 0; index < 10; ++index) {
            if (Object(fmt::format("{}/Enemies/Enemy{}/Portrait", DETAILS, index)).IsActiveInHierarchy()) {
                const RectTransform& tile =
                    Object(fmt::format("{}/Enemies/Enemy{}", DETAILS, index)).RequireComponent<RectTransform>();
                tiles.push_back(tile.ScreenBounds(nullptr));
            }
        }
        return tiles;
    };
    // Half a unit of slack on each side absorbs rounding in the layout. The overlap with the
    // objectives gets no slack.
    const auto expectInsideTheRoom = [&](const std::vector<Rect>& tiles) {
        for (const Rect& tile : tiles) {
            EXPECT_GE(tile.x, room.x - 0.5f);
            EXPECT_LE(tile.XMax(), room.XMax() + 0.5f);
            EXPECT_GE(tile.y, room.y - 0.5f);
            EXPECT_LE(tile.YMax(), room.YMax() + 0.5f);
            EXPECT_FALSE(tile.Overlaps(objectives));
        }
    };

    // The first mission sends two soldiers; the fifth, eight in three waves.
    const std::vector<Rect> few = shownTiles();
    // The size is asserted, not just expected, because front() is called on this list later.
    ASSERT_EQ(few.size(), 2u);
    expectInsideTheRoom(few);
    Tap(Object(fmt::format("{}/MissionTile_4", TILES)));
    RunSeconds(1);
    const std::vector<Rect> many = shownTiles();
    ASSERT_EQ(many.size(), 8u);
    expectInsideTheRoom(many);
    // Compares one tile of each mission. If the eight were 60 high, the two would have to be more
    // than 90 high.
    EXPECT_GT(few.front().height, 1.5f * many.front().height);
}

// "Не потерять ни одного бойца" once shrank to 70 % of the body's size to keep to one line of the column, and the
// three names, which read at one size, with it.
TEST_F(MissionChoiceScreen, InEveryLanguageTheObjectivesReadAtTheBodysSizeOnASecondLineWhereTheyMust)
{
    constexpr int BODY_SIZE = 18;
    // Takes paths relative to the details panel, unlike Object, which wants them from the root of
    // the scene.
    const auto bounds = [](std::string_view path) {
        return RectTransform::Of(Object(fmt::format("{}/{}", DETAILS, path))).ScreenBounds(nullptr);
    };
    EnterChapter(0);
    // The sizes differ in shape as well as in resolution: about 1.78, 2.16 and 1.33 times as wide
    // as high.
    for (const Vector2Int& size : {Vector2Int{1280, 720}, Vector2Int{2532, 1170}, Vector2Int{2048, 1536}}) {
        Global<Screen>().SetNativeSize(size);
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", culture.name, size.x, size.y));
            // The texts are replaced first, then the change is announced so that widgets read them
            // again, and two frames let the layout follow. Measuring earlier would judge the
            // language before.
            UseSampleTexts(culture);
            Get<LocalizationModel>().NotifyLocalizationUpdated();
            RunFrames(2);
            // Screen y grows upwards, so YMax is an upper edge and y a lower one. The walk starts
            // at the top of the column, and each row must begin at or below the bottom of the one
            // before.
            float previousBottom = bounds("Objectives").YMax();
            for (const char* objective : {"Win", "Survive", "Time"}) {
                CustomText& name =
                    Object(fmt::format("{}/Objectives/{}/Name", DETAILS, objective)).RequireComponent<CustomText>();
                const TextLayout& layout = name.GetLayout();
                // A name may take a second line, but the layout must report no fault and must not
                // have shrunk the text, which the next check settles.
                EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << name.SeenText();
                EXPECT_EQ(layout.FontSize(), BODY_SIZE) << name.SeenText();
                // Each row holds its name, below the one before.
                const Rect row = bounds(fmt::format("Objectives/{}", objective));
                const Rect box = RectTransform::Of(name.Owner()).ScreenBounds(nullptr);
                EXPECT_LE(row.YMax(), previousBottom + 0.5f) << objective;
                // The box of the name must lie within its row at the bottom and the top, so that a
                // second line makes the row grow instead of spilling into its neighbour.
                EXPECT_GE(box.y, row.y - 0.5f) << objective;
                EXPECT_LE(box.YMax(), row.YMax() + 0.5f) << objective;
                previousBottom = row.y;
            }
            // The column stays above the rewards' line, beside the enemies.
            EXPECT_GT(previousBottom, bounds("BottomLine").YMax());
            EXPECT_FALSE(bounds("Objectives").Overlaps(bounds("Enemies/Enemy1")));
        }
    }
}

TEST_F(MissionChoiceScreen, AMissionWithoutBattleShowsNoneOfThePreviousEnemies)
{
    EnterChapter(0);
    // Makes sure there is a portrait to clear; otherwise the checks at the end would pass on a
    // panel that had been empty all along.
    EXPECT_TRUE(Object(fmt::format("{}/Enemies/Enemy0/Portrait", DETAILS)).IsActiveInHierarchy());
    const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    const int battleId = Get<CampaignsConfigModel>().missionsById.At(chapter.missionsIds.at(1))->battleId;
    // The battle is taken out after the screen has opened on the first mission, so the second one
    // finds no battle at the moment it is tapped.
    Get<BattlesConfigModel>().battlesById.Remove(battleId);

    Tap(Object(fmt::format("{}/MissionTile_1", TILES)));
    RunSeconds(1);
    EXPECT_EQ(TextOf(fmt::format("{}/Name", DETAILS)), "01-B");
    EXPECT_EQ(TextOf(fmt::format("{}/EnemiesTitle", DETAILS)), "0 ENEMIES");
    // All ten places are checked, since a portrait left from the first mission could stand in any
    // of them.
    for (int index = 0; index < 10; ++index) {
        EXPECT_FALSE(Object(fmt::format("{}/Enemies/Enemy{}/Portrait", DETAILS, index)).IsActiveInHierarchy());
    }
}

TEST_F(MissionChoiceScreen, OnATabletTheChaptersMissionsTakeTheListsHeightAndLeaveLessThanATileBelow)
{
    // The size is set before the screen opens, so its first layout is already the tablet's.
    Global<Screen>().SetNativeSize({2048, 1536});
    EnterChapter(0);
    const auto bounds = [](std::string_view path) {
        return Object(path).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    };
    const Rect list = bounds("MissionChoiceScreen/Root/List/Scroll");
    const Rect last = bounds(fmt::format("{}/MissionTile_5", TILES));
    // The lower edge of the sixth tile must not fall below that of the list, so the tile shows
    // whole without scrolling.
    EXPECT_GE(last.y, list.y);
    // The gap under the last tile must be smaller than a tile. With tiles 120 high, a gap of 60
    // passes and one of 130 fails.
    EXPECT_LT(last.y - list.y, last.height);
}

TEST_F(MissionChoiceScreen, TheBriefingTileShowsTheChapterText)
{
    EnterChapter(0);
    Tap(Object(fmt::format("{}/Briefing", TILES)));
    RunSeconds(0.5);

    EXPECT_TRUE(Object("MissionChoiceScreen/Root/Briefing").IsActiveInHierarchy());
    // The briefing takes the place of the mission's details; the two are not shown together.
    EXPECT_FALSE(Object(DETAILS).IsActiveInHierarchy());
    EXPECT_TRUE(TextOf("MissionChoiceScreen/Root/Briefing/Content/Narrative").starts_with("The Tithe"));
}

/// The first chapter's closing cinematic, on its briefing, under the narrative-video switch.
class ChapterCinematic : public MissionChoiceScreen
{
protected:
    static constexpr const char* CINEMATIC = "MissionChoiceScreen/Root/Briefing/Cinematic";

    // The clip plays in a scene of its own, which is loaded here so that it is there when a test
    // taps the picture. The base constructor has already loaded the configuration by then.
    ChapterCinematic()
    {
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"VideoPlayer"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("VideoPlayer") != nullptr; }));
    }

    // The switch is global and outlives the fixture. Turning it off again keeps one test's choice
    // from reaching the next, and the test of the switched-off state relies on it.
    ~ChapterCinematic() override { Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = false; }

    /// The briefing of the first chapter, its last mission won or not.
    void OpenBriefing(bool isLastMissionWon)
    {
        // Winning the last mission alone is enough for these tests; the missions before it stay
        // without progress. It is recorded before the screen opens.
        if (isLastMissionWon) {
            const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
            Get<PlayerProgressionModel>().missionIdToObjectives.Set(chapter.missionsIds.back(), 0b001);
        }
        EnterChapter(0);
        Tap(Object(fmt::format("{}/Briefing", TILES)));
        RunSeconds(0.5);
    }

    static bool IsShown(std::string_view part)
    {
        return Object(fmt::format("{}/{}", CINEMATIC, part)).IsActiveInHierarchy();
    }
    static HB_BaseButton& Button()
    {
        return Object(fmt::format("{}/Thumbnail", CINEMATIC)).RequireComponent<HB_BaseButton>();
    }
    // The transparency of the icon is how the picture tells its two states apart: 1 when the clip
    // can be played, 0.2 while it is locked.
    static float PlayIconAlpha()
    {
        return Object(fmt::format("{}/Thumbnail/Play/Icon", CINEMATIC)).RequireComponent<Image>().GetColor().a;
    }
};

/// As the game is built to ship without narrative videos: the picture shows, and nothing on it can be played.
TEST_F(ChapterCinematic, WithTheSwitchOffThePictureShowsButNeverPlays)
{
    // The last mission is won here, so the switch is the one thing left that keeps the clip from
    // playing.
    OpenBriefing(/*isLastMissionWon=*/true);
    EXPECT_TRUE(IsShown(""));
    EXPECT_FALSE(Button().IsInteractable());
    EXPECT_FALSE(IsShown("Thumbnail/Play/Icon"));
    EXPECT_FALSE(IsShown("Side/Title"));
    EXPECT_FALSE(IsShown("Side/Locked"));

    // The tap goes to the picture although its button is not interactable, and a second passes so
    // that a clip started by mistake would be noticed.
    Tap(Object(fmt::format("{}/Thumbnail", CINEMATIC)));
    RunSeconds(1);
    EXPECT_FALSE(Get<VideoPlayerModel>().IsPlaying());
}

TEST_F(ChapterCinematic, UntilTheLastMissionIsWonItIsLockedAndSaysWhy)
{
    // The switch is turned on before the briefing opens, because opening is when the picture takes
    // its state.
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
    OpenBriefing(/*isLastMissionWon=*/false);
    EXPECT_TRUE(IsShown("Side/Title"));
    EXPECT_TRUE(IsShown("Side/Locked"));
    EXPECT_EQ(TextOf(fmt::format("{}/Side/Locked/Text", CINEMATIC)),
              "Win this chapter's last mission to watch how it ends.");
    EXPECT_FALSE(Button().IsInteractable());
    EXPECT_TRUE(
        Object(fmt::format("{}/Thumbnail", CINEMATIC)).RequireComponent<UIChromaticBehaviour>().isEffectEnabled);
    EXPECT_FLOAT_EQ(PlayIconAlpha(), 0.2f);
}

/// On a tablet's squarer screen the briefing is narrower: the picture gives way to the title and the hint, which read
/// whole in every language, and keeps its shape.
TEST_F(ChapterCinematic, OnATabletThePictureGivesWayToItsTitleAndHintInEveryLanguage)
{
    Global<Screen>().SetNativeSize({2048, 1536});
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
    // The mission is left unwon on purpose: the hint that shares the space with the title appears
    // only while the clip is locked.
    OpenBriefing(/*isLastMissionWon=*/false);
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        Get<LocalizationModel>().NotifyLocalizationUpdated();
        RunFrames(2);
        for (const char* part : {"Side/Title", "Side/Locked/Text"}) {
            CustomText& text = Object(fmt::format("{}/{}", CINEMATIC, part)).RequireComponent<CustomText>();
            EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << part << ": " << text.SeenText();
        }
    }
    // The picture is measured once, after the last language, at a width to height of 16 to 9,
    // about 1.778, give or take 0.01.
    const Rect picture = RectTransform::Of(Object(fmt::format("{}/Thumbnail", CINEMATIC))).ScreenBounds(nullptr);
    EXPECT_NEAR(picture.width / picture.height, 16.0f / 9, 0.01f);
}

/// Its picture plays the chapter's own clip, soundtrack and subtitles, which can be skipped after 2 seconds and fade
/// out in 2; the briefing is there again when it ends, and plays it again.
TEST_F(ChapterCinematic, OnceTheChapterIsWonItsPicturePlaysTheChaptersClip)
{
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
    OpenBriefing(/*isLastMissionWon=*/true);
    EXPECT_FALSE(IsShown("Side/Locked"));
    EXPECT_TRUE(Button().IsInteractable());
    EXPECT_FLOAT_EQ(PlayIconAlpha(), 1);

    const VideoPlayerModel& player = Get<VideoPlayerModel>();
    // The second round shows that the clip can be played again from the same briefing, without
    // reopening the screen.
    for (int round = 0; round < 2; ++round) {
        Tap(Object(fmt::format("{}/Thumbnail", CINEMATIC)));
        ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); })) << round;
        EXPECT_FLOAT_EQ(player.delayBeforeSkipVideo, PVEMissionChoiceView::VIDEO_SKIP_DELAY);
        EXPECT_FLOAT_EQ(player.fadeOutTime, PVEMissionChoiceView::VIDEO_FADEOUT_TIME);
        // One start of the soundtrack is expected in each round, so the count must not carry over
        // from the first round into the second.
        EXPECT_EQ(console.Take("event:/Video/LowWater_Outro"), 1);
        RunSeconds(1.5);
        const SceneObject& subtitle = *Global<Scenes>().FindObject("/VideoPlayer")->Find("Root/Subtitle");
        EXPECT_EQ(subtitle.RequireComponent<CustomText>().GetText(), "The chain went down at low water.");
        // Nothing is tapped to skip, so this waits for the clip to end by itself, with a limit of
        // 30.
        EXPECT_TRUE(RunUntil([&] { return !player.IsPlaying(); }, 30));
        EXPECT_TRUE(Object("MissionChoiceScreen/Root/Briefing").IsActiveInHierarchy());
    }
}

TEST_F(MissionChoiceScreen, FightingLeadsToThePickTeamScreen)
{
    EnterChapter(0);
    Tap(Object(fmt::format("{}/Buttons/Fight", DETAILS)));
    // Checks that the mission choice state has been left; the state that follows is not compared
    // by name.
    EXPECT_TRUE(RunUntil([] { return !States().CurrentState()->Is<PVEMissionChoiceState>(); }));
    // Object still finds the root here, so the screen's scene is hidden on leaving, not unloaded.
    EXPECT_FALSE(Object("MissionChoiceScreen/Root").IsActiveInHierarchy());
}

TEST_F(MissionChoiceScreen, TheChapterBarNamesTheChapterAndSwitchesToAnother)
{
    EnterChapter(0);
    const std::string bar = "MissionChoiceScreen/Root/Chapters";
    EXPECT_EQ(TextOf(bar + "/Name"), "LOW WATER");
    // Reads a chapter's button afresh at each call, so the same lambda serves before and after the
    // tap.
    const auto stateOf = [&](int index) {
        const auto& button = Object(fmt::format("{}/Buttons/Chapter_{}", bar, index)).RequireComponent<ChapterButton>();
        return static_cast<ChapterButton::ChapterButtonStateEnum>(button.CurrentStateId().value);
    };
    EXPECT_EQ(stateOf(0), ChapterButton::ChapterButtonStateEnum::SELECTED);
    EXPECT_EQ(stateOf(1), ChapterButton::ChapterButtonStateEnum::LOCK);

    // A locked chapter can be looked at: its missions show as locked.
    Tap(Object(fmt::format("{}/Buttons/Chapter_1", bar)));
    RunSeconds(1);
    EXPECT_EQ(TextOf(bar + "/Name"), "THE SLUICE");
    // A locked chapter that is being looked at has a state of its own, so selecting it does not
    // make it look open.
    EXPECT_EQ(stateOf(1), ChapterButton::ChapterButtonStateEnum::LOCK_SELECTED);
    EXPECT_EQ(TextOf(fmt::format("{}/MissionTile_0/Name", TILES)), "02-A");
    EXPECT_EQ(TextOf(fmt::format("{}/Name", DETAILS)), "02-A");
    EXPECT_TRUE(Object(fmt::format("{}/Locked", DETAILS)).IsActiveInHierarchy());
}

/// The strongest come first: boss, then elite, then the others, and the higher level first within each.
TEST_F(MissionChoiceScreen, EnemiesAreShownStrongestFirstInEveryBattle)
{
    EnterChapter(0);
    PVEMissionChoiceView& view = View();
    const BattlesConfigModel& battles = Get<BattlesConfigModel>();
    for (const auto& [missionId, mission] : Get<CampaignsConfigModel>().missionsById) {
        // The mission is handed to the view directly instead of tapping its tile, so missions of
        // all chapters are covered, locked ones too.
        view.SetCurrentMissionConfig(mission);
        GameAccessor::Execute(SelectMissionCommand{.missionId = missionId});
        RunFrames(2);
        const BattleConfig& battle = *battles.battlesById.At(mission->battleId);
        const std::vector<int64_t>& enemies = view.OrderedEnemies();
        // Comparing neighbours is enough to prove the whole order. The loop starts at 1, so a
        // battle with one enemy or none passes without a comparison.
        for (int index = 1; index < std::ssize(enemies); ++index) {
            // Only an earlier enemy weaker than the one after it is a failure. Two of equal rank
            // and level may stand in either order.
            EXPECT_NE(view.CompareEnemies(battle, enemies[index - 1], enemies[index]), std::weak_ordering::less)
                << "mission " << missionId << " at " << index;
        }
    }
}

/// Without a server, to be looked at.
class MissionChoiceScreenLook : public MissionChoiceTest<SystemScreenTest>
{
};

TEST_F(MissionChoiceScreenLook, Shots)
{
    ASSERT_TRUE(LoadConfiguration());
    // The same unlock as in the served fixture, needed here because this one does not derive from
    // it.
    Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
    EnterChapter(0);
    Shoot("mission-choice");
    // The paths are written out because TILES belongs to the other fixture. The fourth mission is
    // locked for a new player, which gives the second picture its subject.
    Tap(Object("MissionChoiceScreen/Root/List/Scroll/Viewport/Content/MissionTile_3"));
    Shoot("mission-choice-locked");
    Tap(Object("MissionChoiceScreen/Root/List/Scroll/Viewport/Content/Briefing"));
    Shoot("mission-choice-briefing");
}

} // namespace
} // namespace Testing
