/*
 * Checks what the timer, wave and wave screen panels show as a battle moves through its states.
 * The fixture sets the limits of the first mission, instantiates the timer and wave panels, and
 * keeps a battle state whose timer the tests move by hand. A test first enters that state, then
 * sets an elapsed time and raises the tick, and reads texts and active flags from the panels by
 * path. The wave screen is instantiated by its own test and also runs on real frames for its fade.
 */
#include "ai/runtime/world/Timer.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/IBattleState.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/battle/panels/BattleTimerView.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// A running battle whose timer a test sets by hand.
struct TimedBattleState final : Base::Object, IBattleState
{
    BattleStateType Id() const override { return BattleStateType::BATTLE_RUNNING; }
    Ref<Quillon::Timer> GetTimer() const override { return timer; }

    // The 180 seconds match the time-out that the fixture gives the mission.
    Ref<Quillon::Timer> timer = New<Quillon::Timer>("Battle", 180.0f, false, nullptr);
};

/// The wave and timer panels of the battle's HUD, over the first mission of the campaign.
class BattlePanelsTest : public ArenaBattleTest
{
protected:
    BattlePanelsTest()
    {
        // The limits are written into the shared mission config before the panels are
        // instantiated, so the panels cannot start from the old values.
        MissionConfig& mission = *GameAccessor::GetModel<CampaignsConfigModel>()->missionsById.Values().front();
        mission.timeOut = 180;
        mission.objectiveTimeOut = 60;
        battle.waveCount = 2;
        timer = &Instantiate(*Resources::Require<Template>("UI/Battle/TimerPanel"));
        wave = &Instantiate(*Resources::Require<Template>("UI/Battle/WavePanel"));
        RunFrames(1);
    }

    void RunBattle()
    {
        battle.ChangeBattleState(*running);
        RunFrames(1);
    }

    void Tick(float elapsed)
    {
        // Setting the time comes first, so that whoever hears the tick reads the new elapsed time.
        running->timer->SetTotalTime(elapsed);
        running->timer->ticked.Execute(*running->timer);
    }

    SceneObject& Child(SceneObject& panel, std::string_view path) const { return *panel.Find(path); }
    std::string TextOf(SceneObject& panel, std::string_view path) const
    {
        return Child(panel, path).RequireComponent<Engine::Text>().GetText();
    }

    BattleModel& battle = Get<BattleModel>();
    Ref<TimedBattleState> running = New<TimedBattleState>();
    Handle<SceneObject> timer;
    Handle<SceneObject> wave;
};

TEST_F(BattlePanelsTest, TheObjectiveCountsDownFirstAndTheBattlesEndShowsInItsLastHalfMinute)
{
    RunBattle();
    Tick(20.4f);
    EXPECT_TRUE(Child(*timer, "Background/Objective").IsActiveSelf());
    // The objective has 60 - 20.4 = 39.6 seconds left and reads 00:40, while the battle's end
    // below has 180 - 150.5 = 29.5 left and reads 00:29. Neither cutting off nor rounding up the
    // remainder gives both texts.
    EXPECT_EQ(TextOf(*timer, "Background/Objective/Value"), "00:40");
    EXPECT_FALSE(Child(*timer, "Background/End").IsActiveSelf());

    Tick(150.5f);
    EXPECT_FALSE(Child(*timer, "Background/Objective").IsActiveSelf());
    EXPECT_TRUE(Child(*timer, "Background/End").IsActiveSelf());
    EXPECT_EQ(TextOf(*timer, "Background/End/Value"), "00:29");
    EXPECT_EQ(Child(*timer, "Background/End/Value").RequireComponent<Engine::Text>().GetColor(),
              CustomColorHelper::ALERT_RED);
}

TEST_F(BattlePanelsTest, TheWaveShowsItsNumberOutOfTheWaves)
{
    // Replaces the two waves of the fixture after the panel exists. Two waves are over by the time
    // the battle runs, so the third of five is shown.
    battle.waveCount = 5;
    battle.EndWave(true);
    battle.EndWave(true);
    RunBattle();
    EXPECT_TRUE(Child(*wave, "Panel").IsActiveSelf());
    EXPECT_EQ(TextOf(*wave, "Panel/Value"), "03/05");
}

TEST_F(BattlePanelsTest, TheWaveScreenShowsTheWaveToComeBetweenWavesAndGoesWithTheOutro)
{
    SceneObject& screen = Instantiate(*Resources::Require<Template>("UI/Battle/WaveScreen"));
    RunFrames(1);
    battle.EndWave(true);
    Enter(BattleStateType::TRANSITIONNING);
    EXPECT_TRUE(Child(screen, "Panel").IsActiveSelf());
    EXPECT_EQ(TextOf(screen, "Panel/Waves/Previous"), "01");
    EXPECT_EQ(TextOf(screen, "Panel/Waves/Next"), "02");
    RunSeconds(0.5);
    // The band's alpha is sampled at half a second, when it must be above one half, and again at
    // three seconds, when it must be almost zero. The outro is checked on the panel's active flag
    // instead.
    const auto& band = Child(screen, "Panel").RequireComponent<Engine::CanvasGroup>();
    EXPECT_GT(band.Alpha(), 0.5f) << "the band comes in";
    RunSeconds(2.5);
    EXPECT_LT(band.Alpha(), 0.01f) << "and fades out, leaving the next wave's fight to be seen";
    Enter(BattleStateType::OUTRO);
    EXPECT_FALSE(Child(screen, "Panel").IsActiveSelf());
}

} // namespace
} // namespace Testing
