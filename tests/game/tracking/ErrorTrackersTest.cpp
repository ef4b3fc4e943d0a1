/*
 * Checks what is sent when something goes wrong: logged errors and exceptions, failures in command
 * handlers, low memory and a poor connection; video playback is checked here as well. Each test
 * raises its event through the console, the dispatcher, the application or a model, runs frames
 * and reads the reports by event name. Log lines, handler failures and memory warnings all end in
 * game.crash, where isFatal, errorType and errorMessage tell them apart.
 */
#include "engine/device/Application.h"
#include "framework/game/Dispatcher.h"
#include "framework/game/Game.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/tracking/events/CrashTrackers.h"
#include "support/game/TrackingTest.h"

#include <thread>

namespace Halberd {
namespace {

class ErrorTrackersTest : public Testing::TrackingTest
{
protected:
    ErrorTrackersTest()
    {
        UseEmptyScenes();
        StartOnlineServices();
        Get<PlayerProgressionModel>().playerLevel = 9;
    }
};

TEST_F(ErrorTrackersTest, ErrorsAndExceptionsOfTheLogAreToldAndOtherLinesAreNot)
{
    Console::Exception(std::out_of_range("index 4 of 3"), "");
    Console::Error("The arena has no spawn points");
    Console::Warning("Slow frame");
    Console::Log("Loaded");
    RunFrames();

    const std::vector<Json> sent = Sent("game.crash");
    ASSERT_EQ(sent.size(), 2u);
    // An exception is fatal and typed by its class name without the namespace; its message follows
    // a colon, and the level 9 is expected as text.
    EXPECT_EQ(sent[0], Json::Parse(R"({"playerProgress": "9", "isFatal": true, "errorType": "out_of_range",
        "errorMessage": ": index 4 of 3", "stackTrace": "0  "})"));
    // A logged line with no colon serves whole as both type and message, and is not fatal.
    EXPECT_EQ(sent[1].At("errorType").AsText(), "The arena has no spawn points");
    EXPECT_EQ(sent[1].At("errorMessage").AsText(), "The arena has no spawn points");
    EXPECT_FALSE(sent[1].At("isFatal").AsBool());
    console.Take("index 4 of 3");
    console.Take("The arena has no spawn points");
}

TEST_F(ErrorTrackersTest, AnErrorLoggedOnAnotherThreadReachesTheServicesFromTheMainThread)
{
    std::thread worker([] {
        for (int line = 0; line < 20; ++line) {
            Console::Error("Worker: bundle " + std::to_string(line) + " is damaged");
        }
    });
    // Joining first means that all twenty lines are logged before any of these frames run, so
    // their count and order are fixed.
    worker.join();
    RunFrames(2);

    const std::vector<Json> sent = Sent("game.crash");
    ASSERT_EQ(sent.size(), 20u);
    for (size_t line = 0; line < sent.size(); ++line) {
        // The message starts at the colon: "Worker: bundle 0 is damaged" is told as ": bundle 0 is
        // damaged".
        EXPECT_EQ(sent[line].At("errorMessage").AsText(), ": bundle " + std::to_string(line) + " is damaged");
    }
    console.Take("is damaged");
}

TEST_F(ErrorTrackersTest, AHandlersExceptionIsToldAsTheHandlersOwn)
{
    Game::Instance().dispatcher.onCommandHandlerException.Raise("LoadSceneCommand", "SceneService",
                                                                std::runtime_error("no scene"));
    RunFrames();
    const std::vector<Json> sent = Sent("game.crash");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("errorType").AsText(), "Handler exception");
    // The message names the command and its handler; the exception's own text, "no scene", is not
    // in it.
    EXPECT_EQ(sent[0].At("errorMessage").AsText(), ": LoadSceneCommand in SceneService");
    EXPECT_TRUE(sent[0].At("isFatal").AsBool());
}

TEST(GameCrashTrackerTest, KeepsTheFirstFiveLinesOfAStackTraceEachAfterItsIndex)
{
    // Each line is written as index, space, line, space, so the text ends with a space; of the
    // seven lines in the next check, f and g are dropped.
    EXPECT_EQ(GameCrashTracker::FormatStackTrace("A\nB"), "0 A 1 B ");
    EXPECT_EQ(GameCrashTracker::FormatStackTrace("a\nb\nc\nd\ne\nf\ng"), "0 a 1 b 2 c 3 d 4 e ");
    EXPECT_EQ(GameCrashTracker::FormatStackTrace(""), "0  ");
}

TEST_F(ErrorTrackersTest, ALowMemoryWarningIsToldAsANonFatalCrash)
{
    Global<Application>().NotifyLowMemory();
    RunFrames();
    const std::vector<Json> sent = Sent("game.crash");
    ASSERT_EQ(sent.size(), 1u);
    // Here the level is the number 9, not the text that a logged exception carries.
    EXPECT_EQ(sent[0], Json::Parse(R"({"playerProgress": 9, "isFatal": false, "errorType": "Low memory",
        "errorMessage": "Low memory"})"));
}

TEST_F(ErrorTrackersTest, ANetworkFailureIsToldOnceUntilTheConnectionIsSoundAgain)
{
    const auto mission = New<MissionConfig>();
    mission->referenceId = "chapter2_mission1";
    // The battle context holds only the id 21; this entry gives the chapter2_mission1 expected in
    // the report from the battle.
    Get<CampaignsConfigModel>().missionsById.Set(21, mission);
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::CAMPAIGN, 21));
    ApplicationModel& application = Get<ApplicationModel>();
    States().ChangeState<HUBState>();
    application.networkStateChanged.Execute(NetworkConnectionErrorEnum::LOW_CONNECTION, "hub.info");
    application.networkStateChanged.Execute(NetworkConnectionErrorEnum::LOW_CONNECTION, "hub.info");
    // Not told itself, but it ends the failure, so the next LOW_CONNECTION counts as new and again
    // has CONNECTION_OK as its previous state.
    application.networkStateChanged.Execute(NetworkConnectionErrorEnum::CONNECTION_OK, "");
    States().ChangeState<BattleState>();
    application.networkStateChanged.Execute(NetworkConnectionErrorEnum::LOW_CONNECTION, "battle.start");
    RunFrames();

    const std::vector<Json> sent = Sent("NETWORK_STATE");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"network_state": "LOW_CONNECTION", "network_previous_state": "CONNECTION_OK",
        "action": "hub.info", "application_state": "HUBState", "mission_id": ""})"));
    EXPECT_EQ(sent[1].At("network_previous_state").AsText(), "CONNECTION_OK");
    EXPECT_EQ(sent[1].At("application_state").AsText(), "BattleState");
    EXPECT_EQ(sent[1].At("mission_id").AsText(), "chapter2_mission1");
}

TEST_F(ErrorTrackersTest, AVideoIsToldAsItStartsAndAsItIsSkippedOrEnds)
{
    VideoPlayerModel& video = Get<VideoPlayerModel>();
    video.InvokeVideoStartPlaying();
    // True gives the event skip; false, below, gives end.
    video.InvokeVideoEndPlaying(true);
    video.InvokeVideoStartPlaying();
    video.InvokeVideoEndPlaying(false);
    RunFrames();
    std::vector<std::string> events;
    for (const Json& played : Sent("INTRO_VIDEO")) {
        events.push_back(played.At("intro_video_event").AsText());
        // Completion is expected as 100 for each of the four events, starts and skips included.
        EXPECT_EQ(played.At("intro_video_completion").AsInt64(), 100);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"start", "skip", "start", "end"}));
}

} // namespace
} // namespace Halberd
