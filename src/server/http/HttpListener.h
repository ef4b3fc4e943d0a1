#pragma once

#include "engine/crypto/Crypto.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/http/HeldPolls.h"

#include <functional>
#include <memory>

namespace GameServer {

/// The threads that serve a kind of request, so that no kind can take those that another needs: however many polls
/// are held, or stand-ins are busy, a login finds a thread.
enum class HttpLane
{
    GAME,      ///< the game's own server
    SERVICE,   ///< the stand-ins of outside parties, and the files they deliver
    LONG_POLL, ///< requests that are held until something happens
};

/// Serves HTTP on the loopback interface, on threads of its own, for as long as it lives. One thread reads every
/// request that is coming, without blocking, so that idle and slow clients hold no thread, and hands each step of a
/// secure handshake to a few threads of their own; a whole request is then answered on a thread of its lane. Each
/// connection carries one request. The listener keeps the count of the polls that it holds (`HeldPolls`).
class HttpListener
{
public:
    /// Called on several threads at once, with the polls that the listener holds, which a request that waits holds
    /// its wait among. The message's `url` is the decoded path with its query, and its `form` is left empty.
    ///
    /// The response's outcome is what the client is to see: NO_ANSWER hangs up without a word, TIMED_OUT keeps silent
    /// until the client gives up, and FAILED breaks off in the middle of the body.
    using Handler = std::function<HttpResponse(const HttpMessage&, HeldPolls&)>;

    /// Chooses the lane of a whole request, on the reading thread or one that makes secure handshakes: it must not
    /// wait.
    using Sorter = std::function<HttpLane(const HttpMessage&)>;

    /// A connection that sends nothing for so long is closed, in seconds.
    static constexpr int QUIET_SECONDS = 2;

    /// The most that a request may take to arrive whole, and an answer to be taken, in seconds.
    static constexpr int REQUEST_SECONDS = 10;

    /// A secure handshake takes far longer to make than any request to read, most of it its key exchange and its
    /// signature: they are made on threads of their own, a step at a time as the client's flights come, so that a
    /// flood of them holds up neither the reading thread, nor a request that has come whole, nor each other for long.
    static constexpr size_t HANDSHAKE_THREADS = 4;

    /// A held poll takes its thread for as long as it is held, so the long polls' lane has many, and the listener
    /// holds fewer polls at once, of every kind together (`HeldPolls`): a poll past them is answered, never left
    /// waiting in line.
    static constexpr size_t LONG_POLL_THREADS = 512;
    static constexpr size_t MOST_HELD_POLLS = LONG_POLL_THREADS - 64;

    /// Port 0 is any free one. Throws when the port is taken.
    explicit HttpListener(int port);

    /// Serves HTTPS instead, proving itself with the certificate. While the certificate is unfit, each connection is
    /// refused with the reason logged.
    HttpListener(int port, const Crypto::Certificate& certificate);

    /// Until then, clients are kept waiting. Call it once.
    void Start(Handler handler, Sorter sorter);

    /// Waits for the requests under way.
    ~HttpListener();
    HttpListener(HttpListener&&) noexcept;

    /// "http://127.0.0.1:4711/", or "https://"
    const std::string& Url() const;

    /// Those that its requests hold, for one that is answered elsewhere as it would be here.
    HeldPolls& Polls();

private:
    class Server;

    std::unique_ptr<Server> _server;
};

} // namespace GameServer
