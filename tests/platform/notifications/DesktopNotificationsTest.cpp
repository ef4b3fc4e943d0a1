/*
 * Exercises DesktopNotifications with a display that records instead of showing, a clock the tests
 * move by hand and a scripted push service. Local reminders are followed from scheduling, through
 * falling due, to the display, the delivered list and the file in the profile folder. Closing the
 * object saves what changed, so building another on the same folder plays the part of the next
 * launch. The push tests answer the status, register and messages requests in turn and watch what
 * is handed on, how a failure delays the next request and when asking stops.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "base/tasks/Background.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Time.h"
#include "platform/notifications/RecordingDisplay.h"
#include "support/Never.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <thread>

namespace Testing {
namespace {

constexpr char PUSH_URL[] = "http://127.0.0.1:4711/push/v1/";

// The due time is counted from the local time at this call, so a reminder must be built before the
// clock is advanced past it.
Notification Reminder(std::string enumId, double inSeconds)
{
    Notification notification;
    notification.title = "Tanks full";
    notification.message = "The squad is ready.";
    notification.time = Time::LocalNow().AddSeconds(inSeconds);
    notification.data.Set("Enum_Id", std::move(enumId));
    notification.data.Set("Family", "ENERGY");
    return notification;
}

std::vector<std::string> EnumIds(const std::vector<Notification>& notifications)
{
    std::vector<std::string> ids;
    for (const Notification& notification : notifications) {
        ids.push_back(notification.data.At("Enum_Id"));
    }
    return ids;
}

class DesktopNotificationsTest : public EngineTest
{
protected:
    DesktopNotifications& Launch(std::string pushUrl = {})
    {
        // One game at a time: the one before saves what it changed as it closes.
        _notifications.reset();
        auto display = std::make_unique<RecordingDisplay>();
        // The notifications take ownership of the display, so this plain pointer is kept to look
        // into it. It is valid until _notifications is reset, and each Launch replaces it.
        _display = display.get();
        _notifications = std::make_unique<DesktopNotifications>(_folder.Path(), std::move(display), pushUrl);
        return *_notifications;
    }

    /// As a second process would find the profile, this much later.
    DesktopNotifications& Relaunch(double afterSeconds)
    {
        // The first game must close, and so save, before the engine restarts and time passes.
        // Launch comes last, so the new game loads the schedule at the later time.
        _notifications.reset();
        RestartEngine();
        TestClock().Advance(afterSeconds);
        return Launch();
    }

    // Declared before _notifications so that it is destroyed after it: the closing game still
    // saves into this folder.
    TemporaryFolder _folder;
    std::unique_ptr<DesktopNotifications> _notifications;
    RecordingDisplay* _display = nullptr;
};

TEST_F(DesktopNotificationsTest, ShowsWhatFallsDueWhileRunningAndMarksWhatIsClicked)
{
    DesktopNotifications& notifications = Launch();
    notifications.ScheduleLocalNotification(Reminder("PVE_ENERGY", 60));
    notifications.ScheduleLocalNotification(Reminder("FREE_GATCHA", 3600));
    RunFrames();
    EXPECT_TRUE(_display->Shown().empty());

    // 61 seconds is past the reminder due at 60 and well short of the one due at 3600, so exactly
    // one moves from scheduled to delivered.
    TestClock().Advance(61);
    RunFrames();
    ASSERT_EQ(EnumIds(_display->Shown()), std::vector<std::string>{"PVE_ENERGY"});
    EXPECT_EQ(EnumIds(notifications.GetScheduledNotifications()), std::vector<std::string>{"FREE_GATCHA"});
    EXPECT_EQ(notifications.GetLocalNotifications().at(0).notificationOpened, NotificationOpenStatus::NOT_OPENED);

    // The display only notes the click. The notification is marked as opened in the next frame.
    _display->Click(_display->Shown().at(0).id);
    RunFrames();
    EXPECT_EQ(notifications.GetLocalNotifications().at(0).notificationOpened, NotificationOpenStatus::OPENED);

    notifications.ClearLocalNotifications();
    EXPECT_TRUE(notifications.GetLocalNotifications().empty());
    EXPECT_TRUE(_display->OnScreen().empty());
}

TEST_F(DesktopNotificationsTest, WhatFellDueWhileClosedIsDeliveredUnseenAtTheNextLaunch)
{
    Launch().ScheduleLocalNotification(Reminder("PVE_ENERGY", 60));
    // This launch closes the first game and loads its schedule, so the list now holds both
    // reminders and its last id belongs to FREE_GATCHA.
    Launch().ScheduleLocalNotification(Reminder("FREE_GATCHA", 3600));
    const int lastId = _notifications->GetScheduledNotifications().back().id;

    // 120 seconds lies between the two due times, 60 and 3600. The overdue reminder is already in
    // the delivered list before a frame has run.
    DesktopNotifications& later = Relaunch(120);
    EXPECT_EQ(EnumIds(later.GetLocalNotifications()), std::vector<std::string>{"PVE_ENERGY"});
    EXPECT_EQ(EnumIds(later.GetScheduledNotifications()), std::vector<std::string>{"FREE_GATCHA"});
    RunFrames();
    EXPECT_TRUE(_display->Shown().empty());

    // Ids go on from run to run, so that the one of a cancelled notification is never given again.
    later.ScheduleLocalNotification(Reminder("SPVP_ENDING", 60));
    EXPECT_GT(later.GetScheduledNotifications().back().id, lastId);
}

TEST_F(DesktopNotificationsTest, WhatChangedIsOnTheDiskFromTheNextFrameOn)
{
    DesktopNotifications& notifications = Launch();
    notifications.ScheduleLocalNotification(Reminder("FREE_GATCHA", 3600));
    // The first reminder is scheduled and cancelled within the same frame as the second is
    // scheduled, so the file must hold the final state and not an earlier one.
    notifications.CancelLocalNotifications();
    notifications.ScheduleLocalNotification(Reminder("PVE_ENERGY", 60));
    RunFrames();

    // As a second process would find the profile while the game still runs.
    const DesktopNotifications onTheDisk(_folder.Path(), std::make_unique<RecordingDisplay>(), "");
    EXPECT_EQ(EnumIds(onTheDisk.GetScheduledNotifications()), std::vector<std::string>{"PVE_ENERGY"});
}

// The disk is waited for on another thread: a save that fails there is still told of, and the next one still made.
TEST_F(DesktopNotificationsTest, ASaveThatFailsIsToldOfAndWhatChangesNextIsSaved)
{
    DesktopNotifications& notifications = Launch();
    // A folder where the schedule belongs cannot be replaced by a file.
    const std::filesystem::path store = _folder.Path() / "scheduled.json";
    // Makes the schedule's path itself a folder, with another folder inside it so that it is not
    // empty.
    std::filesystem::create_directories(store / "in the way");
    notifications.ScheduleLocalNotification(Reminder("FREE_GATCHA", 3600));
    RunFrames();
    EXPECT_EQ(console.Take("scheduled.json"), 1);

    std::filesystem::remove_all(store);
    notifications.ScheduleLocalNotification(Reminder("PVE_ENERGY", 60));
    RunFrames();
    const DesktopNotifications onTheDisk(_folder.Path(), std::make_unique<RecordingDisplay>(), "");
    // The reminder whose save failed is still held in memory, so the next successful save writes
    // both.
    EXPECT_EQ(EnumIds(onTheDisk.GetScheduledNotifications()), (std::vector<std::string>{"FREE_GATCHA", "PVE_ENERGY"}));
}

/// Holds every thread of background work, and queues more work behind them, until it is let go, or for ever.
struct BackgroundHold
{
    /// More than the background threads, which are one a core and at least two.
    static inline const int JOB_COUNT = static_cast<int>(std::max(2U, std::thread::hardware_concurrency())) + 2;

    // Returns with the jobs added, though some may not have begun. Each job shares ownership of
    // the hold, so it lives until the last one ends even if the test drops its own pointer first.
    static std::shared_ptr<BackgroundHold> Start()
    {
        auto hold = std::make_shared<BackgroundHold>();
        // With 8 cores this adds 10 jobs: 8 can occupy the threads and 2 wait behind them. With
        // one core, or an unknown number reported as 0, it adds 4.
        for (int job = 0; job < JOB_COUNT; ++job) {
            // Each job gets its own copy of the shared future, as several threads may wait on the
            // same state only through separate copies.
            AddBackgroundJob([hold, letGo = hold->letGo] {
                // The deadline keeps a wrong wait from hanging the test for good. A job that
                // reaches it is counted, which shows that someone was waiting for these threads
                // while they were held.
                if (letGo.wait_until(hold->deadline) == std::future_status::timeout) {
                    ++hold->outwaitedCount;
                }
                // Counted down last, after outwaitedCount may have changed, so whoever waits on
                // the latch reads the final count.
                hold->ended.count_down();
            });
        }
        return hold;
    }

    // May be called once only, since a promise accepts a single value. It waits for all the jobs,
    // including the queued ones, so none is left to occupy the threads of a later test.
    void LetGo()
    {
        release.set_value();
        ended.wait();
    }

    // Must stay declared before letGo, which is initialised from it.
    std::promise<void> release;
    std::shared_future<void> letGo = release.get_future().share();
    const std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + Testing::NEVER;
    std::atomic<int> outwaitedCount = 0;
    std::latch ended{JOB_COUNT};
};

// As the game closes the background threads may be gone already, or busy: the last save waits for none of them.
TEST_F(DesktopNotificationsTest, WhatChangedIsSavedAsTheGameClosesWithoutTheBackgroundThreads)
{
    DesktopNotifications& notifications = Launch();
    notifications.ScheduleLocalNotification(Reminder("PVE_ENERGY", 60));
    const std::shared_ptr<BackgroundHold> hold = BackgroundHold::Start();
    // No frame has run since the reminder was scheduled, so saving it is left to this destructor,
    // with all the background threads held. Had it waited for one of them, the jobs would have run
    // into their deadline.
    _notifications.reset();
    hold->LetGo();
    EXPECT_EQ(hold->outwaitedCount, 0) << "The save waited for the background threads";

    const DesktopNotifications onTheDisk(_folder.Path(), std::make_unique<RecordingDisplay>(), "");
    EXPECT_EQ(EnumIds(onTheDisk.GetScheduledNotifications()), std::vector<std::string>{"PVE_ENERGY"});
}

TEST_F(DesktopNotificationsTest, AReminderThatRepeatsIsShownOnceAndMovesToItsNextBeat)
{
    DesktopNotifications& notifications = Launch();
    Notification daily = Reminder("DAILY", 10);
    daily.repeatInterval = CalendarUnit::DAY;
    notifications.ScheduleLocalNotification(daily);

    // Three days are 259,200 seconds. Beats a day apart from second 10 fall at 10, 86,410 and
    // 172,810, so three are missed but one notification is shown. The next, at 259,210, lies 10
    // seconds ahead, within the bounds checked below.
    TestClock().Advance(3 * 86'400);
    RunFrames();
    EXPECT_EQ(_display->Shown().size(), 1u);
    const DateTime next = notifications.GetScheduledNotifications().at(0).time;
    EXPECT_GT(next, Time::LocalNow());
    EXPECT_LE(next, Time::LocalNow().AddDays(1));
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleIsDroppedWithAWarning)
{
    create_directories(_folder.Path());
    // Valid JSON up to the point where it breaks off after "id", as a file that was written only
    // in part.
    std::ofstream(_folder / "scheduled.json") << "{\"lastId\": 3, \"scheduled\": [{\"id\": ";
    DesktopNotifications& notifications = Launch();
    EXPECT_TRUE(notifications.GetScheduledNotifications().empty());
    EXPECT_TRUE(console.Take("could not be read"));
}

TEST_F(DesktopNotificationsTest, ARefusingDesktopShowsNothingAndSaysNotificationsAreOff)
{
    DesktopNotifications& notifications = Launch();
    _display->SetRefused(true);
    // Empty until the callback runs, so an answer of false can be told from no answer. No frame
    // runs before the check: the answer must come within the call.
    std::optional<bool> isEnabled;
    notifications.AreNotificationsEnabled(
        INotifications::EnabledCallback::Unowned([&](bool enabled) { isEnabled = enabled; }));
    EXPECT_EQ(isEnabled, false);

    notifications.ScheduleLocalNotification(Reminder("PVE_ENERGY", 1));
    TestClock().Advance(2);
    RunFrames();
    EXPECT_TRUE(_display->Shown().empty());
    // A refused notification still counts as delivered: it leaves the display empty but appears in
    // the list.
    EXPECT_EQ(notifications.GetLocalNotifications().size(), 1u);
}

class PushTest : public DesktopNotificationsTest
{
protected:
    PushTest()
    {
        // Calls Answer for each request, which reads status and nextMessages at that moment, so a
        // test can change the service's answers while the game runs.
        http.respond = [this](const HttpMessage& message) { return Answer(message); };
    }

    HttpResponse Answer(const HttpMessage& message)
    {
        // What follows the base address selects the answer. Requests are expected to begin with
        // PUSH_URL; for a shorter address substr would throw.
        const std::string path = message.url.substr(std::string_view(PUSH_URL).size());
        if (path == "status") {
            return status;
        }
        if (path == "register") {
            return {.status = 200, .body = R"({"token":"T1"})"};
        }
        // Compared by its beginning only, because the poll's address also carries the number after
        // which messages are wanted.
        if (path.starts_with("messages")) {
            // Hands out the prepared messages once and leaves an empty list behind, so later polls
            // do not deliver them again.
            return {.status = 200, .body = std::exchange(nextMessages, "[]")};
        }
        return {.status = 404};
    }

    ScriptedHttp& http = ScriptedHttp::Install();
    HttpResponse status{.status = 200, .body = R"({"status":"available"})"};
    std::string nextMessages = "[]";
};

TEST_F(PushTest, RegistersForATokenAndHandsOnEachMessageAsARemoteNotification)
{
    DesktopNotifications& notifications = Launch(PUSH_URL);
    std::vector<std::pair<NotificationRegistrationResult, std::optional<std::string>>> results;
    const auto record = INotifications::RegistrationCallback::Unowned(
        [&](NotificationRegistrationResult result, std::optional<std::string> token) {
            results.emplace_back(result, std::move(token));
        });
    // The second argument asks for remote registration, so the callback has to wait for the
    // service's token, which arrives only as frames run.
    notifications.Register(record, true);
    std::vector<Notification> received;
    notifications.notificationReceived.Add(Delegate<void(const Notification&)>::Unowned(
        [&](const Notification& notification) { received.push_back(notification); }));

    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_TRUE(notifications.IsInitialized());
    EXPECT_EQ(results.at(0), std::pair(NotificationRegistrationResult::SUCCESS, std::optional<std::string>("T1")));

    // The first message has data but no notification part, the second has both and was already
    // opened. This covers an empty title, a message taken from the body and the opened status.
    nextMessages = R"([{"seq":1,"data":{"title":"Reinforcements"},"notification":null,"opened":false},
                       {"seq":2,"data":{"Enum_Id":"X"},"notification":{"title":"T","body":"B"},"opened":true}])";
    ASSERT_TRUE(RunUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received.at(0).isRemote);
    // The id is the place in the list of remote notifications, not the service's "seq": seq 1 gets
    // id 0 and seq 2 gets id 1.
    EXPECT_EQ(received.at(0).id, 0);
    // The "title" within the data is not taken for the notification's own title.
    EXPECT_TRUE(received.at(0).title.empty());
    EXPECT_EQ(received.at(1).id, 1);
    EXPECT_EQ(received.at(1).message, "B");
    EXPECT_EQ(received.at(1).notificationOpened, NotificationOpenStatus::OPENED);
    EXPECT_EQ(notifications.GetRemoteNotifications().size(), 2u);
    // The next poll asks only for what came after.
    EXPECT_TRUE(RunUntil([&] { return http.sent.back().url.find("after=2") != std::string::npos; }));

    notifications.ClearRemoteNotifications();
    nextMessages = R"([{"seq":3,"data":{"title":"Again"},"notification":null,"opened":false}])";
    ASSERT_TRUE(RunUntil([&] { return received.size() == 3; }));
    // Clearing empties the list, so numbering starts at 0 again although the service's seq has
    // gone on to 3.
    EXPECT_EQ(received.at(2).id, 0);

    // Registering again with a token at hand answers at once.
    results.clear();
    notifications.Register(record, true);
    // Checked without running a frame, so the callback must have run within Register.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PushTest, AnUnreachableServiceIsAskedAgainLaterWithoutAnErrorLine)
{
    // Set before Launch so that the very first status request already goes unanswered.
    status = {.outcome = HttpOutcome::NO_ANSWER};
    DesktopNotifications& notifications = Launch(PUSH_URL);
    RunFrames(3);
    EXPECT_FALSE(notifications.IsInitialized());
    EXPECT_TRUE(console.Take("Could not reach the push service"));

    status = {.status = 200, .body = R"({"status":"available"})"};
    EXPECT_TRUE(RunUntil([&] { return notifications.IsInitialized(); }));
}

TEST_F(PushTest, AnAnswerOfTheWrongShapeIsTheServicesFailureAndThePollGoesOnLater)
{
    DesktopNotifications& notifications = Launch(PUSH_URL);
    std::vector<Notification> received;
    notifications.notificationReceived.Add(Delegate<void(const Notification&)>::Unowned(
        [&](const Notification& notification) { received.push_back(notification); }));
    notifications.Register(INotifications::RegistrationCallback::Unowned(
                               [](NotificationRegistrationResult, std::optional<std::string>) {}),
                           true);
    // Waits for the first poll, so that the answers prepared below meet a game that has its token
    // and is polling.
    ASSERT_TRUE(
        RunUntil([&] { return !http.sent.empty() && http.sent.back().url.find("messages") != std::string::npos; }));

    // In turn: a list whose entry is not an object, an object in place of a list, text that is not
    // JSON, and a message whose "seq" is not a number.
    for (const std::string_view answer : {"[1]", "{}", "not json", R"([{"seq":"one"}])"}) {
        SCOPED_TRACE(answer);
        nextMessages = answer;
        ASSERT_TRUE(RunUntil([&] { return console.Take("Could not poll for push messages") > 0; }));
        // It waits before it asks again, and hands nothing on.
        const size_t asked = http.sent.size();
        RunFrames(3);
        EXPECT_EQ(http.sent.size(), asked);
        // Moves the clock on past the pause, so the poll for the next wrong answer can follow.
        TestClock().Advance(120);
    }
    EXPECT_TRUE(received.empty());

    nextMessages = R"([{"seq":1,"data":{"title":"At last"},"notification":null,"opened":false}])";
    EXPECT_TRUE(RunUntil([&] { return received.size() == 1; }));
}

TEST_F(PushTest, AServiceThatRefusesToServeIsNotAskedAgain)
{
    // The service does answer, with status 200, but names a reason for refusing. That is final,
    // unlike the missing answer in the test above, which is tried again.
    status = {.status = 200, .body = R"({"status":"SERVICE_MISSING"})"};
    DesktopNotifications& notifications = Launch(PUSH_URL);
    RunFrames(2);
    EXPECT_TRUE(console.Take("cannot be resolved: SERVICE_MISSING"));
    const size_t asked = http.sent.size();
    // The same 120 seconds that let a failed poll go on; here no further request may follow.
    TestClock().Advance(120);
    RunFrames(3);
    EXPECT_EQ(http.sent.size(), asked);
    EXPECT_FALSE(notifications.IsInitialized());
}

TEST_F(PushTest, WithoutRemoteRegistrationTheCallbackHasNoToken)
{
    DesktopNotifications& notifications = Launch(PUSH_URL);
    std::optional<NotificationRegistrationResult> result;
    // Starts with a value so that the nullopt expected below can only have come from the callback.
    std::optional<std::string> token = "unset";
    notifications.Register(INotifications::RegistrationCallback::Unowned(
                               [&](NotificationRegistrationResult answered, std::optional<std::string> given) {
                                   result = answered;
                                   token = std::move(given);
                               }),
                           false);
    EXPECT_EQ(result, NotificationRegistrationResult::SUCCESS);
    EXPECT_EQ(token, std::nullopt);
}

} // namespace
} // namespace Testing
