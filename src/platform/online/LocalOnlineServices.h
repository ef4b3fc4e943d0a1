#pragma once

#include "base/types/Type.h"
#include "engine/online/OnlineServices.h"

#include <filesystem>

namespace Engine {

struct HttpResponse;

/// An event that reached the online services.
struct SentEvent
{
    EventType type = EventType::Custom;
    std::string name;

    /// One JSON object.
    std::string customDataJson;
};

/// The online services of the desktop, inside the game's process. A session opens at once with a profile that stays
/// the same on this installation. Its tracked events are sent while it is open and the services can be reached;
/// the others wait in the unsent store until a session takes them, or the game pops them for its next run. While the
/// application is suspended, events wait too.
///
/// With a collector, events go to it in batches, one under way at a time, and an event stays unsent until the
/// collector has taken it. Each event has an identifier of its own, so that the collector keeps it once however often
/// it is sent. Without one, an event counts as sent as soon as it may go.
class LocalOnlineServices final : public Object, public OnlineServices
{
    DECLARE_TYPE(LocalOnlineServices, Object);

public:
    /// At most this many sent events are remembered, the newest.
    static constexpr size_t MAX_SENT_EVENTS = 1000;

    /// The most events of one batch.
    static constexpr size_t MAX_BATCH_EVENTS = 100;

    /// Bytes of an event's name, and of its data as compact JSON: the collector takes no more.
    static constexpr size_t MAX_NAME_BYTES = 128;
    static constexpr size_t MAX_DATA_BYTES = 64 * 1024;

    /// Real seconds that a batch may take before it has failed.
    static constexpr float BATCH_SECONDS = 10;

    /// Real seconds after a failed batch before the next is tried.
    static constexpr double RETRY_SECONDS = 30;

    /// Keeps the profile in `folder`, or in memory only when it is empty. `collectorUrl` ends in a slash, and "events"
    /// follows it. With a collector, the services send once a frame, on the main thread.
    explicit LocalOnlineServices(std::filesystem::path folder = {}, std::string collectorUrl = {});
    ~LocalOnlineServices() override;

    void InitializeSdk() override;
    ConfigureResult ConfigureSdk(const GameConfig& gameConfig) override;
    UninitializeResult UninitializeSdk() override;
    std::unique_ptr<Facade> CreateFacade() override;
    std::string GetDeviceId() const override;
    void ChangeState(PlatformState toState) override;

    /// Stands for the network: while false, no session opens and no event is sent.
    void SetReachable(bool isReachable);

    /// Oldest first.
    std::vector<SentEvent> SentEvents() const;

    /// The events that wait to be sent, those of a batch under way among them.
    size_t UnsentCount() const;

    /// What the services hold of one installation, shared with its facades.
    struct Store;

private:
    /// Starts the next batch, when one may go.
    void SendBatch();
    void OnBatchAnswered(const HttpResponse& response, const std::vector<std::string>& ids);

    std::shared_ptr<Store> _store;
    std::string _collectorUrl;
};

} // namespace Engine
