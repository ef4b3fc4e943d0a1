#pragma once

#include "engine/web/HttpTransport.h"
#include "server/LocalServer.h"

#include <atomic>

namespace GameServer {

/// A LocalServer inside the game's process, as Global<EmbeddedServer>(), which runs on the game's clock. Its threads
/// cannot read that clock, so it is told the time whenever the game sends a request. A virtual run thus repeats
/// exactly.
class EmbeddedServer
{
public:
    /// Starts it, points the game's deployment settings at it, and makes `transport` the game's.
    static void Start(ServerOptions options, std::unique_ptr<HttpTransport> transport);

    explicit EmbeddedServer(ServerOptions options);

    void TellTime();
    LocalServer& Server() { return _server; }

private:
    ServerOptions OnGameClock(ServerOptions options);

    std::atomic<int64_t> _utcTicks = 0;
    LocalServer _server;
};

} // namespace GameServer
