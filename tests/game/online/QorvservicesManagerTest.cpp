/*
 * Runs the online services manager against a local implementation that can be made unreachable,
 * and follows events from SendEvent to the service or into the preferences. Start runs the
 * manager's Init as a routine until the status settles; a successful start opens a session and
 * sends the two start events first. Events that cannot be sent wait in the services, and saving
 * moves them to one preference entry, which the next run sends. Relaunch imitates that next run by
 * restarting the engine and carrying the entry across.
 */
#include "game/online/services/QorvservicesManager.h"

#include "base/files/Files.h"
#include "base/json/Json.h"
#include "base/tasks/Future.h"
#include "base/tasks/Routine.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "platform/online/LocalOnlineServices.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

constexpr char APP_ID[] = "6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b";
constexpr char LOGIN_GUID[] = "0123456789abcdef0123456789abcdef";
constexpr char PLAYER_START[] = R"({"populations":"{}","concurrentProfileId":""})";

std::string GameStart()
{
    // Indented text puts a space after each colon, and the masking test expects the log line in
    // this form.
    return Json(Json::Members{{"providerAuth", "SilentLogin"}, {"gameAccountID", LOGIN_GUID}}).ToIndentedText();
}

std::vector<std::string> NamesOf(const std::vector<SentEvent>& events)
{
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const SentEvent& event : events) {
        names.push_back(event.name);
    }
    return names;
}

class QorvservicesManagerTest : public Testing::EngineTest
{
protected:
    QorvservicesManagerTest() { InstallServices(); }

    /// As a new process would find them, with the preferences that the last one left.
    void Relaunch()
    {
        // Read before the restart and written back after it, so the entry does not depend on what
        // RestartEngine keeps. No entry is created when there was none.
        const std::string unsent = Global<Preferences>().GetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT);
        RestartEngine();
        if (!unsent.empty()) {
            Global<Preferences>().SetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT, unsent);
        }
        InstallServices();
    }

    // The folder is where the local services keep the profile; the default empty path suits tests
    // that need no profile from an earlier run.
    void InstallServices(const std::filesystem::path& folder = {})
    {
        auto installed = std::make_unique<LocalOnlineServices>(folder);
        services = installed.get();
        SetGlobal<OnlineServices>(std::move(installed));
    }

    /// As the start-up does, until the status has settled.
    void Start(std::string appId = APP_ID, uint32_t maxKibibytes = 1024)
    {
        QorvservicesManager& manager = QorvservicesManager::Instance();
        // Records the argument of each initializedEvent, so a test can tell a failed login, which
        // raises false, from a refused configuration, which raises nothing.
        manager.initializedEvent.Bind({&manager, [this](bool isOpen) { raised.push_back(isOpen); }});
        StartRoutine(manager, manager.Init(std::move(appId), "vantor_1.0.0_UAT", "UAT", GameStart(), PLAYER_START,
                                           TrackingHelper::GetEventTypesForSaveGame(), "WW", maxKibibytes));
        ASSERT_TRUE(RunUntil([&] { return manager.Status() != QorvservicesStatus::NotInitialized; }));
    }

    static QorvservicesManager& Manager() { return QorvservicesManager::Instance(); }

    LocalOnlineServices* services = nullptr;
    std::vector<bool> raised;
};

TEST_F(QorvservicesManagerTest, OpensASessionThatSendsTheStartsAndTheTrackedEvents)
{
    Start();
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Initialized);
    EXPECT_EQ(raised, std::vector{true});

    EXPECT_EQ(Manager().SendEvent("STORE_EXIT", R"({"duration":3})"), PushEventResult::Success);
    const std::vector<SentEvent> sent = services->SentEvents();
    // The starts go out when the session opens, ahead of what the game sends.
    ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"game.start", "player.start", "STORE_EXIT"}));
    EXPECT_EQ(sent[0].type, EventType::GameStart);
    EXPECT_EQ(sent[0].customDataJson, GameStart());
    EXPECT_EQ(sent[1].type, EventType::PlayerStart);
    EXPECT_EQ(sent[2].type, EventType::Custom);

    const std::optional<SessionInfo> session = Manager().GetFacade()->GetSessionInfo();
    ASSERT_TRUE(session);
    EXPECT_EQ(console.Take("Login successful, Profile ID : " + session->profileId), 1);
    // The same digits as LOGIN_GUID, split into groups of 8, 4, 4, 4 and 12.
    EXPECT_EQ(console.Take("Device ID: 01234567-89ab-cdef-0123-456789abcdef"), 1);
}

