#pragma once

#include "base/tasks/ConcurrentQueue.h"
#include "base/tasks/Task.h"
#include "framework/core/Service.h"

#include <optional>
#include <thread>

namespace Halberd {

class Tracker;

/// Turns what happens in the game into analytics events. It builds its trackers each time the app framework is ready,
/// attaches its send to them once all exist, and hands every event to the online services as soon as they have
/// started. A soft restart disposes the trackers; events already on their way still go. An event sent on another
/// thread is handed to the main thread at its next frame.
class TrackingService final : public RuntimeService
{
    DECLARE_TYPE(TrackingService, RuntimeService);

public:
    TrackingService();

    void InitTrackers();

    /// Returns at once; the event waits for the online services to settle, and is dropped if they failed. Any thread.
    void SendEvent(const std::string& name, const std::optional<std::string>& attributes);

private:
    struct PendingEvent
    {
        std::string name;
        std::optional<std::string> attributes;
    };

    static Task<> Deliver(std::string name, std::optional<std::string> attributes);

    /// Starts the delivery of the events that other threads have sent.
    void Update() override;
    void OnReset() override;

    std::vector<Ref<Tracker>> _events;
    const std::thread::id _mainThread = std::this_thread::get_id();
    ConcurrentQueue<PendingEvent> _eventsFromOtherThreads;
};

} // namespace Halberd
