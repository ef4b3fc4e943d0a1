#pragma once

#include "engine/web/HttpTransport.h"
#include "server/LocalServer.h"

#include <atomic>
#include <exception>
#include <future>

namespace GameServer {

/// A LocalServer inside the game's process, as Global<EmbeddedServer>(), which runs on the game's clock. Its threads
/// cannot read that clock, so it is told the time whenever the game sends a request. A virtual run thus repeats
/// exactly.
///
/// Its ports open at once, and the server itself, whose rules take a while to read, is made on a thread of its own
/// beside the game's start-up, which waits for it at its first request.
class EmbeddedServer
{
public:
    /// Starts it, points the game's deployment settings at it, and makes `transport` the game's.
    static void Start(ServerOptions options, std::unique_ptr<HttpTransport> transport);

    explicit EmbeddedServer(ServerOptions options);

    /// Closes the server, and waits for it to be closed.
    ~EmbeddedServer();

    /// Waits for the server, then notes the game's time.
    void TellTime();

    /// Waits for the server to be made, and throws what making it threw, every time. Throws once it is closed.
    LocalServer& Server();

    /// Ends the server on a thread of its own, so that the rest of the quit goes on meanwhile: closing its database
    /// checkpoints and flushes it. The game asks nothing of it after. Closes once.
    void Close();

    /// Known before the server is made.
    const std::string& Url() const { return _url; }
    const std::string& ChatUrl() const { return _chatUrl; }

private:
    ServerOptions OnGameClock(ServerOptions options);
    void AwaitMaking();

    std::atomic<int64_t> _utcTicks = 0;
    std::string _url;
    std::string _chatUrl;
    std::future<std::unique_ptr<LocalServer>> _making;
    std::unique_ptr<LocalServer> _server;
    std::exception_ptr _failure;
    std::future<void> _closing;
};

} // namespace GameServer
