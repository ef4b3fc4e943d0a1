/*
 * Plays the level-up flow through the game's state machine: a fixture writes a new level into the
 * player's model and fires its change signal, then the tests wait while the ceremony, the timeline
 * and, for a big unlock, the detail view follow one another. LevelUpTest is a template over its
 * base fixture, so that the tests against the server and the drawn ones share one set-up and one
 * set of helpers. The helpers run frames until a state or an object appears, and the assertions
 * then read the scene by path. The configuration is loaded first, then the hub is entered, and
 * after that a level can be gained.
 */
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "framework/states/StateMachine.h"
#include "framework/states/StateSwitchInterceptor.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/levelup/PlayerLevelUpUnlockWidgets.h"
#include "game/ui/levelup/TimelineScreenView.h"
#include "game/ui/levelup/TimelineWidget.h"
#include "game/ui/system/widgets/ShellWidgets.h"
#include "support/game/SampleConfig.h"
#include "support/game/SceneQueries.h"
#include "support/game/ServedGameTest.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

/// A player of the sample game in the hub, past the tutorial, who gains a level as a won battle would give it.
template <class Game>
class LevelUpTest : public Game
{
protected:
    // EXPECT_TRUE stands here because gtest's ASSERT macros return from the function, which a
    // constructor does not allow. A failed load is therefore reported, but the set-up goes on.
    LevelUpTest()
    {
        // Game is a dependent base, so its members need the `Game::` prefix: an unqualified name
        // would not be looked up there.
        Game::UseEmptyScenes({"PlayerLevelUpScreen", "TimelineScreen", "TimelineUnlocksScreen"});
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        EXPECT_TRUE(Game::LoadConfiguration());
    }

    /// After the login: the player's own tables, which the start-up reads after the configuration.
    void EnterHub()
    {
        const SampleConfig sample;
        player.levelUpThresholds = sample.levelUpThresholds;
        player.levelUpRewardLootTableIds = sample.levelUpRewardLootTableIds;
        player.itemIdToPlayerLevelCap = sample.itemIdToPlayerLevelCap;
        // The player's tables are filled before the hub state is asked for. The word `template` is
        // needed because States() depends on Game; without it the `<` would be read as less-than.
        Game::States().template ChangeState<HUBState>();
        Game::FinishStartup();
        Game::RunFrames(2);
    }

    // The signal goes out last, so that whoever listens to it already finds the old values in the
    // session and the new ones in the player's model. GainLevel(1, 15, 2, 5) goes from level 1
    // with 15 XP to level 2 with 5. No state is changed here: callers wait for the ceremony
    // themselves.
    void GainLevel(int oldLevel, int oldXp, int level, int xp)
    {
        PlayerSessionModel& session = Game::template Get<PlayerSessionModel>();
        session.oldPlayerLevel = oldLevel;
        session.oldPlayerXpAmount = oldXp;
        player.playerLevel = level;
        player.playerXp = xp;
        player.playerLevelChanged.Execute(level);
    }

    // Compares the addresses of the type descriptions, so the state must be exactly this type; one
    // derived from it does not count. The result has to be checked by the caller, as running out
    // of time gives no failure here.
    bool RunUntilState(const TypeInfo& state, double seconds = 20)
    {
        return Game::RunUntil([&] { return Game::States().CurrentStateType() == &state; }, seconds);
    }

    // The path must lead to an existing object, as the found pointer is dereferenced without a
    // check.
    static HB_StandardButton& Button(std::string_view scene, std::string_view path)
    {
        return Find(scene, path)->RequireComponent<HB_StandardButton>();
    }

