#pragma once

#include "game/tracking/Tracker.h"

namespace Engine {
struct Notification;
} // namespace Engine

namespace Halberd {

/// Reports each local notification that the game schedules.
class NotificationSendTracker final : public AttributedTracker
{
    DECLARE_TYPE(NotificationSendTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "notification.send";

    NotificationSendTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnNotificationScheduled(const Notification& notification);
};

} // namespace Halberd
