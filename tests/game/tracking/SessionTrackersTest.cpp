/*
 * Checks the events that frame a session: its start and stop, the loading progress, the startup
 * jobs and the time a login takes. A session opens on the way from the network connection state to
 * the hub, is stopped by a loss of focus and opened again when focus returns. The tests drive flow
 * states, application signals and models by hand, with empty scenes and started online services.
 * Events are read after frames have run, and Sent goes on collecting throughout a test.
 */
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/loop/FrameTime.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/startup/JobSequence.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class SessionTrackersTest : public Testing::TrackingTest
{
protected:
    SessionTrackersTest()
    {
        UseEmptyScenes();
        StartOnlineServices();
    }

    /// As the game-init service passes on the sequence's reports.
    static void SetProgress(float fraction) { Get<GameInitModel>().progress.Set({nullptr, fraction, nullptr}); }
};

// The account and device values are set before the states change, because the start event takes
// them as they are then. The store's population arrives later, so a second start event follows
// with it added.
TEST_F(SessionTrackersTest, ASessionStartTellsTheDeviceAndTheAccountAndTheStoresPopulationOnceKnown)
{
    Get<PlayerProgressionModel>().playerLevel = 7;
    Get<PlayerProgressionModel>().id = "p-314";
    Get<PlayerModel>().username = "Ada";
    Get<PlayerModel>().hashtag = 42;
    Global<Preferences>().SetString(PrefHelper::GUID, "device-guid");
    Global<Preferences>().SetInt(PrefHelper::QUALITY_SETTINGS_TARGET_LEVEL, 2);

    States().ChangeState<NetworkConnectionState>();
    States().ChangeState<HUBState>();
    RunFrames();
    Get<PopulationsModel>().storePopulation = 3;
    // The population is stored before this signal, whose listeners read it from the model.
    Get<PopulationsModel>().Initialized();
    RunFrames();

    const std::vector<Json> sent = Sent("mobile.start");
    ASSERT_EQ(sent.size(), 2u);
    const Json& start = sent[0];
    // The populations travel as JSON inside a text field, so the whole text is compared. There is
    // no "store" entry yet, as its value is not known at this point.
    EXPECT_EQ(start.At("populations").AsText(),
              R"({"populations":{"question":0,"fastRPG":0,"download":0,"downloadAllBundles":0,"cinematic":1}})");
    EXPECT_EQ(start.At("playerProgress").AsText(), "7");
    EXPECT_EQ(start.At("playerUniqueName").AsText(), Get<PlayerModel>().PlayerUniqueName());
    EXPECT_EQ(start.At("gameAccountID").AsText(), "device-guid");
    EXPECT_EQ(start.At("acq_marketing_id").AsText(), "");
    EXPECT_EQ(start.At("gameserverid").AsText(), "p-314");
    EXPECT_TRUE(start.At("wifi").AsBool());
    EXPECT_EQ(start.At("phone_ram").AsInt64(), Global<DeviceInfo>().memoryMegabytes);
    EXPECT_GT(start.At("phone_ram_used").AsDouble(), 0) << "headless too, the process knows its heap";
    EXPECT_EQ(start.At("custom_populations").AsText(), "{}");
    EXPECT_EQ(start.At("game_quality_setting").AsInt64(), 2);
    EXPECT_NE(sent[1].At("populations").AsText().find(R"(,"store":3}})"), std::string::npos);
}

