/*
 * Checks the table of start-up jobs and the dependencies declared on them, without running a job.
 * GetJobSequence gives the job types, AvailableOnly keeps those that apply at the moment, and the
 * helpers read the DependsOn marks against the list that is left. The application mode therefore
 * has to be set before AvailableOnly is called. The tests compare order, parents and chain lengths
 * for the game, the sandbox and the QA tool.
 */
#include "game/startup/StartupJobs.h"

#include "base/containers/Lists.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/startup/Job.h"
#include "support/engine/EngineTest.h"

#include <algorithm>

namespace Halberd {
namespace {

using Names = std::vector<std::string>;

/// The whole table, in the order in which the game adds it, whatever is built so far.
const Names TABLE = {
    "InitVantorComplientStateModelsJob",
    "WaitForTesselJob",
    "InitEnvironmentSwitcherJob",
    "InitObbJob",
    "InitFloatingTextServiceJob",
    "InitLocalizationJob",
    "LoadCommonScenesJob",
    "ConnectNetworkJob",
    "CheckAndCompleteFTUEJob",
    "InitDeviceParamsJob",
    "ForceDeviceParamsJob",
    "InitAudioJob",
    "InitSfxJob",
    "InitBundlesJob",
    "InitBundlesFakeJob",
    "ShowIntroVideoJob",
    "CompleteAudioJob",
    "CompleteFirstSessionJob",
    "SetHubAsActiveSceneJob",
    "ShowGdprAndAttPopupJob",
    "InitQorvServicesJob",
    "InitThirdPartyTrackingJob",
    "InitCrashReporterJob",
    "InitTrackingSegmentationSetupJob",
    "InitGooglePlayGamesJob",
    "InitGameCenterJob",
    "InitConstantsConfigJob",
    "InitCreditsConfigJob",
    "InitRenderSettingsJob",
    "InitItemsConfigJob",
    "InitSoldiersConfigJob",
    "InitSoldiersDummyConfigJob",
    "InitSoldiersTrainingJob",
    "InitCampaignConfigJob",
    "InitOrdersConfigJob",
    "InitBattleConfigJob",
    "InitGridConfigJob",
    "InitBattleTechConfigJob",
    "InitLootTableConfigJob",
    "InitEventsConfigJob",
    "InitUnlockableConfigJob",
    "InitArenaConfigJob",
    "InitObjectivesConfigJob",
    "InitAnimatorInfoConfigJob",
    "InitDailyLoginConfigJob",
    "InitDateConfigJob",
    "InitNotificationsConfigJob",
    "InitGuildConfigJob",
    "InitQuillonJob",
    "InitArchetypeConfigJob",
    "InitMotdConfigJob",
    "InitPlayerJob",
    "InitStoreConfigJob",
    "RestoreLocalTutorialStateJob",
    "RestoreLocalTutorialStateModelsJob",
    "InitTutorialConfigJob",
};

Names NamesOf(const TypeList& types)
{
    Names names;
    for (const TypeInfo* type : types) {
        names.push_back(type->Name());
    }
    return names;
}

/// The parents that a run of these jobs waits for.
Names ParentsIn(const TypeList& sequence, std::string_view jobName)
{
    // The name must be in the sequence, as the result of the search is dereferenced without a test
    // for the end.
    const auto job = std::ranges::find_if(sequence, [&](const TypeInfo* type) { return type->Name() == jobName; });
    const DependsOn* mark = (*job)->FindMark<DependsOn>();
    Names parents;
    // A job without the mark gives a null pointer here and counts as one without parents.
    for (const TypeInfo* parent : mark ? mark->parentJobs : TypeList()) {
        // A parent that is not in the list is not waited for. InitConstantsConfigJob declares
        // InitDeviceParamsJob, for example; the sandbox leaves that one out, so there the result
        // is empty.
        if (Contains(sequence, parent)) {
            parents.push_back(parent->Name());
        }
    }
    return parents;
}

/// The most jobs that one chain of parents holds, ending with this one.
int ChainLength(const TypeList& sequence, std::string_view jobName)
{
    // Starts from 0, so a job without parents gives 1. One whose parents have chains of 1 and 3
    // gives 4. The recursion ends because it climbs from child to parent, which requires that the
    // marks form no cycle.
    int longest = 0;
    for (const std::string& parent : ParentsIn(sequence, jobName)) {
        longest = std::max(longest, ChainLength(sequence, parent));
    }
    return longest + 1;
}

class StartupJobsTest : public Testing::EngineTest
{
};

TEST_F(StartupJobsTest, TheTableKeepsItsOrderAndNamesNoOtherJob)
{
    const Names table = NamesOf(GetJobSequence());
    Names expected;
    // Filters the full table by what the game has built. A name that is not built yet is passed
    // over, while a built job that the table lacks, or one in another place, makes the comparison
    // fail.
    std::ranges::copy_if(TABLE, std::back_inserter(expected),
                         [&](const std::string& name) { return Contains(table, name); });
    EXPECT_EQ(table, expected);
}

TEST_F(StartupJobsTest, InTheGameTheTutorialsComeLastAfterThirteenJobs)
{
    // No mode is set here, so this is the list for the mode that a test starts with.
    const TypeList sequence = AvailableOnly(GetJobSequence());
    const Names names = NamesOf(sequence);
    EXPECT_FALSE(Contains(names, "InitBundlesFakeJob"));
    EXPECT_FALSE(Contains(names, "InitGameCenterJob"));

    // The length counts the job itself, so at most twelve others stand before it in one chain. The
    // loop below shows that no job has a longer one.
    EXPECT_EQ(ChainLength(sequence, "InitTutorialConfigJob"), 13);
    for (const std::string& name : names) {
        EXPECT_LE(ChainLength(sequence, name), 13) << name;
    }
    EXPECT_EQ(ParentsIn(sequence, "CompleteAudioJob"), Names{});
    EXPECT_EQ(ParentsIn(sequence, "InitQuillonJob"), Names{});

    // A declaration of its own replaces that of the configuration jobs.
    EXPECT_EQ(ParentsIn(sequence, "InitConstantsConfigJob"), Names{"InitDeviceParamsJob"});
    // The order of the parents counts too, as it is the order in the mark. The outer parentheses
    // keep the macro from splitting its arguments at the comma between the names.
    EXPECT_EQ(ParentsIn(sequence, "InitSoldiersConfigJob"), (Names{"InitConstantsConfigJob", "InitItemsConfigJob"}));
}

TEST_F(StartupJobsTest, TheSandboxLeavesOutTheServerAndItsParents)
{
    // Has to come before AvailableOnly, which picks the jobs for the mode that is set when it is
    // called.
    ApplicationModel::SetMode(ApplicationMode::SANDBOX);
    const TypeList sequence = AvailableOnly(GetJobSequence());
    const Names names = NamesOf(sequence);

    EXPECT_TRUE(Contains(names, "InitBundlesFakeJob"));
    for (const char* absent : {"InitEnvironmentSwitcherJob", "ConnectNetworkJob", "InitDeviceParamsJob",
                               "InitBundlesJob", "InitPlayerJob", "RestoreLocalTutorialStateModelsJob"}) {
        EXPECT_FALSE(Contains(names, absent)) << absent;
    }
    // These jobs are still in the list, but no parent of theirs is, so nothing holds them back in
    // the sandbox.
    for (const char* orphan : {"InitObbJob", "InitConstantsConfigJob", "InitTutorialConfigJob"}) {
        EXPECT_EQ(ParentsIn(sequence, orphan), Names{}) << orphan;
    }
}

TEST_F(StartupJobsTest, TheQaToolRunsNoJobOfTheGameAlone)
{
    ApplicationModel::SetMode(ApplicationMode::QATOOL);
    const Names names = NamesOf(AvailableOnly(GetJobSequence()));
    // The last of these belongs to the sandbox, so the QA tool lacks jobs of both other modes.
    for (const char* absent : {"InitSoldiersTrainingJob", "InitNotificationsConfigJob", "InitBundlesFakeJob"}) {
        EXPECT_FALSE(Contains(names, absent)) << absent;
    }
    // The sandbox leaves this one out, so the QA tool's list is not the sandbox's either.
    EXPECT_TRUE(Contains(names, "InitPlayerJob"));
}

} // namespace
} // namespace Halberd
