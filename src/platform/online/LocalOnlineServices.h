#pragma once

#include "engine/online/OnlineServices.h"

#include <filesystem>

namespace Engine {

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
class LocalOnlineServices final : public OnlineServices
{
public:
    /// At most this many sent events are remembered, the newest.
    static constexpr size_t MAX_SENT_EVENTS = 1000;

    /// Keeps the profile in `folder`, or in memory only when it is empty.
    explicit LocalOnlineServices(std::filesystem::path folder = {});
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

    /// The events that wait to be sent.
    size_t UnsentCount() const;

    /// What the services hold of one installation, shared with its facades.
    struct Store;

private:
    std::shared_ptr<Store> _store;
};

} // namespace Engine
