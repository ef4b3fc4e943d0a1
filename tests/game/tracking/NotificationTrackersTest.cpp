/*
 * Checks how a notification that opened the game, or arrived while it ran, is told as an event.
 * The notifications are real desktop ones saving into a temporary folder, with a display that
 * records instead of showing. They must be installed before CreateContext makes the trackers, so
 * the fixture holds the context back and each test creates it when its own preparation is done.
 */
#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "game/online/notifications/NotificationManager.h"
#include "game/tracking/events/NotificationOpenTracker.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/RecordingDisplay.h"
#include "support/TestPaths.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

// A negative delay gives a time already past, which makes the reminder due at the next frames.
Notification Reminder(double inSeconds)
{
    Notification notification;
    notification.time = Time::LocalNow().AddSeconds(inSeconds);
    notification.data.Set("Enum_Id", "PVE_ENERGY");
    notification.data.Set("Family", "ENERGY");
    return notification;
}

/// A desktop with the platform's services, whose notifications the trackers find before they exist.
class NotificationTrackersTest : public Testing::TrackingTest
{
protected:
    NotificationTrackersTest() : TrackingTest(ContextStart::LATER)
    {
        Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
        auto installed =
            std::make_unique<DesktopNotifications>(folder.Path(), std::make_unique<RecordingDisplay>(), "");
        // The global owns the object. This plain pointer is kept for the calls that the interface
        // is not used for here, and it is dead once the destructor has cleared the global.
        notifications = installed.get();
        SetGlobal<INotifications>(std::move(installed));
    }

    ~NotificationTrackersTest() override
    {
        // The notifications save into the folder as they close, so they go before it does.
        SetGlobal<INotifications>(nullptr);
    }

    /// As the game finds it when a click on the delivered reminder has opened it.
    void OpenFromReminder()
    {
        notifications->ScheduleLocalNotification(Reminder(-1));
        RunFrames();
        // The id exists once the reminder has been scheduled, so it is read back from the list;
        // at(0) throws if the reminder is not there, which ends the test at its cause.
        notifications->MarkLaunchedFrom(notifications->GetLocalNotifications().at(0).id);
    }

    Testing::TemporaryFolder folder;
    DesktopNotifications* notifications = nullptr;
};

// The launch is marked before the context exists, as in a real cold start, so the trackers have to
// find it by looking rather than by a signal. It is told once, and a later tracker must not find
// it again.
TEST_F(NotificationTrackersTest, TheNotificationThatOpenedTheGameIsToldOnceWhateverTrackersComeLater)
{
    OpenFromReminder();
    CreateContext();
    StartOnlineServices();
    RunFrames(3);
    const std::vector<Json> opened = Sent("notification.open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].ToText(), Json(Json::Members{{"notificationt_key", "PVE_ENERGY"},
                                                     {"notification_family", "ENERGY"},
                                                     {"notification_mode", "local"},
                                                     {"pushNotif", 1},
                                                     {"typeNotif", "PVE_ENERGY"}})
                                      .ToText());

    // A tracker set made again, as at a soft restart, looks no more.
    int reports = 0;
    const Ref<NotificationOpenTracker> again = New<NotificationOpenTracker>();
    // The new tracker gets a delegate of its own, so a repeated report would raise the counter
    // instead of joining the events already sent. The lambda refers to a local, which is declared
    // before the tracker and so outlives it.
    again->SetSendDelegate({again.Get(), [&](const std::string&, const std::optional<std::string>&) { ++reports; }});
    // Three whole check periods give the new tracker time for several looks; a shorter run could
    // pass before it had looked at all.
    RunSeconds(NotificationOpeningCheck::CHECK_PERIOD * 3);
    EXPECT_EQ(reports, 0);
    again->Dispose();
}

// The signal is raised directly, with nothing scheduled or displayed. Without an Enum_Id the title
// serves as the key, and the missing family is told as null rather than as an empty text.
TEST_F(NotificationTrackersTest, ANotificationReceivedWhileRunningIsToldByItsTitleWhenItHasNoType)
{
    CreateContext();
    StartOnlineServices();
    Notification received;
    received.data.Set("title", "Reinforcements");
    Global<INotifications>().notificationReceived.Raise(received);
    RunFrames();
    const std::vector<Json> opened = Sent("notification.open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].At("notification_key"), "Reinforcements");
    EXPECT_TRUE(opened[0].At("notification_family").IsNull());
    EXPECT_EQ(opened[0].At("notification_mode"), "local");
}

} // namespace
} // namespace Halberd
