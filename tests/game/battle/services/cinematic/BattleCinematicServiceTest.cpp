/*
 * Exercises the choice, launch, end and skipping of battle cinematics: the intro, the outro, and
 * those of abilities and orders. The fixture fills the config models by hand, so that a campaign
 * mission, an arena with one intro and two soldiers are known to the service. Tests call the
 * service directly and watch its signals, the cinematic model and the stored preferences. What has
 * been visited or seen is remembered between calls, so the order of steps within a test matters.
 */
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "game/battle/services/cinematic/IntroCinematicCommand.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

// The arena, intro, mission and soldiers all have different ids, so a lookup that used the wrong
// kind of id would find nothing.
constexpr int ARENA_ID = 3;
constexpr uint32_t INTRO_KEY = 11;
constexpr uint32_t MISSION_ID = 21;
constexpr uint32_t SOLDIER_ID = 31;
constexpr uint32_t OTHER_SOLDIER_ID = 32;

/// A campaign battle on the template "Yard", in an arena with one intro, and two soldiers with an ability each.
class BattleCinematicServiceTest : public GameTest
{
protected:
    BattleCinematicServiceTest()
    {
        FinishStartup();
        const Ref<ArenaConfig> arena = New<ArenaConfig>();
        arena->id = ARENA_ID;
        ArenaConfigModel& arenas = Get<ArenaConfigModel>();
        arenas.arenasById.Set(ARENA_ID, arena);
        arenas.arenaCinematicInfosByArenaId.Set(ARENA_ID, {ArenaCinematicInfo{.cinematicKey = INTRO_KEY}});
        arenas.cinematicsById.Set(INTRO_KEY, CinematicConfig{.id = INTRO_KEY, .duration = 6, .fadeInDuration = 1});
        Get<ArenaModel>().EnterArena(ARENA_ID, arenas);
        const Ref<BattleConfig> battle = New<BattleConfig>();
        battle->templateSceneName = "Yard";
        Get<BattleModel>().SetCurrentConfig(battle);
        mission->intro = true;
        mission->outro = true;
        Get<CampaignsConfigModel>().missionsById.Set(MISSION_ID, mission);
        Get<TeamDeploymentModel>().AddBattleContext(New<BattleContext>(GameMode::CAMPAIGN, MISSION_ID));
        AddSoldier(SOLDIER_ID);
        AddSoldier(OTHER_SOLDIER_ID);
        // A chance of 0 keeps the random draw from choosing an intro, which leaves the first visit
        // and the cinematic setting as the reasons for one to play. Tests that need the draw to
        // succeed raise it to 100.
        Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::BATTLE_INTRO_TRIGGER_CHANCE, 0);
    }

    void AddSoldier(uint32_t id)
    {
        const Ref<SoldierConfig> soldier = New<SoldierConfig>();
        soldier->id = id;
        const Ref<AbilityConfig> ability = New<AbilityConfig>();
        // The ability id is the soldier id times ten, so soldier 31 has ability 310 and soldier 32
        // has ability 320. The preference key checked further down ends in that number.
        ability->abilityId = id * 10;
        soldier->abilityConfigs.push_back(ability);
        Get<SoldiersConfigModel>().soldiersById.Set(id, soldier);
    }

    // Not a plain query: it runs the whole preparation again and reports whether an intro was
    // chosen. The first call in a test counts as the first visit, so a second call can answer
    // differently with nothing else changed.
    bool IntroChosen()
    {
        cinematics.PrepareSoldiersIntroCinematic();
        return Get<BattleCinematicModel>().arenaCinematicInfo.has_value();
    }

    // The press and the release are posted in separate frames, so the input is seen going down and
    // then up instead of changing twice within one frame.
    void Tap()
    {
        Global<Input>().PostPress(MouseButton::LEFT);
        RunFrames(1);
        Global<Input>().PostRelease(MouseButton::LEFT);
        RunFrames(1);
    }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattleCinematicModel& model = Get<BattleCinematicModel>();
    // Shared with the config model, so a test can switch the intro or outro off here after the
    // fixture has registered the mission.
    const Ref<MissionConfig> mission = New<MissionConfig>();
};

