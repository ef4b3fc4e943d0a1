#pragma once

#include "base/tasks/Task.h"
#include "framework/game/Service.h"

#include <optional>

namespace Halberd {

class Tracker;

/// Turns what happens in the game into analytics events. It builds its trackers each time the app framework is ready,
/// attaches its send to them once all exist, and hands every event to the online services as soon as they have
/// started. A soft restart disposes the trackers; events already on their way still go.
class TrackingService final : public Service
{
    DECLARE_TYPE(TrackingService, Service);

public:
    TrackingService();

    void InitTrackers();

    /// Returns at once; the event waits for the online services to settle, and is dropped if they failed.
    void SendEvent(const std::string& name, const std::optional<std::string>& attributes);

private:
    static Task<> Deliver(std::string name, std::optional<std::string> attributes);

    void OnReset() override;

    std::vector<Ref<Tracker>> _events;
};

} // namespace Halberd
