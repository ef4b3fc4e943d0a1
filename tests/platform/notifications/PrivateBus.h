#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace Testing {

/// A message bus of the test's own, which it gives to the process as its session bus, so that nothing reaches the
/// desktop's. Ended with the object.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    const std::string& Address() const { return _address; }

private:
    pid_t _daemon = 0;
    std::string _address;
};

/// Stands for the desktop's notification server on a bus: it records what it is asked to show and to close, and can
/// play the player's click on one.
class RecordingNotificationServer
{
public:
    struct Shown
    {
        uint32_t id = 0;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };

    explicit RecordingNotificationServer(const std::string& busAddress);
    ~RecordingNotificationServer();

    std::vector<Shown> ShownNotifications() const;
    std::vector<uint32_t> Closed() const;

    /// As if the player had clicked the notification.
    void Click(uint32_t id);

private:
    void Serve(const std::string& busAddress);

    mutable std::mutex _mutex;
    std::vector<Shown> _shown;
    std::vector<uint32_t> _closed;
    std::vector<uint32_t> _clicks;
    std::atomic<bool> _isServing = false;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

} // namespace Testing