TEST_F(BattleCinematicServiceTest, TheFirstVisitOfALocationAlwaysHasItsIntroAndLaterOnesFollowTheSettings)
{
    Get<PlayerSessionModel>().SetCinematicEnable(false);
    // Plays although cinematics are off and the chance is 0, so the first visit overrides both.
    EXPECT_TRUE(IntroChosen()) << "first visit";
    EXPECT_FALSE(IntroChosen()) << "a chance of 0 leaves a draw above it";
    Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::BATTLE_INTRO_TRIGGER_CHANCE, 100);
    EXPECT_TRUE(IntroChosen()) << "a draw equal to the chance plays";
    Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::BATTLE_INTRO_TRIGGER_CHANCE, 0);
    Get<PlayerSessionModel>().SetCinematicEnable(true);
    EXPECT_TRUE(IntroChosen());
    // The mission has the last word: cinematics are still enabled here, yet without an intro of
    // its own none is chosen.
    mission->intro = false;
    EXPECT_FALSE(IntroChosen());
}

TEST_F(BattleCinematicServiceTest, TheIntroRunsFromItsLaunchToTheViewsReportOfItsEnd)
{
    std::vector<bool> played;
    // Records every change in order, so the comparison at the end catches a repeated or missing
    // signal as well as a wrong one.
    cinematics.cinematicPlayed.Bind({&cinematics, [&](bool isPlaying) { played.push_back(isPlaying); }});
    float duration = 0;
    float fadeIn = 0;
    // The duration and fade-in are output arguments, filled from the intro's config. Both start at
    // 0, so the expected 6 and 1 can only come from the launch.
    cinematics.LaunchSoldiersIntroCinematic(ArenaCinematicInfo{.cinematicKey = INTRO_KEY}, duration, fadeIn);
    EXPECT_FLOAT_EQ(duration, 6);
    EXPECT_FLOAT_EQ(fadeIn, 1);
    EXPECT_EQ(model.CurrentCinematicType(), BattleCinematicType::INTRO);

    int ended = 0;
    model.introCinematicEnded.Bind({&model, [&] { ++ended; }});
    // Halfway through the view's report must not end the intro; the report of 1 ends it, and does
    // so once.
    GameAccessor::Execute(IntroCinematicCommand{.normalizedProgressionTime = 0.5f});
    EXPECT_EQ(ended, 0);
    GameAccessor::Execute(IntroCinematicCommand{.normalizedProgressionTime = 1.0f});
    EXPECT_EQ(ended, 1);
    cinematics.StopSoldiersIntroCinematic(INTRO_KEY);
    EXPECT_EQ(played, (std::vector{true, false}));
    EXPECT_EQ(model.CurrentCinematicEvent(), BattleCinematicEvent::NONE);
}

