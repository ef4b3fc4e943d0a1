/*
 * Runs InitPlayerJob and checks how it completes the player's stored progress with unlock states,
 * counts, soldier records and stats. The constructor loads the configuration first, because the
 * lookups for missions and soldiers read their ids from it. Each test then writes its data into
 * the player model or the preferences, runs the job once, and reads the result from the same
 * models. What is written after RunJob has no effect on that run.
 */
#include "game/startup/config/InitPlayerJob.h"
#include "engine/device/Preferences.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/startup/JobSequence.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The configuration of the sample game, and a player as the login left it.
class InitPlayerJobTest : public GameTest
{
protected:
    // EXPECT rather than ASSERT, as a fatal assertion returns from the function, which GoogleTest
    // does not allow in a constructor.
    InitPlayerJobTest() { EXPECT_TRUE(LoadConfiguration()); }

    uint32_t Mission(std::string_view reference) const
    {
        return Get<CampaignsConfigModel>().missionIdsByReference.At(reference);
    }

    uint32_t ChapterOf(std::string_view missionReference) const
    {
        return Get<CampaignsConfigModel>().chapterIdsByMissionId.At(Mission(missionReference));
    }

    /// The first soldier whose NPC flag is as given.
    uint32_t Soldier(bool isNpc) const
    {
        for (const auto& [soldierId, soldier] : Get<SoldiersConfigModel>().soldiersById) {
            if (soldier->isNpc == isNpc) {
                return soldierId;
            }
        }
        // Throws rather than returning some default id, with which a test would go on and check a
        // soldier that does not exist.
        throw InvalidOperationError("The sample game lacks such a soldier");
    }

    bool RunJob()
    {
        // The sequence is local, so the wait below has to end before it goes out of scope.
        const auto jobs = New<JobSequence>(TypesOf<InitPlayerJob>());
        jobs->Run();
        return RunUntil([&] { return jobs->AreAllJobDone(); }, 2);
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(InitPlayerJobTest, ObjectivesCountTowardsTheirChapterAndTheFirstUnlocksTheNextMission)
{
    // The objectives are bits: 7 is 111, all three, and 6 is 110, the second and third without the
    // first. Together they give the chapter 3 + 2 = 5.
    player.missionIdToObjectives.Set(Mission("NORMAL_01_06"), 7);
    player.missionIdToObjectives.Set(Mission("NORMAL_01_02"), 6);
    ASSERT_TRUE(RunJob());

    EXPECT_EQ(player.chapterIdToObjectivesCount.At(ChapterOf("NORMAL_01_01")), 5);
    // Its first bit is set, which unlocks the mission itself and the next one. As it is the last
    // of its chapter, the next mission and its chapter are those of 02_01.
    EXPECT_TRUE(player.missionIdToUnlockState.At(Mission("NORMAL_01_06")));
    EXPECT_TRUE(player.missionIdToUnlockState.At(Mission("NORMAL_02_01")));
    EXPECT_TRUE(player.chapterIdToUnlockState.At(ChapterOf("NORMAL_02_01")));
    // With 6 the first objective is still open, so two completed objectives unlock neither this
    // mission nor the one after it.
    EXPECT_FALSE(player.missionIdToUnlockState.At(Mission("NORMAL_01_02")));
    EXPECT_FALSE(player.missionIdToUnlockState.At(Mission("NORMAL_01_03")));
    // A mission with nothing stored gets an entry of 0, so it can be looked up like the others.
    EXPECT_EQ(player.missionIdToObjectives.At(Mission("NORMAL_02_06")), 0);
    // Counts missions by their first objective, so the one with 6 is left out.
    EXPECT_EQ(player.normalMissionCompletedCpt, 1);
    EXPECT_EQ(player.normalMissionTotalCpt, 12);
    EXPECT_EQ(player.State(), Tessel::ModelState::READY);
}

TEST_F(InitPlayerJobTest, EveryPlayableSoldierGetsARecordAndStatsAndTheOthersGo)
{
    const uint32_t npc = Soldier(/*isNpc=*/true);
    const uint32_t owned = Soldier(/*isNpc=*/false);
    constexpr uint32_t UNKNOWN = 12345;
    // One record of each kind: a soldier who cannot be played, one who can, and an id that the
    // configuration does not know.
    for (const uint32_t soldierId : {npc, owned, UNKNOWN}) {
        const auto record = New<SoldierProgression>();
        record->soldierId = soldierId;
        player.soldierIdToSoldierProgression.Add(soldierId, record);
    }
    ASSERT_TRUE(RunJob());

    EXPECT_FALSE(player.soldierIdToSoldierProgression.Contains(npc));
    EXPECT_TRUE(player.soldierIdToSoldierProgression.At(owned)->unlocked);
    // An unknown id is logged and gets no stats, but its record stays, unlike that of the NPC.
    EXPECT_TRUE(player.soldierIdToSoldierProgression.Contains(UNKNOWN));
    EXPECT_FALSE(player.soldierIdToCalculatedStat.Contains(UNKNOWN));
    EXPECT_EQ(console.Take("Unkow soldier id 12345"), 1);
    EXPECT_GT(console.Take("Cannot count the tokens of soldier 12345"), 0);

    int playable = 0;
    for (const auto& [soldierId, soldier] : Get<SoldiersConfigModel>().soldiersById) {
        if (!soldier->isNpc) {
            ++playable;
            EXPECT_TRUE(player.soldierIdToCalculatedStat.Contains(soldierId));
        }
    }
    // One record for each playable soldier and one for the unknown id. With 5 playable soldiers
    // there would be 6, as the NPC's record is gone.
    EXPECT_EQ(player.soldierIdToSoldierProgression.Size(), playable + 1);
    EXPECT_EQ(Get<PvpModel>().start, Get<PvpModel>().end);
}

TEST_F(InitPlayerJobTest, TheDevicePreferencesGiveTheTutorialsAndTheCinematics)
{
    // The entries that are not numbers, "abc" and the empty one, are skipped, and 12 and 7 keep
    // their order.
    Global<Preferences>().SetString(PrefHelper::TUTORIALS, "12,abc,,7");
    Get<TutorialModel>().SetForcedTutorialComplete(/*notifyListeners=*/false, /*isPremature=*/false);
    // With the tutorial complete and no stored choice, the cinematics come out switched off.
    Global<Preferences>().DeleteKey(PrefHelper::CINEMATIC_ENABLE);
    ASSERT_TRUE(RunJob());

    EXPECT_EQ(player.tutorialsCompleted.Keys(), (std::vector<uint32_t>{12, 7}));
    EXPECT_FALSE(Get<PlayerSessionModel>().CinematicEnable());
    // This one goes the other way: the job writes the player's country to the device.
    EXPECT_EQ(Global<Preferences>().GetString(PrefHelper::COUNTRY), player.country);
}

} // namespace
} // namespace Testing
