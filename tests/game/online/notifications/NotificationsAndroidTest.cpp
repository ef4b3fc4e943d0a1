/*
 * Drives the Android notifications between two fakes, one for the scheduling plug-in and one for
 * the push client. Outgoing calls are read from the lists the fakes record, and incoming events
 * are made by the test, which calls push.check or raises the client's token and message events.
 * Registration and topics depend on the dependency check ending with "available", while scheduling
 * and reading local notifications work without it.
 */
#include "game/online/notifications/NotificationsAndroid.h"

#include "engine/loop/Time.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

/// The plug-in's side, as a test gives it.
class FakePlugin final : public AndroidNotificationPlugin
{
public:
    void ScheduleNotification(const Schedule& schedule) override { scheduled.push_back(schedule); }
    void CancelLocalNotification(int id) override { cancelled.push_back(id); }
    void CancelLocalNotifications() override {}
    void ClearLocalNotifications() override {}
    void ClearRemoteNotifications() override {}
    // Gives no list at all until a test fills `local`, which is a different case from an empty
    // list.
    std::optional<std::vector<std::string>> GetLocalNotifications() override { return local; }
    std::optional<std::vector<std::string>> GetScheduledNotifications() override { return std::nullopt; }
    bool AreNotificationsEnabled() override { return true; }
    void Unregister(const std::optional<std::string>& senderId) override { unregistered = senderId; }

    std::vector<Schedule> scheduled;
    std::vector<int> cancelled;
    std::optional<std::vector<std::string>> local;
    std::optional<std::string> unregistered;
};

// Holds back the end of the dependency check, so that a test decides when it ends and with which
// status. The check is requested when NotificationsAndroid is constructed, so `check` is callable
// from the start of a test.
class FakePush final : public AndroidPushClient
{
public:
    void CheckDependencies(Delegate<void(std::string)> checked) override { check = std::move(checked); }
    void SetTokenRegistrationOnInitEnabled(bool isEnabled) override { isTokenFetched = isEnabled; }
    // Subscriptions and unsubscriptions share one list, marked by sign, so that their order
    // relative to each other can be compared.
    void SubscribeToTopic(const std::string& topic) override { topics.push_back("+" + topic); }
    void UnsubscribeToTopic(const std::string& topic) override { topics.push_back("-" + topic); }

    Delegate<void(std::string)> check;
    bool isTokenFetched = false;
    std::vector<std::string> topics;
};

using Results = std::vector<std::pair<NotificationRegistrationResult, std::optional<std::string>>>;

class NotificationsAndroidTest : public Testing::EngineTest
{
protected:
    INotifications::RegistrationCallback Recorder()
    {
        return INotifications::RegistrationCallback::Unowned(
            [this](NotificationRegistrationResult result, std::optional<std::string> token) {
                results.emplace_back(result, std::move(token));
            });
    }

    // The fakes are declared before the object that is built on them, so they are constructed
    // first and destroyed after it.
    FakePlugin plugin;
    FakePush push;
    NotificationsAndroid android{plugin, push};
    Results results;
};

TEST_F(NotificationsAndroidTest, SchedulesWithItsDelayClippedAndItsDataAsText)
{
    Notification notification;
    notification.title = "Tanks full";
    notification.data.Set("Enum_Id", "PVE_ENERGY");
    notification.repeatInterval = CalendarUnit::MONTH;
    // A time in the past is clipped to no delay. Thirty days are 2,592,000,000 milliseconds, more
    // than an int holds, so they are clipped to 2,147,483,647.
    const std::vector<std::pair<double, int>> delays = {{-60, 0}, {1.5, 1500}, {30 * 86'400, 2'147'483'647}};
    for (const auto& [seconds, expected] : delays) {
        // The time is taken from the clock immediately before scheduling, with no frame in
        // between, so that 1.5 seconds come out as exactly 1500.
        notification.time = Time::LocalNow().AddSeconds(seconds);
        android.ScheduleLocalNotification(notification);
        EXPECT_EQ(plugin.scheduled.back().delayMilliseconds, expected) << seconds;
    }
    const AndroidNotificationPlugin::Schedule& schedule = plugin.scheduled.back();
    EXPECT_EQ(schedule.repeatIntervalSeconds, 18'144'000);
    EXPECT_EQ(schedule.custom, R"({"Enum_Id":"PVE_ENERGY"})");
    EXPECT_EQ(schedule.message, std::nullopt);

    // The notification still carries the time thirty days ahead from the loop's last round, so a
    // delay of 0 shows that this call disregards it.
    android.LocalNotificationNow(notification);
    EXPECT_EQ(plugin.scheduled.back().delayMilliseconds, 0);
}