    // Works for levels that have an entry on the timeline, such as 2, 3 and 5. Level 4 lies
    // between two entries and has no item to ask for.
    static PlayerLevelUpUnlockWidget& UnlockOfLevel(int level)
    {
        // The two literals join into one path, which for level 3 ends in "Items/UnlockForLevel_3".
        SceneObject* item = Find("TimelineScreen", fmt::format("TimelineScreen/Root/Strip/Content/Column/Items/"
                                                               "UnlockForLevel_{}",
                                                               level));
        return item->RequireComponent<PlayerLevelUpUnlockContainerWidget>().unlockWidget();
    }

    // Prefix for the paths of the lower part of the screen: "{}/Caps/List" becomes
    // "TimelineScreen/Root/Bottom/Caps/List".
    static constexpr const char* BOTTOM = "TimelineScreen/Root/Bottom";

    // Bound after the base fixture is constructed and before this class's constructor body runs,
    // so EnterHub can already use it. Being a reference, it shows the tests what the game writes
    // into the model.
    PlayerProgressionModel& player = Game::template Get<PlayerProgressionModel>();
};

/// Against the real local server.
class LevelUpScreens : public LevelUpTest<ServedGameTest>
{
protected:
    // The base constructor has loaded the configuration by now. The login comes next and EnterHub
    // last, since it sets the tables that belong to the logged-in player.
    LevelUpScreens()
    {
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        EnterHub();
    }
};

