/*
 * Runs the jobs that restore or complete the tutorial at start-up, and checks the player, the
 * tutorial models and the device preferences afterwards. The preferences are the input: a stored
 * progress record and the flags of a completion that has begun or ended. Run starts a new sequence
 * and lets frames pass until it is done. The sequence stays in the fixture, so a test can supply
 * the server's answer later and go on waiting for the same run.
 */
#include "game/startup/config/TutorialJobs.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/startup/JobSequence.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class TutorialJobsTest : public GameTest
{
protected:
    /// Until all have finished, or for a few seconds.
    bool Run(const TypeList& jobTypes)
    {
        jobs = New<JobSequence>(jobTypes);
        jobs->Run();
        // False means that a job is still waiting when the time is up, which some tests expect.
        return RunUntil([&] { return jobs->AreAllJobDone(); }, 2);
    }

    void StoreRecord(std::string_view stored) { Global<Preferences>().SetString(PrefHelper::APP_STATE_MODELS, stored); }

    Preferences& preferences = Global<Preferences>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    Ref<JobSequence> jobs;
};

TEST_F(TutorialJobsTest, ARecordGivesBackWhatTheTutorialHadUnlessItIsOver)
{
    LocalTutorialStateSnapshot snapshot;
    snapshot.playerXp = 40;
    snapshot.playerLevel = 2;
    snapshot.missionIdToObjectives.Set(77, 1);
    StoreRecord(TutorialProgressRecord::Seal(snapshot));
    ASSERT_TRUE(Run(TypesOf<RestoreLocalTutorialStateJob, RestoreLocalTutorialStateModelsJob>()));
    EXPECT_EQ(player.playerXp, 40);
    EXPECT_EQ(player.playerLevel, 2);
    EXPECT_EQ(player.missionIdToObjectives.At(77), 1);

    // Put back to 0, so that a second restore would show as 40.
    player.playerXp = 0;
    preferences.SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
    ASSERT_TRUE(Run(TypesOf<RestoreLocalTutorialStateJob, RestoreLocalTutorialStateModelsJob>()));
    EXPECT_EQ(player.playerXp, 0);
}

TEST_F(TutorialJobsTest, ARecordThatCannotBeReadIsLeftAloneAndTheStartUpGoesOn)
{
    for (const std::string_view stored : {"not base64 at all", "c29tZXRoaW5nIGVsc2U=", ""}) {
        StoreRecord(stored);
        EXPECT_TRUE(Run(TypesOf<RestoreLocalTutorialStateJob, RestoreLocalTutorialStateModelsJob>())) << stored;
        EXPECT_EQ(player.playerXp, 0);
    }
    // Three runs of two jobs give four lines, not six, so not every job complains about every
    // record.
    EXPECT_EQ(console.Take("The tutorial record cannot be read, and is ignored"), 4);
    // The jobs deal with an unreadable record themselves, and no error reaches the sequence.
    EXPECT_EQ(console.Take("Error while processing job"), 0);
}

TEST_F(TutorialJobsTest, TheTutorialIsCompletedWhenSwitchedOffOrWhenACompletionHadBegun)
{
    ASSERT_TRUE(Run(TypesOf<CheckAndCompleteFTUEJob>()));
    EXPECT_FALSE(Get<TutorialModel>().IsForcedTutorialComplete());

    for (const bool isSwitchedOff : {true, false}) {
        // The second pass must not find the tutorial marked as completed by the first. Each pass
        // also has a reason of its own: first the switch, then the flag of a completion that had
        // begun.
        preferences.DeleteKey(PrefHelper::TUTORIAL_COMPLETED);
        Global<SharedSymbols>().IS_TUTORIAL_ENABLED = !isSwitchedOff;
        if (!isSwitchedOff) {
            preferences.SetInt(PrefHelper::TUTORIAL_COMPLETE_STARTED, 1);
        }
        // After the first pass the model is still READY, and the second job would find its answer
        // already there.
        Get<TutorialCompleteModel>().SetState(Tessel::ModelState::INITALIZE);
        // The job has asked for the completion and waits, so the run is not done in time.
        EXPECT_FALSE(Run(TypesOf<CheckAndCompleteFTUEJob>()));
        EXPECT_TRUE(Get<TutorialModel>().IsForcedTutorialComplete());

        // The server's answer.
        Get<TutorialCompleteModel>().SetState(Tessel::ModelState::READY);
        EXPECT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }, 1));
    }
}

TEST_F(TutorialJobsTest, ARefusedCompletionLetsTheStartUpGoOnAndIsToldAgainNextTime)
{
    preferences.SetInt(PrefHelper::TUTORIAL_COMPLETE_STARTED, 1);
    Get<TutorialCompleteModel>().SetState(Tessel::ModelState::INITALIZE);
    EXPECT_FALSE(Run(TypesOf<CheckAndCompleteFTUEJob>()));
    RunSeconds(1);
    EXPECT_FALSE(jobs->AreAllJobDone()) << "it waits for the answer";

    // A refusal ends the wait just as READY does, though the state is not changed here.
    Get<TutorialCompleteModel>().refused = true;
    EXPECT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }, 1));
    // The flag that stays is the one that makes the job ask for the completion again at the next
    // start.
    EXPECT_TRUE(preferences.HasKey(PrefHelper::TUTORIAL_COMPLETE_STARTED));
}

} // namespace
} // namespace Testing
