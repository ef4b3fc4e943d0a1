/*
 * Runs the start-up jobs for the online services, the crash reporter and the tracking, and checks
 * how they depend on each other and on the stored consent. The fixture puts a local service and a
 * recording crash reporter in the global slots. Preferences are written before the jobs or
 * commands that read them, and the effects are read from the reporter, QorvservicesManager and the
 * console.
 */
#include "game/startup/jobs/OnlineServicesJobs.h"

#include "base/json/Json.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Preferences.h"
#include "framework/core/Lifecycle.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/startup/JobSequence.h"
#include "game/startup/config/SegmentationConfigJob.h"
#include "game/startup/jobs/TrackingJobs.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "platform/online/LocalOnlineServices.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

struct RecordingReporter final : CrashReporter
{
    bool IsCollectionEnabled() const override { return isCollecting; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void SetUserId(std::string_view id) override { userId = id; }
    void Log(std::string_view) override {}
    void RecordException(const std::exception&) override {}

    // Starts as true, so a false seen later proves that a job has switched collection off.
    bool isCollecting = true;
    std::string userId;
};

class OnlineServicesJobsTest : public Testing::GameTest
{
protected:
    OnlineServicesJobsTest()
    {
        SetGlobal<OnlineServices>(std::make_unique<LocalOnlineServices>());
        // The global slot takes ownership, and the fixture's plain pointer is just for looking
        // inside. It dangles as soon as another reporter is put in the slot.
        SetGlobal<CrashReporter>(std::unique_ptr<RecordingReporter>(reporter));
        Global<DeploymentSettings>().appId = "6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b";
    }

    /// Runs the jobs until they have all finished.
    testing::AssertionResult Run(const TypeList& jobs)
    {
        const auto sequence = New<JobSequence>(jobs);
        sequence->Run();
        // The lambda refers to the local sequence, which is fine because RunUntil has finished
        // with it before this function returns.
        return RunUntil([&] { return sequence->AreAllJobDone(); });
    }

    RecordingReporter* reporter = new RecordingReporter();
};

TEST_F(OnlineServicesJobsTest, TheGameStartNamesTheDeviceAndTheLoginInOrder)
{
    Global<Preferences>().SetString(PrefHelper::GUID, "0123abcd");
    const Json attributes = Json::Parse(InitQorvServicesJob::BuildGameStartAttributes());
    std::vector<std::string> keys;
    for (const auto& [key, value] : attributes.AsObject()) {
        keys.push_back(key);
    }
    // The comparison includes the order of the keys, so moving a field in the builder fails here
    // even when its value stays the same.
    EXPECT_EQ(keys, (std::vector<std::string>{"osVersion", "hardware", "providerAuth", "subVersion", "playerID",
                                              "gameAccountID", "commercial_hardware_name", "bundle_version"}));
    EXPECT_EQ(attributes.At("gameAccountID").AsText(), "0123abcd");
    EXPECT_EQ(attributes.At("providerAuth").AsText(), "SilentLogin");

    // Away from a device there is no installed package to give a version.
    EXPECT_EQ(attributes.At("bundle_version").AsText(), "");
    const Json player = Json::Parse(InitQorvServicesJob::BuildPlayerStartAttributes("{}"));
    // The populations travel as a text that contains JSON, not as a nested object, and so are read
    // with AsText.
    EXPECT_EQ(player.At("populations").AsText(), "{}");
    EXPECT_EQ(player.At("bundle_version").AsText(), "");
}

TEST_F(OnlineServicesJobsTest, TheCrashReporterStartsAfterTheOnlineServicesUnderTheConsent)
{
    // Leaves a list of unsent events from an earlier session; a successful start must remove the
    // key.
    Global<Preferences>().SetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT, "[]");
    ASSERT_TRUE(Run(TypesOf<InitQorvServicesJob, InitCrashReporterJob>()));
    EXPECT_EQ(QorvservicesManager::Instance().Status(), QorvservicesStatus::Initialized);
    EXPECT_FALSE(Global<Preferences>().HasKey(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT));

    RunFrames();
    EXPECT_EQ(reporter->userId, "N/A");
    // No marketing consent has been stored in this test, so collection must be switched off.
    EXPECT_FALSE(reporter->isCollecting);

    // The quit lets the facade go.
    GameAccessor::Lifecycle().onQuit.Raise();
    EXPECT_EQ(QorvservicesManager::Instance().GetFacade(), nullptr);
}

TEST_F(OnlineServicesJobsTest, AFailedStartStillStartsTheCrashReporterOutsideProduction)
{
    // With no service in the slot the start fails, but the job must still finish, or the crash
    // reporter job that waits for it would never run.
    SetGlobal<OnlineServices>(nullptr);
    Global<Preferences>().SetInt(PrefHelper::GDPR_MARKETING, 1);
    ASSERT_TRUE(Run(TypesOf<InitQorvServicesJob, InitCrashReporterJob>()));
    EXPECT_EQ(console.Take("placeholder analytics id"), 1);

    RunFrames();
    EXPECT_EQ(reporter->userId, "N/A");
    // Consent was stored as 1 before the run, so collection stays on, unlike in the test above.
    EXPECT_TRUE(reporter->isCollecting);
}

TEST_F(OnlineServicesJobsTest, WithoutTheOnlineServicesJobTheCrashReporterJobEndsAtOnce)
{
    // There is no job here that would start the online services, so waiting for them would never
    // end. The job finishes without giving the reporter a user.
    ASSERT_TRUE(Run(TypesOf<InitCrashReporterJob>()));
    EXPECT_EQ(QorvservicesManager::Instance().Status(), QorvservicesStatus::NotInitialized);
    EXPECT_EQ(reporter->userId, "");
}

TEST_F(OnlineServicesJobsTest, TrackingIsSetUpUnderTheConsentAndLearnsTheCohorts)
{
    ASSERT_TRUE(Run(TypesOf<InitThirdPartyTrackingJob, InitTrackingSegmentationSetupJob>()));
    RunFrames();
    EXPECT_FALSE(reporter->isCollecting);
    EXPECT_FALSE(GameAccessor::GetModel<SegmentationConfigModel>()->cohortNameById.IsEmpty());

    // New answers outside the first session switch the crash reporter at once.
    Global<Preferences>().SetInt(PrefHelper::GDPR_MARKETING, 1);
    // The command carries no values, so the new consent has to be in the preferences before it
    // runs. No frame passes before the check, so the switch must happen within the call.
    GameAccessor::Execute(UpdateGdprSettingsCommand());
    EXPECT_TRUE(reporter->isCollecting);
}

} // namespace
} // namespace Halberd