TEST_F(LevelUpScreens, ALevelGainedInTheHubPlaysTheCeremonyTheTimelineAndItsRewardsThenComesHome)
{
    // Without this check the later one would prove nothing, as the player might have held the
    // unlockable from the start.
    ASSERT_FALSE(player.HasPlayerUnlockable(UnlockableType::ORDERS_RANK_1));
    GainLevel(1, 15, 2, 5);
    ASSERT_TRUE(RunUntilState(TypeOf<PlayerLevelUpState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Stage/Panel"); }));
    EXPECT_TRUE(player.HasPlayerUnlockable(UnlockableType::ORDERS_RANK_1)) << "granted as the screen shows";
    // Between the panel's appearance and the title's, the portrait must still carry the old level.
    // These two checks have to come before the wait for the title.
    EXPECT_FALSE(IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Title"));
    EXPECT_EQ(TextOf("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Stage/Panel/Portrait/Level/Value"), "1");
    ASSERT_TRUE(RunUntil([] { return IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Title"); }, 10))
        << "the title shows as the gauge passes into the new level";
    EXPECT_EQ(TextOf("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Stage/Panel/Portrait/Level/New/Value"), "2");

    ASSERT_TRUE(RunUntilState(TypeOf<TimelineState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Continue"); }));
    // The lit state is waited for, up to two seconds, instead of being demanded in the frame in
    // which the button appears.
    EXPECT_TRUE(RunUntil([&] { return UnlockOfLevel(2).isActiveIdle(); }, 2)) << "the level just reached lights up";
    EXPECT_TRUE(UnlockOfLevel(3).state() == PlayerLevelUpUnlockState::LOCKED);
    // GainLevel left 1 here, so the 2 can only have been written since the level was gained.
    EXPECT_EQ(Get<PlayerSessionModel>().oldPlayerLevel, 2) << "the timeline remembers the level that it showed";

    // The caps that rose with the level, then the soldiers' level; the level's reward tiles.
    auto& caps = Find("TimelineScreen", fmt::format("{}/Caps/List", BOTTOM))->RequireComponent<CapTilePoolWidget>();
    // Guards the reads of tiles 0 and 1 below, which would run past the end of a shorter list.
    ASSERT_GE(caps.GetAllTiles().size(), 2u);
    // A rise of 2 to a cap of 62 means that the cap stood at 60 on level 1.
    EXPECT_EQ(caps.GetAllTiles()[0]->DeltaValue(), "+2");
    EXPECT_EQ(caps.GetAllTiles()[0]->Value(), "62");
    EXPECT_EQ(caps.GetAllTiles()[1]->Value(), "2");
    EXPECT_EQ(TextOf("TimelineScreen", fmt::format("{}/Rewards/Title/LevelTag/Text", BOTTOM)), "LEVEL 2");
    // The player's level on the cursor's tag reads as the levels under the line do: "LV. 2" stood beside "Lv. 3".
    const auto seen = [](std::string_view path) {
        return Find("TimelineScreen", fmt::format("TimelineScreen/Root/Strip/Content/Column/{}", path))
            ->RequireComponent<CustomText>()
            .SeenText();
    };
    // The comparison heeds upper and lower case, so "LV. 2" would fail.
    EXPECT_EQ(seen("Cursor/Label/Text"), "Lv. 2");
    EXPECT_EQ(seen("Items/UnlockForLevel_3/Level_3/Text"), "Lv. 3");
    int rewardTiles = 0;
    // Walks the pool's whole subtree and counts the objects that carry a tile widget. The test
    // asks for at least one and does not tie itself to the number of rewards in the loot table.
    for (SceneObject* tile : Find("TimelineScreen", fmt::format("{}/Rewards/Row/Pool", BOTTOM))->Subtree()) {
        rewardTiles += tile->GetComponent<ItemTileWidget>() ? 1 : 0;
    }
    EXPECT_GT(rewardTiles, 0);

    Button("TimelineScreen", fmt::format("{}/Buttons/Continue", BOTTOM)).Click();
    ASSERT_TRUE(RunUntilState(TypeOf<HUBState>()));
    // The state changes first and the scene may go some frames later, hence a second wait.
    EXPECT_TRUE(RunUntil([] { return !Global<Scenes>().Find("TimelineScreen"); }));
}

TEST_F(LevelUpScreens, OnATabletTheCeremonyTakesAsMuchOfTheScreensHeightAsOnAPhone)
{
    // Starts from a 16:9 screen as the phone's measure; the 2048 by 1536 set later is 4:3.
    Global<Screen>().SetNativeSize({1920, 1080});
    GainLevel(1, 15, 2, 5);
    ASSERT_TRUE(RunUntilState(TypeOf<PlayerLevelUpState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Title"); }, 10));
    // Divides by the height of the screen at the time of the call, so the two results compare as
    // shares and not as pixels.
    const auto panelShare = [] {
        const Rect panel = Find("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Stage/Panel")
                               ->RequireComponent<RectTransform>()
                               .ScreenBounds(nullptr);
        return panel.height / static_cast<float>(Global<Screen>().Size().y);
    };
    const float phone = panelShare();
    Global<Screen>().SetNativeSize({2048, 1536});
    // The size changes while the screen is open, so the layout gets two frames to follow before it
    // is measured again.
    RunFrames(2);
    // Leaves a tenth of slack: if the panel took 0.80 of the phone's height, it must take more
    // than 0.72 of the tablet's.
    EXPECT_GT(panelShare(), 0.9f * phone);
}

TEST_F(LevelUpScreens, ABigUnlockShowsItsFeaturesBeforeTheRewards)
{
    // The first test shows ORDERS_RANK_1 arriving with level 2, so a player on level 4 holds it
    // already.
    player.AddPlayerUnlockables({UnlockableType::ORDERS_RANK_1, UnlockableType::AID_ORDER});
    GainLevel(4, 50, 5, 10);
    ASSERT_TRUE(RunUntilState(TypeOf<PlayerLevelUpState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Skip"); }));
    Find("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Skip")->RequireComponent<HB_Button>().Click();
    // One second replaces the default of 20, so that reaching the timeline late does not pass for
    // a skip.
    ASSERT_TRUE(RunUntilState(TypeOf<TimelineState>(), 1)) << "the skip goes to the timeline at once";

    // No click comes in between: the timeline moves on to the detail view by itself.
    ASSERT_TRUE(RunUntilState(TypeOf<TimelineUnlocksState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineUnlocksScreen", "TimelineUnlocksScreen/Root/Window"); }));
    EXPECT_EQ(TextOf("TimelineUnlocksScreen", "TimelineUnlocksScreen/Root/Window/Title"),
              "SPRING TIDE NEW CAMPAIGN UNLOCKED!");
    EXPECT_TRUE(IsShown("TimelineUnlocksScreen", "TimelineUnlocksScreen/Root/Window/Features/UnlockFeature_2"));
    EXPECT_FALSE(IsShown("TimelineScreen", fmt::format("{}/Caps", BOTTOM)));

    Button("TimelineUnlocksScreen", "TimelineUnlocksScreen/Root/Window/Continue").Click();
    // Continue on the detail view leads back to the timeline, not to the hub; the rewards are
    // still to be shown there.
    ASSERT_TRUE(RunUntilState(TypeOf<TimelineState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Continue"); }));
    EXPECT_TRUE(IsShown("TimelineScreen", fmt::format("{}/Caps/List", BOTTOM))) << "the rewards follow the detail view";
    EXPECT_EQ(TextOf("TimelineScreen", fmt::format("{}/Rewards/Title/LevelTag/Text", BOTTOM)), "LEVEL 5");
    EXPECT_TRUE(UnlockOfLevel(5).isActiveIdle()) << "it stays lit behind the detail view";
}

TEST_F(LevelUpScreens, OpenedFromTheHubItShowsWhereThePlayerStandsWithoutRewards)
{
    // Gives the later check a known value. GainLevel is not called, so the timeline has no
    // level-up to present.
    Get<PlayerSessionModel>().oldPlayerLevel = 1;
    States().ChangeState<TimelineState>();
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Continue"); }));
    EXPECT_FALSE(IsShown("TimelineScreen", fmt::format("{}/Caps/List", BOTTOM)));
    EXPECT_FALSE(IsShown("TimelineScreen", fmt::format("{}/Rewards/Row", BOTTOM)));
    EXPECT_EQ(Get<PlayerSessionModel>().oldPlayerLevel, 1) << "nothing to remember without a level-up";

    // Below the first entry every item is closed and the line has not begun.
    auto& strip = Find("TimelineScreen", "TimelineScreen/Root/Strip")->RequireComponent<TimelineWidget>();
    EXPECT_FLOAT_EQ(strip.SliderValue(), 0);
    EXPECT_EQ(UnlockOfLevel(2).state(), PlayerLevelUpUnlockState::LOCKED);
    EXPECT_EQ(strip.minLevel(), 2);

    // A level between two entries lies in proportion between their centres; beyond the ends, at the ends.
    const float third = strip.GetItemCenterHorizontalPosition(3);
    const float fifth = strip.GetItemCenterHorizontalPosition(5);
    EXPECT_FLOAT_EQ(strip.GetItemCenterHorizontalPosition(4), (third + fifth) / 2);
    EXPECT_FLOAT_EQ(strip.GetItemCenterHorizontalPosition(1), strip.GetItemCenterHorizontalPosition(0));
    EXPECT_FLOAT_EQ(strip.GetItemCenterHorizontalPosition(99), strip.GetItemCenterHorizontalPosition(20));
    // The entries begin 2, 3, 5, which puts level 5 at index 2, counted from zero.
    EXPECT_EQ(strip.LevelToIndex(5), 2);

    // The line's second stretch, asked by nothing in the game itself, can reach on to the unlocked level's item.
    std::vector<RectTransform*> segments;
    // Gathers the stretches by the start of their names, in the order of the children. The checks
    // below rely on that order when they take index 1 as the second stretch.
    for (const Ref<SceneObject>& child :
         Find("TimelineScreen", "TimelineScreen/Root/Strip/Content/Column/Line")->Children()) {
        if (child->Name().starts_with("SegmentToLevel_")) {
            segments.push_back(&child->RequireComponent<RectTransform>());
        }
    }
    ASSERT_GE(segments.size(), 2u);
    // Read before MakeLineSeamless, which changes it: a width of 200 and an offset of 12 must give
    // 212.
    const float width = segments[1]->Size().x;
    strip.MakeLineSeamless();
    EXPECT_FLOAT_EQ(segments[1]->Size().x, width + TimelineWidget::GetLineTierCenterOffset(strip.currentTier()));
    EXPECT_FLOAT_EQ(segments[1]->Owner().transform.LocalPosition().x,
                    strip.GetItemCenterHorizontalPosition(strip.unlockedLevel()));
}

/// Refuses the soldier collection, as the game does while its screen is not built.
class RefuseSoldierCollection final : public StateSwitchInterceptor
{
    DECLARE_TYPE(RefuseSoldierCollection, StateSwitchInterceptor);

public:
    // Names no state to go to instead; the refusal rests on TryRefuse alone.
    const TypeInfo* TryIntercept(const TypeInfo*, const TypeInfo&) override { return nullptr; }
    // IsA also covers states derived from the soldier collection, unlike the exact comparison in
    // RunUntilState.
    bool TryRefuse(const TypeInfo& toState) override { return toState.IsA(TypeOf<SoldierCollectionState>()); }
};

TEST_F(LevelUpScreens, ASoldiersButtonThatMeetsTheGuardLeavesTheTimelineInPlace)
{
    States().ChangeState<TimelineState>();
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Soldiers"); }));
    // The state machine is handed just the type's description, so the type is entered in the
    // registry before the interceptor is created from it.
    Global<TypeRegistry>().Add<RefuseSoldierCollection>();
    States().CreateInterceptor(TypeOf<RefuseSoldierCollection>());
    Button("TimelineScreen", fmt::format("{}/Buttons/Soldiers", BOTTOM)).Click();
    // The expected outcome is that nothing changes, so there is no condition to wait for. A few
    // frames give a wrong switch the time to show itself.
    RunFrames(5);
    EXPECT_TRUE(States().IsCurrentState<TimelineState>());
    ASSERT_TRUE(Global<Scenes>().Find("TimelineScreen"));
    EXPECT_TRUE(IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Continue"));
}

/// The same screens drawn, for a look at each step.
class LevelUpScreensLook : public LevelUpTest<SystemScreenTest>
{
protected:
    // Unlike LevelUpScreens this fixture makes no login, so the name, the tag and the portrait are
    // filled in by hand before the hub is entered.
    LevelUpScreensLook()
    {
        PlayerModel& account = *GameAccessor::GetModel<PlayerModel>();
        account.username = "Commander";
        account.hashtag = 4;
        player.portrait = PORTRAIT_HALBERD;
        EnterHub();
    }

    static constexpr uint32_t PORTRAIT_HALBERD = 600147101;
};

TEST_F(LevelUpScreensLook, TheCeremonyTheTimelineAndTheDetailView)
{
    player.AddPlayerUnlockables({UnlockableType::ORDERS_RANK_1, UnlockableType::AID_ORDER});
    GainLevel(4, 70, 5, 30);
    // Waits for the title and not just for the state, so that the picture shows the ceremony after
    // the gauge has passed into the new level.
    ASSERT_TRUE(RunUntil([] { return IsShown("PlayerLevelUpScreen", "PlayerLevelUpScreen/Root/Title"); }, 20));
    Shoot("level-up");
    ASSERT_TRUE(RunUntilState(TypeOf<TimelineUnlocksState>()));
    // The state is current before its screen has played in; the pause comes before the picture for
    // that reason.
    RunSeconds(1.5);
    Shoot("timeline-unlocks");
    Button("TimelineUnlocksScreen", "TimelineUnlocksScreen/Root/Window/Continue").Click();
    ASSERT_TRUE(RunUntil([] { return IsShown("TimelineScreen", "TimelineScreen/Root/Bottom/Buttons/Continue"); }));
    RunSeconds(1.5);
    Shoot("timeline-level-up");
}

} // namespace
} // namespace Testing