TEST_F(QorvservicesManagerTest, LogsTheGameStartWithTheLoginGuidMasked)
{
    Start();
    for (const LogLine& line : console.Lines()) {
        EXPECT_EQ(line.text.find(LOGIN_GUID), std::string::npos) << line.text;
    }
    // The mask leaves the last four characters readable, enough to tell accounts apart in a log.
    EXPECT_EQ(console.Take(R"("gameAccountID": "****************************cdef")"), 1);
}

TEST_F(QorvservicesManagerTest, ARefusedConfigurationFailsWithoutAFacadeOrAnEvent)
{
    Start("not-a-guid");
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Failed);
    EXPECT_EQ(Manager().GetFacade(), nullptr);
    // Configuring fails before a login is tried, so the event is not raised at all and no facade
    // exists to send through.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(console.Take("[QorvservicesManager][Init] Error while configuring SDK"), 1);
    EXPECT_THROW(Manager().SendEvent("STORE_EXIT", "{}"), InvalidOperationError);
}

TEST_F(QorvservicesManagerTest, APlatformWithoutOnlineServicesFailsToConfigure)
{
    // With no services installed the start ends in the same status and the same log message as a
    // refused application ID.
    SetGlobal<OnlineServices>(nullptr);
    Start();
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Failed);
    EXPECT_EQ(console.Take("Error while configuring SDK"), 1);
}

TEST_F(QorvservicesManagerTest, EventsOfAnUnreachableRunAreSentByTheNext)
{
    // Configuring still succeeds here and just the login fails, which leaves a facade that can
    // hold events, unlike in the two tests before.
    services->SetReachable(false);
    Start();
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Failed);
    EXPECT_EQ(raised, std::vector{false});
    EXPECT_EQ(console.Take("Login failed with error : The online services cannot be reached - 2 - "), 1);

    // A facade without a session keeps what it is given.
    Manager().SendEvent("NETWORK_STATE", R"({"state":"offline"})");
    EXPECT_TRUE(services->SentEvents().empty());
    // Disposing of the facade is what writes the held events to the preferences.
    Manager().DisposeFacade();
    EXPECT_NE(Global<Preferences>().GetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT).find("NETWORK_STATE"),
              std::string::npos);

    Relaunch();
    Start();
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Initialized);
    const std::vector<SentEvent> sent = services->SentEvents();
    // The event from the earlier run comes after the new run's own starts.
    EXPECT_EQ(NamesOf(sent), (std::vector<std::string>{"game.start", "player.start", "NETWORK_STATE"}));
    EXPECT_EQ(sent.back().customDataJson, R"({"state":"offline"})");

    QorvservicesManager::CleanUp();
    EXPECT_FALSE(Global<Preferences>().HasKey(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT));
}

TEST_F(QorvservicesManagerTest, TheUnsentEventsKeepTheNewestWithinTheSizeLimit)
{
    services->SetReachable(false);
    Start(APP_ID, /*maxKibibytes=*/1);
    for (int i = 0; i < 100; ++i) {
        // Doubled braces are literal ones in the format string, so the data reads {"index":0} and
        // so on up to 99.
        Manager().SendEvent("ECO_ITEM", fmt::format(R"({{"index":{}}})", i));
    }
    Manager().SaveUnsentEvents();

    const std::string stored = Global<Preferences>().GetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT);
    // The limit of 1 KiB is 1024 bytes of stored text. The lower bound shows that the space is
    // filled as far as whole events allow, instead of being cleared when it overflows.
    EXPECT_LE(stored.size(), 1024u);
    EXPECT_GT(stored.size(), 900u);
    const Json kept = Json::Parse(stored);
    // The newest event stands last, so the oldest ones were dropped.
    EXPECT_EQ(kept.AsArray().back().At("data").At("index").AsInt64(), 99);
    // Saving takes the events out of the services, which makes the preference entry their only
    // copy.
    EXPECT_EQ(services->UnsentCount(), 0u);
}

TEST_F(QorvservicesManagerTest, AClosedSessionKeepsItsStatusAndHoldsLaterEvents)
{
    // Before any start there is nothing to close.
    StartRoutine(Manager(), Manager().ClearSession());

    Start();
    StartRoutine(Manager(), Manager().ClearSession());
    RunFrames();
    EXPECT_FALSE(Manager().GetFacade()->GetSessionInfo());
    // The status tells how the start ended, not whether a session is open; GetSessionInfo answers
    // that.
    EXPECT_EQ(Manager().Status(), QorvservicesStatus::Initialized);

    Manager().SendEvent("UI_SCENE", "{}");
    // An event sent after the session closed waits in the services instead of failing.
    EXPECT_EQ(services->UnsentCount(), 1u);
    // Valid JSON is not enough: the data has to be an object, and an array is refused.
    EXPECT_THROW(Manager().SendEvent("UI_SCENE", "[]"), ArgumentError);
}

