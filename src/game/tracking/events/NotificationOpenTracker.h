#pragma once

#include "base/tasks/Task.h"
#include "game/tracking/Tracker.h"

namespace Engine {
struct Notification;
} // namespace Engine

namespace Halberd {

class NotificationOpenTracker;

/// Looks, once in each launch of the game, for the notification that opened it, and reports it through the
/// notification-open tracker of the moment. The tracker set is built again at every soft restart; this check is not,
/// so it reports once however many sets come and go.
class NotificationOpeningCheck final : public Object
{
    DECLARE_TYPE(NotificationOpeningCheck, Object);

public:
    /// Game seconds between two looks.
    static constexpr float CHECK_PERIOD = 1;

    /// Makes it the tracker that reports, and starts looking if nothing has yet.
    void Watch(NotificationOpenTracker& tracker);
    void Forget(const NotificationOpenTracker& tracker);

private:
    Task<> LookForOpeningNotification();

    /// Whether it reported.
    bool TryReport();

    Handle<NotificationOpenTracker> _tracker;
    bool _isStarted = false;
};

/// Reports each notification that reaches the game while it runs, and the one that opened it.
class NotificationOpenTracker final : public AttributedTracker
{
    DECLARE_TYPE(NotificationOpenTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "notification.open";

    NotificationOpenTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

    /// The game was opened from it; `isLocal` tells which list it was found in.
    void ReportOpening(const Notification& notification, bool isLocal);

private:
    void OnNotificationReceived(const Notification& notification);
};

} // namespace Halberd