// Losing focus stops the session as paused, and regaining it starts the second one. The low memory
// warning then stops that one with the cause "app_crashed", which makes two stops and two starts.
TEST_F(SessionTrackersTest, APauseStopsTheSessionAndTheResumeStartsAnother)
{
    Get<PlayerProgressionModel>().playerLevel = 4;
    States().ChangeState<NetworkConnectionState>();
    States().ChangeState<HUBState>();
    // No frames run between entering the hub and the pause, so the playtime is exactly these 12
    // seconds.
    Global<FrameTime>().gameTime += 12;
    Global<Application>().NotifyFocusChanged(false);
    Global<Application>().NotifyFocusChanged(true);
    Global<Application>().NotifyLowMemory();
    RunFrames();

    const std::vector<Json> stops = Sent("mobile.stop");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].At("stopCause").AsText(), "app_paused");
    EXPECT_EQ(stops[0].At("playerProgress").AsText(), "4");
    EXPECT_EQ(stops[0].At("sessionPlaytime").AsDouble(), 12);
    EXPECT_EQ(stops[0].At("totalPlaytime").AsDouble(), Get<LifetimeModel>().totalRecordedPlaytime);
    EXPECT_EQ(stops[0].At("isPayingSession").AsInt64(), 0);
    EXPECT_EQ(stops[1].At("stopCause").AsText(), "app_crashed");
    EXPECT_EQ(Sent("mobile.start").size(), 2u);

    // From a real-money purchase on, every stop of the session is a paying one.
    Get<IAPModel>().NotifyPurchaseSucceeded({}, 4);
    Global<Application>().NotifyFocusChanged(false);
    Global<Application>().NotifyFocusChanged(true);
    Global<Application>().NotifyFocusChanged(false);
    RunFrames();
    const std::vector<Json> paying = Sent("mobile.stop");
    ASSERT_EQ(paying.size(), 4u);
    EXPECT_EQ(paying[2].At("isPayingSession").AsInt64(), 1);
    EXPECT_EQ(paying[3].At("isPayingSession").AsInt64(), 1);
}

// The steps are 2, 4, 6, 8, 12, 1 and 3 percent. 6 is the first past five points, 8 is just two
// further, and 12 is six further. The fall to 1 means a new startup and is told at once, after
// which 3 is too close to it.
TEST_F(SessionTrackersTest, TheLoadingProgressIsToldEveryFivePointsAndWhenANewStartupBegins)
{
    for (const float fraction : {0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.01f, 0.03f}) {
        SetProgress(fraction);
    }
    RunFrames();
    std::vector<std::string> percentages;
    for (const Json& loading : Sent("LOADING_GAME")) {
        percentages.push_back(loading.At("percentage").AsText());
    }
    EXPECT_EQ(percentages, (std::vector<std::string>{"6.00", "12.00", "1.00"}));
}

TEST_F(SessionTrackersTest, EachStartupJobIsToldAsItStartsAndAsItFinishes)
{
    States().ChangeState<InitState>();
    const auto jobs = New<JobSequence>(TypesOf<InitConstantsConfigJob>());
    // Bound before Run, so that the report of the job's start is not lost. Progress reaches the
    // trackers through GameInitModel, not from the sequence itself.
    jobs->onProgressChanged.Bind([](const JobSequenceProgress& report) { Get<GameInitModel>().progress.Set(report); });
    jobs->Run();
    ASSERT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }));
    RunFrames();

    const std::vector<Json> sent = Sent("APPLICATION_STARTING_EVENT");
    // One job gives two events, at its start and at its finish, with the same name and flow state
    // in both.
    ASSERT_EQ(sent.size(), 2u);
    for (const Json& job : sent) {
        EXPECT_EQ(job.At("event").AsText(), "InitConstantsConfigJob");
        EXPECT_EQ(job.At("application_state").AsText(), "InitState");
    }
}

TEST_F(SessionTrackersTest, EveryLoginAnswerTellsTheRealTimeSinceTheLoginStarted)
{
    const TimeModel& time = Get<TimeModel>();
    // The real time in the model moves with the frames. One run before the start brings it up to
    // date, and the one after the clock's advance lets it take in the 1.5 seconds; without that
    // the login would seem to take no time.
    RunFrames();
    const float startTime = time.realTimeSinceStartup;
    Get<ConnectionModel>().loginStarted.Execute();
    TestClock().Advance(1.5);
    RunFrames();

    // A failed answer is told too, and a second answer counts from the same start.
    NetworkService& client = Get<NetworkService>();
    client.connected.Execute(false, 500);
    // No frame runs between the two answers, so both must report the same time. Had the first one
    // reset the start, the second would be near 0.
    client.connected.Execute(true, 0);
    RunFrames();
    const std::vector<Json> sent = Sent("LOADING_SERVER_CALL");
    ASSERT_EQ(sent.size(), 2u);
    for (const Json& login : sent) {
        EXPECT_EQ(login.At("root").AsText(), "login");
        // A lower bound, since the frames may add some time to the 1.5 seconds.
        EXPECT_GE(login.At("loading_time").AsDouble(), 1.5);
        EXPECT_EQ(sent[0].At("loading_time").AsDouble(), login.At("loading_time").AsDouble());
    }
    EXPECT_GT(time.realTimeSinceStartup, startTime);
}

} // namespace
} // namespace Halberd
