/*
 * Checks that the login job makes the device's identity at once but holds back its request until
 * the pop-ups scene is loaded, and that an answered login completes it. HTTP answers are queued
 * before the job runs, and the requests it sent are read back afterwards. Start creates the job
 * sequence, so it has to come before IsConnected.
 */
#include "game/startup/jobs/ConnectNetworkJob.h"

#include "engine/device/Preferences.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/startup/JobSequence.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

/// The login waits for the popups that would show its errors, and only a success ends the job.
class ConnectNetworkJobTest : public GameTest
{
protected:
    ConnectNetworkJobTest()
    {
        UseEmptyScenes({SceneHelper::POP_UPS_SCENE_NAME});
        Global<DeploymentSettings>().signingKey = "test";
        // The job builds its address from this server URL by adding "login" to its end, so the URL
        // needs its closing slash.
        ApplicationModel::SetEnvironmentSwitcherConfig(
            {.serverUrl = "https://host/api/", .environment = "development", .platform = RuntimePlatform::Android});
    }

    void Start()
    {
        jobs = New<JobSequence>(TypesOf<ConnectNetworkJob>());
        jobs->Run();
        RunFrames(5);
    }

    void LoadPopups()
    {
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {SceneHelper::POP_UPS_SCENE_NAME}});
        RunFrames(5);
    }

    bool IsConnected()
    {
        return RunUntil([&] { return jobs->AreAllJobDone(); }, 2);
    }

    Preferences& preferences = Global<Preferences>();
    Ref<JobSequence> jobs;
};

TEST_F(ConnectNetworkJobTest, LogsInWithTheDevicesIdentityOnceThePopupsAreLoaded)
{
    http.Answer("{}");
    Start();
    const std::string guid = preferences.GetString("GUID");
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{32}"));
    // The GUID is already stored while nothing has been sent, which shows that the job is waiting
    // for the popups and not for the network.
    EXPECT_TRUE(http.sent.empty());

    LoadPopups();
    ASSERT_TRUE(IsConnected());
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].url, "https://host/api/login");
    EXPECT_THAT(http.sent[0].body, testing::HasSubstr("guid=" + guid));
    EXPECT_TRUE(Get<ConnectionModel>().IsConnectionCompleted());

    // A second run must keep the stored GUID, or the server would see a different device.
    New<JobSequence>(TypesOf<ConnectNetworkJob>())->Run();
    EXPECT_EQ(preferences.GetString("GUID"), guid);
}

TEST_F(ConnectNetworkJobTest, WithACheatAddressLogsInAgainThere)
{
    preferences.SetString("Cheats.environmentUrl", "https://cheat/api/");
    LoadPopups();
    // Two answers are queued, one for the login at the configured server and one for the login at
    // the cheat address.
    http.Answer("{}");
    http.Answer("{}");
    Start();
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() == 2; }, 2));
    EXPECT_EQ(http.sent[0].url, "https://host/api/login");
    EXPECT_EQ(http.sent[1].url, "https://cheat/api/login");
    EXPECT_TRUE(IsConnected());
}

} // namespace
} // namespace Testing
