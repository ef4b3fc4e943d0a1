#pragma once

#include "base/time/DateTime.h"
#include "server/Namespace.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace GameServer {

struct ServerOptions
{
    /// Holds the deployment's keys, and the players in "Server/".
    std::filesystem::path profileFolder;

    /// The compiled content, with the packed content beside it.
    std::filesystem::path contentFolder;

    /// 0 is any free one.
    int port = 0;

    /// Days are counted either way. The hub answers a waiting reward by opening the calendar's screen.
    bool offersLoginRewards = false;

    /// Called on the server's threads. Without it the server follows the device's clock.
    std::function<DateTime()> utcNow;

    /// How long a poll of the guild chat waits for something new before it answers that there is nothing. A game on
    /// the virtual clock waits for every answer before its next frame, so it needs 0.
    std::chrono::milliseconds chatPollHold = std::chrono::seconds(10);
};

} // namespace GameServer