TEST_F(NotificationsAndroidTest, ReadsBackTheRecordsItCanAndLogsTheOthers)
{
    // `local` is still unset here, and the missing list reads as an empty one.
    EXPECT_TRUE(android.GetLocalNotifications().empty());
    // "custom" is itself JSON held as text, so it is read in a second step. The third record is
    // well formed outside but repeats a key in that inner text, which drops the whole record. The
    // fourth lacks title, custom data and launch flag, and is still accepted.
    plugin.local = std::vector<std::string>{
        R"({"notificationId":7,"title":"A","custom":"{\"Enum_Id\":\"PVE_ENERGY\"}","notificationLaunched":true})",
        "not a record",
        R"({"notificationId":8,"custom":"{\"a\":1,\"a\":2}"})",
        R"({"notificationId":9,"hasAction":true})",
    };
    const std::vector<Notification> read = android.GetLocalNotifications();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id, 7);
    EXPECT_EQ(read[0].data.At("Enum_Id"), "PVE_ENERGY");
    EXPECT_EQ(read[0].notificationOpened, NotificationOpenStatus::OPENED);
    EXPECT_EQ(read[1].id, 9);
    EXPECT_TRUE(read[1].hasAction);
    EXPECT_EQ(read[1].notificationOpened, NotificationOpenStatus::NOT_OPENED);
    // One line for each dropped record: the text that is no JSON and the one with the repeated
    // key.
    EXPECT_EQ(console.Take("[GetNotifications] Exception : "), 2);
}

TEST_F(NotificationsAndroidTest, ARegistrationAndTopicsWaitForTheDependencies)
{
    android.Register(Recorder(), true);
    android.SubscribeToTopic("news");
    android.UnsubscribeToTopic("war");
    EXPECT_FALSE(android.IsInitialized());
    EXPECT_FALSE(push.isTokenFetched);

    // The end of the check releases what was held back: the token fetch is switched on and the
    // topics go out in the order they were asked for. The registration's callback still waits for
    // a token.
    push.check("available");
    EXPECT_TRUE(android.IsInitialized());
    EXPECT_TRUE(push.isTokenFetched);
    EXPECT_EQ(push.topics, (std::vector<std::string>{"+news", "-war"}));
    EXPECT_TRUE(results.empty());

    // The callback stays registered after its first result, so a later token is reported as well.
    // An empty token counts as an error and is passed on as no token.
    push.tokenReceived.Raise("T1");
    push.tokenReceived.Raise("");
    push.tokenReceived.Raise("T2");
    EXPECT_EQ(results, (Results{{NotificationRegistrationResult::SUCCESS, "T1"},
                                {NotificationRegistrationResult::ERROR, std::nullopt},
                                {NotificationRegistrationResult::SUCCESS, "T2"}}));
}

TEST_F(NotificationsAndroidTest, MissingDependenciesLeaveItUninitialisedForTheRun)
{
    push.check("SERVICE_MISSING");
    EXPECT_TRUE(console.Take("cannot be resolved: SERVICE_MISSING"));
    // A topic asked for after the failed check does not reach the push client.
    android.SubscribeToTopic("news");
    EXPECT_TRUE(push.topics.empty());
    EXPECT_FALSE(android.IsInitialized());
}

TEST_F(NotificationsAndroidTest, RemoteMessagesAreNumberedFromTheLastClear)
{
    push.check("available");
    std::vector<Notification> received;
    android.notificationReceived.Add(Delegate<void(const Notification&)>::Unowned(
        [&](const Notification& notification) { received.push_back(notification); }));
    // This message has a title only among its data, and the notification's own title stays empty.
    // Title and message are not filled from data entries.
    push.messageReceived.Raise({.data = {{"title", "Reinforcements"}}});
    push.messageReceived.Raise({.notification = PushMessage::Shown{.body = "B"}, .isOpened = true});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].id, 0);
    EXPECT_TRUE(received[0].title.empty());
    EXPECT_EQ(received[1].message, "B");
    EXPECT_EQ(received[1].notificationOpened, NotificationOpenStatus::OPENED);
    EXPECT_TRUE(received[1].isRemote);

    // Clearing empties the list and restarts the numbering, so the next message has id 0 again and
    // is the only one listed.
    android.ClearRemoteNotifications();
    push.messageReceived.Raise({});
    EXPECT_EQ(received.back().id, 0);
    EXPECT_EQ(android.GetRemoteNotifications().size(), 1u);

    android.SetGCMSenderId("123456789012");
    android.Unregister();
    EXPECT_EQ(plugin.unregistered, "123456789012");
}

} // namespace
} // namespace Halberd
