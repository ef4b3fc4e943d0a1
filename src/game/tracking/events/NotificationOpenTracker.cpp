/*
 * Reports notifications in two ways. Those received while the game runs go straight from the
 * manager's signal to OnNotificationReceived. The one that opened the game is sought by the global
 * NotificationOpeningCheck, whose routine polls the manager's lists and hands its find to the
 * tracker last given to Watch. Trackers register in their constructor and withdraw in Dispose,
 * while the check and its routine outlive them.
 */
#include "game/tracking/events/NotificationOpenTracker.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "game/online/notifications/NotificationManager.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char ENUM_ID[] = "Enum_Id";
constexpr char FAMILY[] = "Family";

/// A member of the data, or null when it is absent.
Json DataOr(const Notification& notification, const char* key, const char* fallbackKey)
{
    // A key that is present with an empty text still wins; the fallback is read only when the
    // first key is absent.
    if (const std::string* value = notification.data.Find(key)) {
        return *value;
    }
    if (const std::string* value = notification.data.Find(fallbackKey)) {
        return *value;
    }
    return nullptr;
}

bool IsAmongRemote(const Notification& notification)
{
    if (!notification.isRemote) {
        return false;
    }
    // The flag alone is not enough: the id must also be in the manager's current remote list, or
    // the notification is reported as local.
    for (const Notification& remote : Global<NotificationManager>().GetRemoteNotifications()) {
        if (remote.id == notification.id) {
            return true;
        }
    }
    return false;
}

/// The first that the game was opened from; on iOS, the first whatever it says.
const Notification* FindOpening(const std::vector<Notification>& notifications)
{
    const bool isIos = Global<SharedSymbols>().IS_TARGETING_IOS;
    for (const Notification& notification : notifications) {
        if (isIos || notification.notificationOpened == NotificationOpenStatus::OPENED) {
            // Points into the caller's vector, which must therefore outlive the result.
            return &notification;
        }
    }
    return nullptr;
}

} // namespace

void NotificationOpeningCheck::Watch(NotificationOpenTracker& tracker)
{
    // Set before the early return so that a later tracker takes over a look already under way.
    // With platform services disabled nothing is marked as started, so a later call may still
    // start it.
    _tracker = &tracker;
    if (_isStarted || !Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
        return;
    }
    _isStarted = true;
    StartRoutine(*this, LookForOpeningNotification());
}

void NotificationOpeningCheck::Forget(const NotificationOpenTracker& tracker)
{
    // A newer tracker may already have taken the place, and disposing of the older one must not
    // remove it.
    if (_tracker.Get() == &tracker) {
        _tracker = nullptr;
    }
}

Task<> NotificationOpeningCheck::LookForOpeningNotification()
{
    // Not from the tracker's constructor: its reports go nowhere until the tracking service has them all.
    co_await NextFrame();
    NotificationManager& manager = Global<NotificationManager>();
    co_await WaitUntil([&] { return manager.IsInitialized(); }, "the notifications' initialisation");
    // There is no limit on the number of looks: they go on each CHECK_PERIOD until TryReport
    // returns true.
    while (!TryReport()) {
        co_await WaitSeconds(CHECK_PERIOD);
    }
}

bool NotificationOpeningCheck::TryReport()
{
    // Between two trackers the look goes on without consuming a notification, so the next tracker
    // can still report it.
    if (!_tracker) {
        return false;
    }
    NotificationManager& manager = Global<NotificationManager>();
    // Both lists are kept as locals because the found pointer refers into one of them until the
    // report is made.
    const std::vector<Notification> local = manager.GetLocalNotifications();
    const std::vector<Notification> remote = manager.GetRemoteNotifications();
    // Local notifications come first, and the remote list is searched only if they give nothing.
    // On iOS a single local entry is thus enough to hide the remote ones.
    const Notification* found = FindOpening(local);
    const bool isLocal = found != nullptr;
    if (!found) {
        found = FindOpening(remote);
    }
    if (!found) {
        return false;
    }
    if (found->data.IsEmpty()) {
        // There is nothing to report it by, and it will not gain data: it is told once, and the look ends.
        Console::Warning(
            fmt::format("[NotificationOpenTracker] Null notification DATA received from Manager. (IsLocal : {})",
                        isLocal ? "True" : "False"));
        return true;
    }
    _tracker->ReportOpening(*found, isLocal);
    return true;
}

NotificationOpenTracker::NotificationOpenTracker()
{
    Global<NotificationManager>().notificationReceived.Bind({this, &NotificationOpenTracker::OnNotificationReceived});
    Global<NotificationOpeningCheck>().Watch(*this);
}

void NotificationOpenTracker::Dispose()
{
    Global<NotificationManager>().notificationReceived.Unbind({this, &NotificationOpenTracker::OnNotificationReceived});
    Global<NotificationOpeningCheck>().Forget(*this);
}

void NotificationOpenTracker::ReportOpening(const Notification& notification, bool isLocal)
{
    // Missing members become empty texts here, without the fallback keys and null that
    // OnNotificationReceived uses.
    const std::string key = notification.data.GetOr(ENUM_ID, std::string());
    SetAttributes(Json::Members{
        {"notificationt_key", key},
        {"notification_family", notification.data.GetOr(FAMILY, std::string())},
        {"notification_mode", isLocal ? "local" : "remote"},
        {"pushNotif", 1},
        {"typeNotif", key},
    });
    Send();
}

void NotificationOpenTracker::OnNotificationReceived(const Notification& notification)
{
    SetAttributes(Json::Members{
        {"notification_key", DataOr(notification, ENUM_ID, "title")},
        {"notification_family", DataOr(notification, FAMILY, "action")},
        {"notification_mode", IsAmongRemote(notification) ? "remote" : "local"},
    });
    Send();
}

} // namespace Halberd