TEST_F(BattleCinematicServiceTest, AnAbilityCinematicPlaysOncePerDeviceAndOneAtATimeAndStopsAnOrderCinematic)
{
    std::vector<FxType> ordersStopped;
    cinematics.orderCinematicStopped.Bind({&cinematics, [&](FxType fx) { ordersStopped.push_back(fx); }});
    // The order cinematic is marked as playing in the model and launched in the service, so that
    // the ability launched next has something to interrupt.
    model.SetBattleCinematicPlay(BattleCinematicType::ORDER, "Order", FxType::FLASH);
    cinematics.LaunchOrderCinematic({}, FxType::FLASH, "AIR_STRIKE", false);

    cinematics.LaunchSoldierAbilityCinematic(SOLDIER_ID, FxType::DEATH_01, nullptr, "", 0);
    EXPECT_EQ(ordersStopped, std::vector{FxType::FLASH});
    EXPECT_EQ(model.CurrentCinematicType(), BattleCinematicType::ABILITY);
    EXPECT_EQ(cinematics.GetSoldierCinematicFx(SOLDIER_ID), FxType::DEATH_01);

    // The first soldier's cinematic is still playing, so this one is dropped. It must not be
    // recorded as seen either, or the last launch of this test would be refused.
    cinematics.LaunchSoldierAbilityCinematic(OTHER_SOLDIER_ID, FxType::FLASH, nullptr, "", 0);
    EXPECT_EQ(cinematics.GetSoldierCinematicFx(OTHER_SOLDIER_ID), FxType::NONE) << "dropped";
    EXPECT_EQ(Global<Preferences>().GetInt("RA1_ABILITY_CINEMATIC_320"), 0) << "and not marked as seen";

    cinematics.StopSoldierAbilityCinematic(SOLDIER_ID);
    // Asks for a different effect on purpose: the effect staying at DEATH_01 shows that the launch
    // was ignored rather than repeated.
    cinematics.LaunchSoldierAbilityCinematic(SOLDIER_ID, FxType::FLASH, nullptr, "", 0);
    EXPECT_EQ(cinematics.GetSoldierCinematicFx(SOLDIER_ID), FxType::DEATH_01) << "seen once, never again";
    cinematics.LaunchSoldierAbilityCinematic(OTHER_SOLDIER_ID, FxType::FLASH, nullptr, "", 0);
    EXPECT_EQ(cinematics.GetSoldierCinematicFx(OTHER_SOLDIER_ID), FxType::FLASH);
}

TEST_F(BattleCinematicServiceTest, OneTapSkipsTheCinematicOnlyDuringTheBattle)
{
    int skipped = 0;
    cinematics.cinematicSkipped.Bind({&cinematics, [&] { ++skipped; }});
    // The outro needs a won battle, so the victory is set before the launch that the rest of the
    // test depends on.
    Get<BattleModel>().SetBattleWon(true);
    ASSERT_TRUE(cinematics.LaunchOutroCinematic());
    Tap();
    EXPECT_EQ(skipped, 0) << "outside the battle state";

    // Empty scenes are set up before the state change, and two frames are run before the next tap
    // so that the battle state is in place.
    UseEmptyScenes();
    States().ChangeState<BattleState>();
    RunFrames(2);
    Tap();
    EXPECT_EQ(skipped, 1);
    // Pausing raises the skip signal without any tap, taking the count from 1 to 2. The final tap
    // comes after the outro has stopped and must leave it there.
    Get<BattlePauseService>().UserPauseBattle();
    EXPECT_EQ(skipped, 2) << "pausing the battle skips the cinematic too";
    cinematics.StopOutroCinematic();
    Tap();
    EXPECT_EQ(skipped, 2) << "no cinematic, no taps counted";
}

TEST_F(BattleCinematicServiceTest, ALostBattleHasNoOutroAndWithoutCinematicsAnOrdersPlaysOnce)
{
    EXPECT_FALSE(cinematics.LaunchOutroCinematic());
    Get<BattleModel>().SetBattleWon(true);
    EXPECT_TRUE(cinematics.IsOutroCinematic());
    mission->outro = false;
    EXPECT_FALSE(cinematics.IsOutroCinematic());

    Get<PlayerSessionModel>().SetCinematicEnable(false);
    EXPECT_TRUE(cinematics.ShouldPlayOrderCinematic(FxType::FLASH));
    // The last argument marks the order as the enemy's. Such a launch leaves the player's one
    // showing unused, while the same launch with false uses it up.
    cinematics.LaunchOrderCinematic({}, FxType::FLASH, "AIR_STRIKE", true);
    EXPECT_TRUE(cinematics.ShouldPlayOrderCinematic(FxType::FLASH)) << "the enemy's records nothing";
    cinematics.LaunchOrderCinematic({}, FxType::FLASH, "AIR_STRIKE", false);
    EXPECT_FALSE(cinematics.ShouldPlayOrderCinematic(FxType::FLASH));
    // Turning cinematics back on lifts the limit, so an effect that was already shown may play
    // again.
    Get<PlayerSessionModel>().SetCinematicEnable(true);
    EXPECT_TRUE(cinematics.ShouldPlayOrderCinematic(FxType::FLASH));
}

} // namespace
} // namespace Testing