TEST_F(QorvservicesManagerTest, ThePausedApplicationKeepsItsEventsForTheNextRun)
{
    Start();
    Manager().OnApplicationPaused();
    Manager().SendEvent("mobile.stop", "{}");
    // Still the two starts: while paused, an event is held even though the services can be
    // reached.
    EXPECT_EQ(services->SentEvents().size(), 2u);

    // Sent when the application comes back.
    Manager().OnApplicationResumed();
    EXPECT_EQ(NamesOf(services->SentEvents()).back(), "mobile.stop");

    // Kept in case the system ends the paused run.
    services->SetReachable(false);
    Manager().SendEvent("mobile.start", "{}");
    // Pausing also saves the held events, since a paused run may never resume.
    Manager().OnApplicationPaused();
    EXPECT_NE(Global<Preferences>().GetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT).find("mobile.start"),
              std::string::npos);
}

/// Popped events are the game's alone, so a later pause must not lose what an earlier one kept.
TEST_F(QorvservicesManagerTest, EachPauseKeepsWhatTheOnesBeforeKept)
{
    Start();
    // The services stay unreachable through both pauses, so the resume in between cannot send the
    // first event.
    services->SetReachable(false);
    Manager().SendEvent("mobile.stop", R"({"pause":1})");
    Manager().OnApplicationPaused();
    Manager().OnApplicationResumed();
    Manager().SendEvent("mobile.stop", R"({"pause":2})");
    // This save has to add to the stored entry; overwriting it would lose the event of the first
    // pause.
    Manager().OnApplicationPaused();
    Manager().DisposeFacade();

    Relaunch();
    Start();
    const std::vector<SentEvent> sent = services->SentEvents();
    // Both pauses arrive after the starts, in the order in which they were sent.
    ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"game.start", "player.start", "mobile.stop", "mobile.stop"}));
    EXPECT_EQ(sent[2].customDataJson, R"({"pause":1})");
    EXPECT_EQ(sent[3].customDataJson, R"({"pause":2})");
}

TEST_F(QorvservicesManagerTest, AnInstallationKeepsItsProfile)
{
    // A real folder, removed with the test, holds the profile across the restarts. The engine is
    // restarted directly because Relaunch would install services without this folder.
    const Testing::TemporaryFolder folder;
    InstallServices(folder.Path());
    Start();
    const std::string profileId = Manager().GetFacade()->GetSessionInfo()->profileId;

    RestartEngine();
    InstallServices(folder.Path());
    Start();
    EXPECT_EQ(Manager().GetFacade()->GetSessionInfo()->profileId, profileId);

    // A damaged file gives a new profile.
    Files::Write(folder / "profile.json", "{profile");
    RestartEngine();
    InstallServices(folder.Path());
    Start();
    EXPECT_EQ(console.Take("The online profile is damaged"), 1);
    EXPECT_NE(Manager().GetFacade()->GetSessionInfo()->profileId, profileId);
}

TEST_F(QorvservicesManagerTest, WithThePlatformsServicesTheAnalyticsIdIsTheSessionsProfile)
{
    Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
    // Asked before the start, the task has to wait for the session instead of giving an ID too
    // early.
    const Future<std::string> beforeStart = StartTask(Manager(), TrackingModel::KelvaProfileID());
    RunFrames();
    EXPECT_FALSE(beforeStart.IsDone());

    Start();
    RunFrames();
    EXPECT_EQ(beforeStart.Result(), Manager().GetFacade()->GetSessionInfo()->profileId);

    Relaunch();
    // Set again because the engine was restarted in between.
    Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
    services->SetReachable(false);
    Start();
    const Future<std::string> afterFailure = StartTask(Manager(), TrackingModel::KelvaProfileID());
    // Read without running a frame: the status has already settled as Failed, so the task finishes
    // at once with the placeholder.
    EXPECT_EQ(afterFailure.Result(), "???");
}

TEST(TrackingHelperTest, TheEventTableHoldsTheStartsFirstAndThenTheGamesOwn)
{
    const std::vector<EventTypeInfo> table = TrackingHelper::GetEventTypesForSaveGame();
    // The two starts and 59 events of the game. A different size ends the test here, before the
    // fixed indexes below are used.
    ASSERT_EQ(table.size(), 61u);
    EXPECT_EQ(table[0].name, "game.start");
    EXPECT_EQ(table[0].type, EventType::GameStart);
    EXPECT_EQ(table[1].name, "player.start");
    EXPECT_EQ(table[1].type, EventType::PlayerStart);
    EXPECT_EQ(table[60].name, "player.attpopup");
    for (size_t i = 2; i < table.size(); ++i) {
        EXPECT_EQ(table[i].type, EventType::Custom) << table[i].name;
    }
}

} // namespace
} // namespace Halberd
