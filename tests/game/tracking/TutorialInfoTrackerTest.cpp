/*
 * Checks what a tutorial info event says about its chain, its step, the time taken, the frame rate
 * and success. The fixture starts the online services, enters the hub and makes one chain current;
 * the tests then fire the models' signals by hand and read the events after a frame. Game time and
 * frame rate samples are set before a step is shown, because an event is measured against the one
 * before it.
 */
#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class TutorialInfoTrackerTest : public Testing::TrackingTest
{
protected:
    TutorialInfoTrackerTest()
    {
        StartOnlineServices();
        UseEmptyScenes();
        States().ChangeState<HUBState>();
        const auto config = New<TutorialConfigV2>();
        config->chainId = 77;
        config->chainReference = "FTUE_DEPLOY";
        // ShowStep takes the first info of this list, so the list must not be empty.
        config->infos.resize(3);
        chain = New<TutorialRuntimeChain>(config, nullptr);
        Get<TutorialModel>().SetCurrentTutorial(chain, config);
    }

    // The step is stored before the signal fires: the info passed along is the same one each time,
    // so the event can get its number only from the model.
    static void ShowStep(int step)
    {
        Get<TutorialModel>().currentTutorialStep = step;
        Get<TutorialModel>().tutorialInfoUpdated.Execute(&Get<TutorialModel>().CurrentTutorial()->Config().infos.at(0));
    }

    // Kept so that a test can complete the very chain the model holds as current.
    Ref<TutorialRuntimeChain> chain;
};

TEST_F(TutorialInfoTrackerTest, EachStepTellsItsChainAndTheTimeAndFrameRateSinceThePreviousOne)
{
    FrameTime& time = Global<FrameTime>();
    PerformanceModel& performance = Get<PerformanceModel>();
    time.gameTime = 10;
    performance.tutorialFPSs = {60, 60, 58, 62};
    ShowStep(1);
    // A null info sends nothing; only the two shown steps are counted below.
    Get<TutorialModel>().tutorialInfoUpdated.Execute(nullptr);
    time.gameTime = 12.25;
    performance.tutorialFPSs = {60, 61, 59, 57};
    ShowStep(2);
    RunFrames();

    const std::vector<Json> sent = Sent("TUTORIAL_INFO");
    ASSERT_EQ(sent.size(), 2u);
    const Json& first = sent[0];
    EXPECT_EQ(first.At("chain_order").AsInt64(), 1);
    EXPECT_EQ(first.At("chain_id").AsText(), "FTUE_DEPLOY");
    EXPECT_EQ(first.At("chain_id_crc").AsText(), "77");
    EXPECT_EQ(first.At("application_state").AsText(), "HUBState");
    EXPECT_TRUE(first.At("phone_ram_used").IsNumber());
    EXPECT_FALSE(first.At("isSuccess").AsBool());
    EXPECT_EQ(first.At("battle_state").AsText(), "OUT_OF_BATTLE");
    // With no earlier step to measure from, the duration is the integer 0 and the frame rate is
    // left out, even though samples were present.
    EXPECT_TRUE(first.At("duration").IsInteger());
    EXPECT_EQ(first.At("duration").AsInt64(), 0);
    EXPECT_FALSE(first.Contains("average_framerate"));
    EXPECT_FALSE(first.Contains("wave"));

    const Json& second = sent[1];
    EXPECT_DOUBLE_EQ(second.At("duration").AsDouble(), 2.25);
    // The mean is (60 + 61 + 59 + 57) / 4 = 59.25, so the samples set for the first step no longer
    // count.
    EXPECT_DOUBLE_EQ(second.At("average_framerate").AsDouble(), 59.25);
    // 60 and 59 lie within a frame a second of the mean, 61 and 57 do not.
    EXPECT_DOUBLE_EQ(second.At("global_stability_percentage").AsDouble(), 50);
}

TEST_F(TutorialInfoTrackerTest, ACompletedChainSucceedsAndALaterBattleStateRepeatsItUntilTheTutorialIsForcedComplete)
{
    Get<TutorialModel>().currentTutorialStep = 3;
    Get<TutorialModel>().tutorialChainCompleted.Execute(*chain);
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::ARENA_SETUP);
    // This stands between two battle state changes: the one before it repeats the chain's event,
    // the one after it adds none, which leaves two events in all.
    Get<TutorialModel>().SetForcedTutorialComplete(false, false);
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::INTRO);
    RunFrames();

    const std::vector<Json> sent = Sent("TUTORIAL_INFO");
    ASSERT_EQ(sent.size(), 2u);
    // A completion carries 2 while 3 is stored, unlike a shown step, which carries the stored
    // number itself.
    EXPECT_EQ(sent[0].At("chain_order").AsInt64(), 2);
    EXPECT_TRUE(sent[0].At("isSuccess").AsBool());
    EXPECT_EQ(sent[1].At("chain_order").AsInt64(), 2);
    EXPECT_EQ(sent[1].At("chain_id").AsText(), "FTUE_DEPLOY");
    EXPECT_FALSE(sent[1].At("isSuccess").AsBool());
}

} // namespace
} // namespace Halberd
